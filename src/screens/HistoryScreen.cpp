/*
 * Swaps the statistics page for a history page and fills it with the stored games of one mode.
 * Open and SelectMode set the mode and then call Refresh, which loads the page once into page_ and
 * derives the list, the summary and the charts from that copy. Scene references are checked for
 * null before use, so a layout can leave parts out.
 */
#include "screens/HistoryScreen.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "control/ScoreKeeper.h"
#include "persistence/TextFormat.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/IHistoryCharts.h"
#include "screens/PopUpManager.h"

namespace {

// Turns epoch seconds into the local day, month and time, such as "05 Mar 14:07"; the year is left
// out.
std::string ShortDate(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%d %b %H:%M", &parts);
    return text;
}

void SetText(platform::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

}  // namespace

void HistoryScreen::Open() {
    mode = ScoreKeeper::StatsMode();
    if (statsPage != nullptr) {
        statsPage->SetActive(false);
    }
    if (historyPage != nullptr) {
        historyPage->SetActive(true);
    }
    if (auto* manager = PopUpManager::Instance()) {
        manager->PlayEffect("Shift");
    }
    Refresh();
}

void HistoryScreen::Close() {
    if (historyPage != nullptr) {
        historyPage->SetActive(false);
    }
    if (statsPage != nullptr) {
        statsPage->SetActive(true);
    }
}

bool HistoryScreen::IsOpen() const {
    return historyPage != nullptr && historyPage->ActiveSelf();
}

void HistoryScreen::SelectMode(int value) {
    // An index outside the six modes is pulled to the nearest one: -1 becomes 0 and 9 becomes 5.
    mode = std::clamp(value, 0, ModeCount - 1);
    Refresh();
}

void HistoryScreen::Refresh() {
    page_ = game_history::LoadPage(mode, game_history::Now());
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        if (tabs[i] != nullptr) {
            tabs[i]->SetColor(i == mode ? selectedTabColor : tabColor);
        }
    }
    const bool empty = page_.Empty();
    if (emptyState != nullptr) {
        emptyState->SetActive(empty);
    }
    if (filled != nullptr) {
        filled->SetActive(!empty);
    }
    // Nothing below runs for a mode without games; the old rows and charts keep their content
    // while `filled` is off.
    if (empty) {
        return;
    }
    // The list shows no more games than it has rows: 30 games with 20 rows give 20, and 3 games
    // give 3 with the other 17 rows switched off.
    const int shown = std::min(static_cast<int>(page_.recent.size()), static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        Row& row = rows[i];
        if (row.node != nullptr) {
            row.node->SetActive(i < shown);
        }
        if (i >= shown) {
            continue;
        }
        const PlayedGame& game = page_.recent[static_cast<size_t>(i)];
        SetText(row.date, ShortDate(game.endedAt));
        // A daily game reads "Daily" even when it has a deal number; a number of zero or less
        // gives a dash.
        SetText(row.deal, game.daily            ? "Daily"
                          : game.dealNumber > 0 ? "#" + std::to_string(game.dealNumber)
                                                : "-");
        SetText(row.result, game.won ? "Won" : "Lost");
        if (row.result != nullptr) {
            row.result->SetColor(game.won ? platform::Color{0.12f, 0.50f, 0.25f, 1}
                                          : platform::Color{0.70f, 0.22f, 0.18f, 1});
        }
        SetText(row.score, TextFormat::FormatScore(game.score));
        SetText(row.time, TextFormat::FormatTime(game.seconds));
    }
    if (listContent != nullptr) {
        // The content is made as tall as the visible rows, so 10 rows at 44 make 440, and returns
        // to its zero position so that a newly picked mode does not keep the earlier scroll
        // offset.
        listContent->SetSizeDelta({listContent->SizeDelta().x, shown * rowHeight});
        listContent->SetAnchoredPosition({0, 0});
    }
    if (summary != nullptr) {
        const auto won = std::count_if(page_.recent.begin(), page_.recent.end(),
                                       [](const PlayedGame& g) { return g.won; });
        summary->SetText("Last " + std::to_string(shown) + (shown == 1 ? " game: " : " games: ") +
                         std::to_string(won) + " won");
    }
    if (charts != nullptr) {
        if (winRateChart != nullptr) {
            winRateChart->SetSprite(charts->WinRates(page_.weeks, chartSize));
        }
        if (timeChart != nullptr) {
            timeChart->SetSprite(charts->Times(page_.wonTimes, page_.bestTimeIndex, chartSize));
        }
        if (scoreChart != nullptr) {
            scoreChart->SetSprite(charts->Scores(page_.scores, chartSize));
        }
    }
}
