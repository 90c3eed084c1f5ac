/*
 * Checks the game statistics, kept as nine lists with one number for each of six game modes and
 * stored together under the key StatsGame. Tests change a StatsSettings object through
 * UpdateStats, RecordWin or UpdateStreaks, then read the store with a second object to see that
 * the change was saved. Damaged records are written straight into the store to show what Load
 * repairs and what it keeps. The last test places the object in a scene, where Instance can find
 * it.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "RecordsFixture.h"
#include "persistence/StatsSettings.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using platform::Log;
using platform::PlayerPrefs;

namespace {

// The exact record of a player without games. Each member is a string that itself holds JSON,
// hence the escaped quotes inside. Moves start at 9999 so that a first win beats them, while the
// other lists start at 0.
const char* const kFreshRecord = R"({"moves":"{\"private_ad\":[9999,9999,9999,9999,9999,9999]}",)"
                                 R"("topScore":"{\"private_ad\":[0,0,0,0,0,0]}",)"
                                 R"("gamesPlayed":"{\"private_ad\":[0,0,0,0,0,0]}",)"
                                 R"("gamesWon":"{\"private_ad\":[0,0,0,0,0,0]}",)"
                                 R"("winRate":"{\"private_ad\":[0,0,0,0,0,0]}",)"
                                 R"("shortestTime":"{\"private_ad\":[0,0,0,0,0,0]}",)"
                                 R"("currentWinningStreak":"{\"private_ad\":[0,0,0,0,0,0]}",)"
                                 R"("currentLosingStreak":"{\"private_ad\":[0,0,0,0,0,0]}",)"
                                 R"("maxWinningStreak":"{\"private_ad\":[0,0,0,0,0,0]}"})";

using StatsSettingsTest = RecordsTest;
using Values = StatsSettings::Values;

TEST_F(StatsSettingsTest, FirstStartSavesFreshStatisticsInTheExactForm) {
    // The null pointer stands for a missing key and "" for a stored empty text; both count as a
    // first start. The cast gives both list entries one type, which the braced list needs.
    for (const char* stored : {static_cast<const char*>(nullptr), ""}) {
        PlayerPrefs::DeleteAll();
        if (stored) {
            PlayerPrefs::SetString("StatsGame", stored);
        }
        StatsSettings stats;
        // Gives Load something to overwrite, so the 0 checked below is not just the starting
        // value.
        stats.gamesPlayed[0] = 5;
        stats.Load();
        EXPECT_EQ(stats.gamesPlayed[0], 0);
        EXPECT_EQ(stats.moves, (Values{9999, 9999, 9999, 9999, 9999, 9999}));
        EXPECT_EQ(PlayerPrefs::GetString("StatsGame"), kFreshRecord);
    }
    std::cout << "StatsGame = " << PlayerPrefs::GetString("StatsGame") << "\n";
}

TEST_F(StatsSettingsTest, UpdateStatsAddsToCountersAndSetsTheRestThenSaves) {
    struct Case {
        StatKind kind;
        int start, value, expected;
    };
    // Games played, games won and the two current streaks add the value: 4 and 1 give 5. The other
    // kinds take it as it is, even when it is worse, as with a top score going from 900 to 100.
    // Keeping the better value is the work of RecordWin and UpdateStreaks.
    const Case cases[] = {
        {StatKind::gamesPlayed, 4, 1, 5},         {StatKind::gamesWon, 4, 2, 6},
        {StatKind::currentLosingStreak, 1, 1, 2}, {StatKind::currentWinningStreak, 3, 1, 4},
        {StatKind::moves, 120, 150, 150},         {StatKind::topScore, 900, 100, 100},
        {StatKind::winRate, 50, 33, 33},          {StatKind::shortestTime, 200, 300, 300},
        {StatKind::maxWinningStreak, 9, 2, 2},
    };
    for (const Case& c : cases) {
        StatsSettings stats;
        stats.Load();
        // Of gives access to the list itself, so this sets the start value in memory before the
        // update.
        stats.Of(c.kind)[4] = c.start;
        stats.UpdateStats(4, c.kind, c.value);
        EXPECT_EQ(stats.Of(c.kind)[4], c.expected) << static_cast<int>(c.kind);
        EXPECT_EQ(stats.Of(c.kind)[3], c.kind == StatKind::moves ? 9999 : 0) << "other modes untouched";
        // A separate object sees only what reached the store.
        StatsSettings reread;
        reread.Load();
        EXPECT_EQ(reread.Of(c.kind)[4], c.expected) << "saved at once";
    }
    StatsSettings stats;
    Log::Capture log;
    stats.UpdateStats(0, StatKind::currentWinningStreak, 1);
    EXPECT_EQ(log.Count("Current Winning"), 1);
    // An unknown kind does not throw and leaves the checked list alone. An unknown mode does
    // throw: 0 to 5 are valid, so 6 and -1 are the nearest values outside.
    stats.UpdateStats(0, static_cast<StatKind>(9), 5);
    EXPECT_EQ(stats.Of(StatKind::maxWinningStreak)[0], 0);
    EXPECT_THROW(stats.UpdateStats(6, StatKind::gamesPlayed, 1), std::out_of_range);
    EXPECT_THROW(stats.UpdateStats(-1, StatKind::gamesPlayed, 1), std::out_of_range);
}

TEST_F(StatsSettingsTest, FirstWinInAModeTakesThatGamesMovesTimeAndScore) {
    StatsSettings stats;
    stats.Load();
    // The arguments after the mode are score, time and moves. The time of 95 must replace the 0 of
    // a mode without wins, although 0 is the smaller number.
    stats.RecordWin(3, 812, 95, 120);
    EXPECT_EQ(stats.gamesWon[3], 1);
    EXPECT_EQ(stats.topScore[3], 812);
    EXPECT_EQ(stats.shortestTime[3], 95);
    EXPECT_EQ(stats.moves[3], 120);
    EXPECT_EQ(stats.moves[2], 9999);
    EXPECT_EQ(stats.shortestTime[2], 0);

    // A worse game keeps the bests, a better one replaces each it beats.
    stats.RecordWin(3, 700, 140, 90);
    EXPECT_EQ(stats.topScore[3], 812);
    EXPECT_EQ(stats.shortestTime[3], 95);
    EXPECT_EQ(stats.moves[3], 90);
    // Now score and time are better but 200 moves are not. The three bests are judged one by one
    // and may come from different games.
    stats.RecordWin(3, 1500, 60, 200);
    EXPECT_EQ(stats.gamesWon[3], 3);
    EXPECT_EQ(stats.topScore[3], 1500);
    EXPECT_EQ(stats.shortestTime[3], 60);
    EXPECT_EQ(stats.moves[3], 90);
}

TEST_F(StatsSettingsTest, StreaksFollowWinsAndLosses) {
    StatsSettings stats;
    stats.Load();
    stats.UpdateStreaks(1, true);
    stats.UpdateStreaks(1, true);
    EXPECT_EQ(stats.currentWinningStreak[1], 2);
    EXPECT_EQ(stats.maxWinningStreak[1], 2);
    // A loss ends the winning streak and starts the losing one, and the next win does the reverse.
    // The longest streak stays at 2 because the new one has only reached 1.
    stats.UpdateStreaks(1, false);
    EXPECT_EQ(stats.currentWinningStreak[1], 0);
    EXPECT_EQ(stats.currentLosingStreak[1], 1);
    stats.UpdateStreaks(1, true);
    EXPECT_EQ(stats.currentLosingStreak[1], 0);
    EXPECT_EQ(stats.currentWinningStreak[1], 1);
    EXPECT_EQ(stats.maxWinningStreak[1], 2);
}

TEST_F(StatsSettingsTest, WinRateIsWholePercentOfPlayedGames) {
    struct Case {
        int won, played, rate;
    };
    // The percentage is cut off, not rounded: 2 of 3 gives 66. No games give 0 without a division.
    // The case 29 of 100 catches a calculation in floating point, where 0.29 * 100 comes out just
    // below 29 as a double and would be cut to 28.
    const Case cases[] = {{97, 97, 100}, {1, 3, 33},   {2, 3, 66},  {0, 5, 0},     {0, 0, 0},
                          {1, 1, 100},   {49, 50, 98}, {7, 700, 1}, {29, 100, 29}, {1000000, 1000000, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(StatsSettings::WinRate(c.won, c.played), c.rate) << c.won << " of " << c.played;
    }
    StatsSettings stats;
    stats.Load();
    stats.gamesPlayed = {97, 3, 3, 0, 2, 4};
    stats.gamesWon = {97, 1, 2, 0, 3, 0};
    // The 5 marks slots that are left alone. Mode 3 has no games and mode 4 has 3 wins in 2 games,
    // so both keep it, although WinRate itself returns 0 for no games. Mode 5 has 4 games without
    // a win and gets a real 0.
    stats.winRate = {5, 5, 5, 5, 5, 5};
    stats.RefreshWinRates();
    // No games, or more wins than games (a damaged record), leave the old rate.
    EXPECT_EQ(stats.winRate, (Values{100, 33, 66, 5, 5, 0}));
}

TEST_F(StatsSettingsTest, StatisticsSurviveARestart) {
    {
        StatsSettings stats;
        stats.Load();
        stats.UpdateStats(5, StatKind::gamesPlayed, 1);
        stats.RecordWin(5, 1234, 3725, 88);
        // The last change before the restart, so the longest streak read below shows that
        // UpdateStreaks saves too.
        stats.UpdateStreaks(5, true);
    }
    PlayerPrefs::Save();
    Restart();
    StatsSettings stats;
    stats.Load();
    EXPECT_EQ(stats.gamesPlayed, (Values{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(stats.gamesWon, (Values{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(stats.topScore[5], 1234);
    EXPECT_EQ(stats.shortestTime[5], 3725);
    EXPECT_EQ(stats.moves, (Values{9999, 9999, 9999, 9999, 9999, 88}));
    EXPECT_EQ(stats.maxWinningStreak[5], 1);
}

TEST_F(StatsSettingsTest, UnreadableRecordStartsFreshWithOneLogLineAndIsRepaired) {
    // Cut-off text, JSON that is not an object, an empty object and a record whose only member has
    // the wrong type. Each is refused as a whole, with one log line and not one for each list.
    const char* bad[] = {"{", "[1,2]", "42", "{}", R"({"moves":5})"};
    Log::SetQuiet(true);
    for (const char* text : bad) {
        PlayerPrefs::SetString("StatsGame", text);
        Log::Capture log;
        StatsSettings stats;
        stats.gamesWon[1] = 3;
        stats.Load();
        EXPECT_EQ(log.Count("\"StatsGame\""), 1) << text;
        EXPECT_EQ(stats.gamesWon[1], 0) << text;
        // Load also writes the fresh record back, so the next start finds a readable one.
        EXPECT_EQ(PlayerPrefs::GetString("StatsGame"), kFreshRecord) << text;
    }
    Log::SetQuiet(false);
}

TEST_F(StatsSettingsTest, OneUnreadableStatisticStartsFreshAndTheOthersAreKept) {
    StatsSettings stats;
    stats.Load();
    stats.UpdateStats(0, StatKind::gamesPlayed, 7);
    stats.UpdateStats(0, StatKind::gamesWon, 3);
    stats.UpdateStats(0, StatKind::moves, 101);
    std::string text = PlayerPrefs::GetString("StatsGame");
    // In a raw string the backslashes are ordinary characters, so this matches the escaped inner
    // JSON just as it is stored.
    const std::string won = R"("gamesWon":"{\"private_ad\":[3,0,0,0,0,0]}")";
    const size_t at = text.find(won);
    ASSERT_NE(at, std::string::npos) << text;
    // A list with three numbers instead of six, text that is not JSON, and a list with a string
    // among the numbers. Each costs only this one statistic.
    const char* replacements[] = {R"("gamesWon":"{\"private_ad\":[3,0,0]}")", R"("gamesWon":"oops")",
                                  R"("gamesWon":"{\"private_ad\":[\"3\",0,0,0,0,0]}")"};
    Log::SetQuiet(true);
    for (const char* replacement : replacements) {
        // Each case damages a fresh copy, so the position found in the untouched text stays right.
        std::string damaged = text;
        damaged.replace(at, won.size(), replacement);
        PlayerPrefs::SetString("StatsGame", damaged);
        Log::Capture log;
        StatsSettings reread;
        reread.Load();
        EXPECT_EQ(log.Count("gamesWon"), 1) << replacement;
        EXPECT_EQ(reread.gamesWon[0], 0) << replacement;
        EXPECT_EQ(reread.gamesPlayed[0], 7) << replacement;
        EXPECT_EQ(reread.moves[0], 101) << replacement;
        EXPECT_NE(PlayerPrefs::GetString("StatsGame").find(R"("gamesWon":"{\"private_ad\":[0,0,0,0,0,0]}")"),
                  std::string::npos);
    }
    Log::SetQuiet(false);
}

TEST_F(StatsSettingsTest, ResettingTheStatisticsLeavesTheCalendarRecords) {
    // The calendar record has a key of its own outside StatsGame, which is why a statistics reset
    // must not touch it.
    PlayerPrefs::SetInt("00032024", 1);
    StatsSettings stats;
    stats.Load();
    stats.RecordWin(0, 500, 100, 90);
    stats.ResetAllStats();
    EXPECT_EQ(PlayerPrefs::GetString("StatsGame"), kFreshRecord);
    EXPECT_EQ(PlayerPrefs::GetInt("00032024"), 1);
}

// Calls Instance and expects the exception for a missing component. ADD_FAILURE is not fatal, so
// the calling test goes on.
void ExpectNotInHierarchy() {
    try {
        StatsSettings::Instance();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        // The space at the end belongs to the message and is compared too.
        EXPECT_STREQ(e.what(), "StatsSetting Not In Hierarchy ");
    }
}

TEST_F(StatsSettingsTest, InstanceIsTheActiveComponentInTheSceneAndLoadsWhenItStarts) {
    {
        // An object made on the stack is not part of a scene. It only puts the 4 into the store,
        // and Instance must still fail afterwards.
        StatsSettings stored;
        stored.Load();
        stored.UpdateStats(2, StatKind::gamesPlayed, 4);
    }
    ExpectNotInHierarchy();
    platform::Engine engine(platform::EngineOptions{.headless = true, .render = false});
    ExpectNotInHierarchy();

    platform::GameObject* stage = platform::GameObject::Create("Stage");
    platform::GameObject* holder = platform::GameObject::Create("Stats", stage);
    StatsSettings* stats = holder->AddComponent<StatsSettings>();
    // The component loads when it starts, which takes a frame; the numbers are checked only after
    // this step.
    engine.Step(1.0 / 60);
    EXPECT_EQ(&StatsSettings::Instance(), stats);
    EXPECT_EQ(stats->gamesPlayed, (Values{0, 0, 4, 0, 0, 0}));

    // The component still exists on its object, but Instance accepts only one that is active.
    holder->SetActive(false);
    ExpectNotInHierarchy();
}

}  // namespace
