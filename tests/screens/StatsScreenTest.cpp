/*
 * Checks the statistics window from stored data to displayed text, and what its reset button
 * changes. Each test writes records and calendar days into the stores first, then opens the window
 * and compares the label texts as strings. Half a second is stepped after each opening or button
 * press before the result is looked at, so the window or dialog has had frames to react.
 */
#include "WindowsFixture.h"
#include "daily/CalendarStore.h"
#include "persistence/GameSettings.h"
#include "persistence/StatsSettings.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "screens/PopUpManager.h"
#include "screens/StatsGroup.h"
#include "screens/StatsScreen.h"

namespace {
StatsScreen& Screen() {
    return *PopUpManager::Instance()->statsScreen->GetComponent<StatsScreen>();
}
// The order of this list must match the expected lists in the test below, which compare all eight
// labels at once.
std::vector<std::string> Row(const StatsGroup& g) {
    return {g.HighScores->GetText(),
            g.GamesPlayed->GetText(),
            g.GamesWon->GetText(),
            g.WinRate->GetText(),
            g.ShortestTime->GetText(),
            g.currentWinning->GetText(),
            g.currentLosingStreak->GetText(),
            g.maxWinningStreak->GetText()};
}
// The array starts zeroed, so entries past the end of the list stay 0. The list must not be longer
// than DayValues.
void WonDays(int month, int year, std::vector<int> values) {
    CalendarStore::DayValues days{};
    for (size_t i = 0; i < values.size(); ++i) {
        days[i] = values[i];
    }
    CalendarStore().SetDayValues(month, year, days);
}
}  // namespace

TEST_F(WindowsTest, TheStatisticsWindowShowsTheStoredRecordAndTheMedalsOfTheCalendar) {
    Stats().UpdateStats(3, StatKind::gamesPlayed, 3);
    Stats().RecordWin(3, 1850, 3725, 97);
    Stats().UpdateStreaks(3, true);
    Stats().UpdateStats(0, StatKind::gamesPlayed, 3);
    Stats().RecordWin(0, 640, 42, 120);
    // Best score and best time are kept apart: 700 comes from this win, while the shortest time
    // stays 42 s from the win before.
    Stats().RecordWin(0, 700, 75, 110);
    // What the window shows comes from the store, not from these values in memory.
    Stats().topScore.fill(-7);
    Stats().Load();
    GameSettings::Instance().startYear = 2023;
    // Entries of 1 add crowns: three here and ten in February make the expected 13. The 0 and the
    // 2 add nothing.
    WonDays(12, 2023, {1, 1, 0, 2, 1});
    WonDays(2, 2024, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    WonDays(4, 2024, {1, 1, 1});  // after today: not counted

    Manager().ShowStats();
    H().StepSeconds(0.5);
    Shot("stats_window.png");
    auto& screen = Screen();
    ASSERT_EQ(screen.statsGroups.size(), 6u);
    // 3725 s is 3600 + 120 + 5, hence 1h:02:05. Below an hour the hour part is left out, as in
    // 00:42.
    EXPECT_EQ(Row(*screen.statsGroups[3]),
              (std::vector<std::string>{"1850", "3", "1", "33%", "1h:02:05", "1", "0", "1"}));
    // Two wins in three games are shown as 66%, so the rate is cut off, not rounded. The streaks
    // stay 0 because only group 3 got an UpdateStreaks call.
    EXPECT_EQ(Row(*screen.statsGroups[0]),
              (std::vector<std::string>{"700", "3", "2", "66%", "00:42", "0", "0", "0"}));
    EXPECT_EQ(Row(*screen.statsGroups[5]),
              (std::vector<std::string>{"0", "0", "0", "0%", "00:00", "0", "0", "0"}));
    EXPECT_EQ(screen.textCrowns->GetText(), "13");
    EXPECT_EQ(screen.textTropy->GetText(), "1");
}

TEST_F(WindowsTest, ResetAsksFirstAndOkClearsTheStatisticsButKeepsTheMedals) {
    Stats().UpdateStats(1, StatKind::gamesPlayed, 4);
    Stats().RecordWin(1, 900, 200, 100);
    WonDays(3, 2024, {1, 1});
    Manager().ShowStats();
    H().StepSeconds(0.5);
    Press("Reset");
    H().StepSeconds(0.5);
    Shot("dialog_reset_stats.png");
    Press("Cancel");
    H().StepSeconds(0.5);
    EXPECT_EQ(Screen().statsGroups[1]->GamesPlayed->GetText(), "4");
    EXPECT_TRUE(Manager().statsScreen->ActiveSelf()) << "Cancel closes only the dialog";

    Press("Reset");
    H().StepSeconds(0.5);
    Press("Ok");
    H().StepSeconds(0.5);
    EXPECT_EQ(Screen().statsGroups[1]->GamesPlayed->GetText(), "0");
    EXPECT_EQ(Screen().statsGroups[1]->HighScores->GetText(), "0");
    EXPECT_EQ(Stats().moves[1], StatsSettings::FreshMoves);
    // The two crowns come from the calendar store, which the reset leaves alone.
    EXPECT_EQ(Screen().textCrowns->GetText(), "2");
    EXPECT_TRUE(Manager().statsScreen->ActiveSelf());
    Press("Back");
    H().StepSeconds(0.5);
    EXPECT_FALSE(Manager().statsScreen->ActiveSelf());
}
