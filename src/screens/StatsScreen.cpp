/*
 * Fills the statistics window from the stored statistics and the daily-challenge calendar. Opening
 * it closes the history page and runs Refresh, which updates the win rates, recounts the medals
 * and writes the labels. A confirmed reset clears the data and runs Refresh again, so that the
 * labels follow. When the statistics cannot be obtained, Stats() returns null and only the medals
 * are shown.
 */
#include "screens/StatsScreen.h"

#include <string>

#include "persistence/CalendarDate.h"
#include "daily/CalendarStore.h"
#include "persistence/GameHistory.h"
#include "persistence/GameSettings.h"
#include "persistence/StatsSettings.h"
#include "persistence/TextFormat.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "screens/HistoryScreen.h"
#include "screens/PopUpManager.h"
#include "screens/StatsGroup.h"

StatsSettings* StatsScreen::Stats() const {
    try {
        return &StatsSettings::Instance();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("StatsScreen: ") + e.what());
        return nullptr;
    }
}

void StatsScreen::OnEnable() {
    if (auto* manager = PopUpManager::Instance()) {
        manager->PlayEffect("Shift");
    }
    crowns = 0;
    if (history != nullptr) {
        history->Close();
    }
    Refresh();
}

// Both counters go back to zero first, so repeated refreshes do not add up.
void StatsScreen::CountMedals() {
    crowns = 0;
    trophies = 0;
    CalendarStore store;
    const CalendarDate today = CalendarDate::Today();
    int startYear = GameSettings::Instance().startYear;
    // An unset or future start year counts only this year.
    if (startYear <= 0 || startYear > today.year) {
        startYear = today.year;
    }
    auto countMonth = [&](int month, int year) {
        int won = 0;
        for (int value : store.GetDayValues(month, year)) {
            // Only the value 1 counts as a day won; other stored values are passed over.
            if (value == 1) {
                ++won;
            }
        }
        crowns += won;
        // The limit itself is not enough: 9 days won give nine crowns and no trophy, 10 give ten
        // crowns and one trophy.
        if (won > TrophyDays) {
            ++trophies;
        }
    };
    // Past years count in full, the current one up to and including this month. With a start year
    // of 2022 and today in March 2024, this loop covers 24 months and the next one 3.
    for (int year = startYear; year < today.year; ++year) {
        for (int month = 1; month <= 12; ++month) {
            countMonth(month, year);
        }
    }
    for (int month = 1; month <= today.month; ++month) {
        countMonth(month, today.year);
    }
}

void StatsScreen::Refresh() {
    StatsSettings* stats = Stats();
    if (stats) {
        stats->RefreshWinRates();
    }
    CountMedals();
    if (textCrowns) {
        textCrowns->SetText(std::to_string(crowns));
    }
    if (textTropy) {
        textTropy->SetText(std::to_string(trophies));
    }
    if (!stats) {
        return;
    }
    // The index pairs a group with a mode, so statsGroups must be in the order of the statistics
    // arrays. A shorter list shows only the first modes, and groups past ModeCount stay untouched.
    for (int i = 0; i < ModeCount && i < static_cast<int>(statsGroups.size()); ++i) {
        StatsGroup* group = statsGroups[i];
        if (!group) {
            continue;
        }
        group->SetHighScore(std::to_string(stats->topScore[i]));
        group->SetGamesPlayed(std::to_string(stats->gamesPlayed[i]));
        group->SetGamesWon(std::to_string(stats->gamesWon[i]));
        group->SetWinRate(TextFormat::FormatPercent(stats->winRate[i]));
        group->SetShortestTime(TextFormat::FormatTime(stats->shortestTime[i]));
        group->SetCurrentWinning(std::to_string(stats->currentWinningStreak[i]));
        group->SetCurrentLosingStreak(std::to_string(stats->currentLosingStreak[i]));
        group->SetMaxWinningStreak(std::to_string(stats->maxWinningStreak[i]));
    }
}

void StatsScreen::OnResetStats() {
    auto* manager = PopUpManager::Instance();
    if (!manager) {
        return;
    }
    std::vector<DialogChoice> choices;
    // The action uses this screen, so the screen must still exist when the button is pressed. The
    // statistics are fetched again at that moment, and the history is cleared even if they cannot
    // be obtained.
    choices.emplace_back("Ok", 2, [this] {
        if (StatsSettings* stats = Stats()) {
            stats->ResetAllStats();
        }
        game_history::Clear();
        Refresh();
        if (auto* m = PopUpManager::Instance()) {
            m->Close();
        }
    });
    choices.emplace_back("Cancel", 0, [] {
        if (auto* m = PopUpManager::Instance()) {
            m->Close();
        }
    });
    manager->ShowDialog("RESET STATS", "Delete all stats data.\nAre you sure?", std::move(choices));
}

void StatsScreen::OnBack() {
    if (auto* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}
