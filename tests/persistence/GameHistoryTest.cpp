/*
 * Runs the game history against a real store and checks what comes back, and the charts and CSV
 * text made from it. The store tests build records with Game, put them in with Add and read them
 * with Recent, All or Count, some after a Restart so that a new run has to find them. The chart
 * cases call MakePage on lists written in the code. Tests of damaged data start a log capture
 * before they read, because they check the message as well as the result.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "RecordsFixture.h"
#include "persistence/GameHistory.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using platform::PlayerPrefs;

namespace {

// The history in the real store, its charts' numbers and its CSV form.
class GameHistoryTest : public RecordsTest {};

constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kWeek = game_history::WeekSeconds;

// Makes a game from its end: the start is the end less the seconds, so Game(kNow, true, 300, 900)
// starts at kNow - 300. Draw, scoring and the daily fields keep their defaults, which read back as
// mode 0.
PlayedGame Game(std::int64_t endedAt, bool won, int seconds, int score) {
    PlayedGame g;
    g.startedAt = endedAt - seconds;
    g.endedAt = endedAt;
    g.won = won;
    g.seconds = seconds;
    g.score = score;
    g.moves = 80;
    g.dealNumber = 7;
    return g;
}

TEST_F(GameHistoryTest, StoredGamesComeBackWithEveryFieldNewestFirstByMode) {
    PlayedGame daily = Game(kNow - 100, true, 200, 900);
    // Draw 3 with Vegas scoring puts this game in mode 3, so Recent(0) must leave it out although
    // it ended last.
    daily.draw = 3;
    daily.scoring = "Vegas";
    daily.daily = true;
    daily.dailyDate = "2027-01-15";
    daily.undos = 4;
    daily.hints = 2;
    daily.dealNumber = 0;
    ASSERT_TRUE(game_history::Add(Game(kNow - 300, false, 50, 10)));
    ASSERT_TRUE(game_history::Add(daily));
    ASSERT_TRUE(game_history::Add(Game(kNow - 200, true, 120, 700)));
    Restart();

    std::vector<PlayedGame> standard = game_history::Recent(0);
    ASSERT_EQ(standard.size(), 2u);
    EXPECT_EQ(standard[0].endedAt, kNow - 200) << "newest first";
    EXPECT_EQ(standard[1].endedAt, kNow - 300);
    std::vector<PlayedGame> vegas = game_history::Recent(3);
    ASSERT_EQ(vegas.size(), 1u);
    // The id comes from the store, so it is copied over before the whole records are compared.
    daily.id = vegas[0].id;
    EXPECT_EQ(vegas[0], daily);
    EXPECT_EQ(vegas[0].Mode(), 3);
    EXPECT_EQ(game_history::Count(), 3);
    EXPECT_EQ(game_history::Recent(0, 1).size(), 1u);
}

TEST_F(GameHistoryTest, ADamagedRowIsLoggedAndLeftOutAndTheOthersAreKept) {
    ASSERT_TRUE(game_history::Add(Game(kNow - 10, true, 100, 500)));
    ASSERT_TRUE(game_history::Add(Game(kNow - 20, false, 60, 20)));
    // Another program, or a damaged page, left a row no build writes.
    ASSERT_TRUE(PlayerPrefs::Execute("UPDATE game_history SET seconds = 'soon' WHERE ended_at = ?1",
                                     {std::int64_t{kNow - 20}}));
    // The capture has to exist before Recent runs, since it is the read that logs the row.
    platform::Log::Capture capture;
    std::vector<PlayedGame> games = game_history::Recent(0);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].endedAt, kNow - 10);
    EXPECT_TRUE(capture.Contains("cannot be read (column 11 is not a number); it is left out"));
}

TEST_F(GameHistoryTest, TextWithQuotesIsStoredAsGivenNotAsSql) {
    PlayedGame g = Game(kNow, false, 5, 0);
    g.daily = true;
    // Pasted into a statement, the quote would close the literal and the rest would drop the
    // table, so the text must come back unchanged.
    g.dailyDate = "x'); DROP TABLE game_history; --";
    ASSERT_TRUE(game_history::Add(g));
    std::vector<PlayedGame> games = game_history::All();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].dailyDate, g.dailyDate);
}

TEST_F(GameHistoryTest, ClearEmptiesTheHistoryAndLeavesThePreferences) {
    PlayerPrefs::SetString("Name", "kept");
    ASSERT_TRUE(game_history::Add(Game(kNow, true, 100, 500)));
    game_history::Clear();
    Restart();
    EXPECT_EQ(game_history::Count(), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "kept");
}

// Add returns true for a game that can only wait: Count stays 0 until the store is opened with
// write access, and is then 1. The waiting game therefore has to outlive Close and the next Open.
TEST_F(GameHistoryTest, AGameEndedOnAStoreThatCannotBeWrittenIsStoredOnceItCanBe) {
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    std::filesystem::permissions(StorePath(), std::filesystem::perms::owner_read,
                                 std::filesystem::perm_options::replace);
    PlayerPrefs::Open(StorePath());
    if (!PlayerPrefs::IsReadOnly()) {
        // GTEST_SKIP returns from the test at once, so the permissions are put back before it.
        std::filesystem::permissions(StorePath(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        GTEST_SKIP() << "this user may write any file (root)";
    }
    EXPECT_TRUE(game_history::Add(Game(kNow, true, 100, 500)));
    EXPECT_EQ(game_history::Count(), 0) << "the older store has no table yet";
    std::filesystem::permissions(StorePath(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    PlayerPrefs::Close();
    PlayerPrefs::Open(StorePath());
    EXPECT_EQ(game_history::Count(), 1);
}

// Runs as any user: the disk fills while the game runs, so the game's end and a setting of the same frame wait
// together and are written together once space returns, each once.
TEST_F(GameHistoryTest, AGameEndedWhileTheDiskIsFullIsStoredWithItsFrameOnceSpaceReturns) {
    // Saved before the limit starts, so that Count tells the stored game from the waiting one: 1
    // while the disk is full, 2 afterwards.
    ASSERT_TRUE(game_history::Add(Game(kNow - 50, false, 30, 0)));
    PlayerPrefs::Save();
    {
        FileSizeLimit full;
        PlayerPrefs::SetString("Name", "written with the game");
        EXPECT_TRUE(game_history::Add(Game(kNow, true, 100, 500)));
        // This save fails and must keep what it could not write, because the next Save is given
        // nothing new and still has to store both the setting and the game.
        PlayerPrefs::Save();
        EXPECT_FALSE(PlayerPrefs::CanSave());
        EXPECT_EQ(game_history::Count(), 1) << "what the file holds is read while the game waits";
        full.SpaceReturns();
        PlayerPrefs::Save();
    }
    EXPECT_TRUE(PlayerPrefs::CanSave());
    Restart();
    EXPECT_EQ(game_history::Count(), 2);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "written with the game");
    std::vector<PlayedGame> games = game_history::Recent(0);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].endedAt, kNow);
    EXPECT_TRUE(games[0].won);
}

// One input list and the charts expected of it. The games are newest first, but wonTimes and
// scores run oldest first: wins in 300, 180 and 250 seconds give {250, 180, 300}. The best index
// points at the shortest of these, 1 here, and is -1 when no game was won. Lost games count in
// scores but not in wonTimes.
struct ChartCase {
    const char* name;
    std::vector<PlayedGame> games;           // newest first, as the page reads them
    std::vector<std::pair<int, int>> weeks;  // played, won of each of the twelve weeks, oldest first
    std::vector<int> wonTimes;
    int best;
    std::vector<int> scores;
};

// Starts from twelve weeks of {0, 0} and fills in the named ones: {11, {2, 1}} is two played and
// one won in the newest week. The access is unchecked, so an index has to be 0 to 11.
std::vector<std::pair<int, int>> Weeks(std::vector<std::pair<int, std::pair<int, int>>> filled) {
    std::vector<std::pair<int, int>> weeks(12, {0, 0});
    for (auto& [index, counts] : filled) {
        weeks[static_cast<size_t>(index)] = counts;
    }
    return weeks;
}

class ChartDataTest : public ::testing::TestWithParam<ChartCase> {};

TEST_P(ChartDataTest, TheChartsAreMadeFromTheListsGames) {
    const ChartCase& c = GetParam();
    HistoryPage page = game_history::MakePage(c.games, c.games, kNow);
    ASSERT_EQ(page.weeks.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        // A game belongs to the week it ended in: the one ended at kNow - kWeek + 1 began 40
        // seconds earlier, before week 11 starts, and still counts there. An end at kNow is in
        // week 11, an end exactly at kNow - 12 * kWeek in no week.
        EXPECT_EQ(page.weeks[i].start, kNow - static_cast<std::int64_t>(12 - i) * kWeek) << "week " << i;
        EXPECT_EQ(page.weeks[i].played, c.weeks[i].first) << "week " << i;
        EXPECT_EQ(page.weeks[i].won, c.weeks[i].second) << "week " << i;
        // The rate is a whole percentage rounded down, so 2 won of 3 gives 66. A week without
        // games gives -1, to tell it from a week of losses.
        EXPECT_EQ(page.weeks[i].Rate(),
                  c.weeks[i].first == 0 ? -1 : c.weeks[i].second * 100 / c.weeks[i].first);
    }
    EXPECT_EQ(page.wonTimes, c.wonTimes);
    EXPECT_EQ(page.bestTimeIndex, c.best);
    EXPECT_EQ(page.scores, c.scores);
    EXPECT_EQ(page.Empty(), c.games.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ChartDataTest,
    ::testing::Values(
        ChartCase{"NoGames", {}, Weeks({}), {}, -1, {}},
        ChartCase{"OneGame", {Game(kNow - 3600, true, 95, 640)}, Weeks({{11, {1, 1}}}), {95}, 0, {640}},
        // Weeks 9 and 11 have games, week 10 none: it stays a gap, not a zero rate.
        ChartCase{"AWeekWithNoGames",
                  {Game(kNow, true, 300, 900), Game(kNow - kWeek + 1, false, 40, -52),
                   Game(kNow - 2 * kWeek - 10, true, 180, 1200), Game(kNow - 2 * kWeek - 20, true, 250, 800),
                   Game(kNow - 3 * kWeek + 5, false, 30, 3)},
                  Weeks({{9, {3, 2}}, {11, {2, 1}}}),
                  {250, 180, 300},
                  1,
                  {3, 800, 1200, -52, 900}},
        // Twelve weeks and a second ago is out of the chart; the list still shows it.
        ChartCase{"AGameOlderThanTheChart", {Game(kNow - 12 * kWeek, false, 10, 0)}, Weeks({}), {}, -1, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

// All 60 games end within the last week, and 20 of them are won (i = 0, 3, up to 57). The list and
// its scores stop at 50, so a rate made from the list alone would come out wrong.
TEST_F(GameHistoryTest, LoadPageReadsTheWeeksBeyondTheListsFiftyGames) {
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(game_history::Add(Game(kNow - 100 - i, i % 3 == 0, 100 + i, i)));
    }
    HistoryPage page = game_history::LoadPage(0, kNow);
    EXPECT_EQ(page.recent.size(), 50u);
    EXPECT_EQ(page.scores.size(), 50u);
    EXPECT_EQ(page.weeks.back().played, 60) << "the week's rate counts every game of the week";
    EXPECT_EQ(page.weeks.back().won, 20);
    EXPECT_TRUE(game_history::LoadPage(1, kNow).Empty());
}

TEST_F(GameHistoryTest, TheCsvReadsBackAsTheSameGames) {
    // The daily date holds a comma, quotes and a line break, so the field has to be quoted with
    // its inner quotes doubled, and the reader must not end the row at that break.
    PlayedGame quoted = Game(kNow - 50, true, 61, 1234);
    quoted.daily = true;
    quoted.dailyDate = "2027-01-02, \"odd\"\nline";
    quoted.scoring = "CumulativeVegas";
    quoted.draw = 3;
    quoted.undos = 3;
    quoted.hints = 1;
    ASSERT_TRUE(game_history::Add(Game(kNow - 100, false, 30, -52)));
    ASSERT_TRUE(game_history::Add(quoted));
    const std::vector<PlayedGame> stored = game_history::All();
    ASSERT_EQ(stored.size(), 2u);
    const std::string csv = game_history::ToCsv(stored);
    EXPECT_EQ(csv.substr(0, csv.find('\r')),
              "id,started,ended,draw,scoring,daily,daily_date,deal,won,score,seconds,moves,undos,hints");
    EXPECT_NE(csv.find("\"2027-01-02, \"\"odd\"\"\nline\""), std::string::npos) << csv;
    EXPECT_EQ(game_history::FromCsv(csv), stored);

    const std::filesystem::path file = folder_ / "history.csv";
    ASSERT_TRUE(game_history::ExportCsv(file.string()));
    std::ifstream in(file, std::ios::binary);
    std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, csv);
}

TEST_F(GameHistoryTest, ADamagedCsvRowIsSkippedAndSaysWhich) {
    // The log counts the header as row 1, so the good game is row 2, the draw of 2 is row 3 and
    // the unreadable start time is row 4. A bad row costs only itself.
    const std::string csv = game_history::ToCsv({Game(kNow, true, 61, 1234)}) +
                            "2,2027-01-01T00:00:00Z,2027-01-01T00:01:00Z,2,Standard,0,,1,1,5,60,80,0,0\r\n" +
                            "3,yesterday,2027-01-01T00:01:00Z,1,Standard,0,,1,1,5,60,80,0,0\r\n";
    platform::Log::Capture capture;
    std::vector<PlayedGame> games = game_history::FromCsv(csv);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(capture.Contains("CSV row 3 cannot be read (the draw is 2)"));
    EXPECT_TRUE(capture.Contains("CSV row 4 cannot be read"));
}

TEST_F(GameHistoryTest, TheGameInProgressIsKeptUntilItEnds) {
    EXPECT_FALSE(game_history::LoadCurrent().has_value());
    game_history::SaveCurrent({kNow - 40, 2, 1});
    Restart();
    std::optional<CurrentGame> kept = game_history::LoadCurrent();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->startedAt, kNow - 40);
    EXPECT_EQ(kept->undos, 2);
    EXPECT_EQ(kept->hints, 1);
    ASSERT_TRUE(PlayerPrefs::Execute("UPDATE game_history_current SET undos = ?1", {std::string("many")}));
    platform::Log::Capture capture;
    EXPECT_FALSE(game_history::LoadCurrent().has_value());
    EXPECT_TRUE(capture.Contains("the game in progress cannot be read"));
    // A readable game is saved first, since the damaged one already gave nothing and could not
    // show that ClearCurrent works.
    game_history::SaveCurrent({kNow, 0, 0});
    game_history::ClearCurrent();
    EXPECT_FALSE(game_history::LoadCurrent().has_value());
}

}  // namespace
