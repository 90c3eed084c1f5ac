/*
 * Puts damaged or out-of-range values into the store, loads them through StatsSettings,
 * ContinueModeGame and PrefsStore, and checks both what survives and what is logged. Text goes in
 * through PlayerPrefs, while values of other SQLite types are written straight to the store file
 * by Write. Most tests start from a good record and spoil one part of it, so a failure points at
 * that part. The order is the same throughout: store, spoil, start a log capture where lines are
 * counted, then load into a new object or the shared settings.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "RawStoreValue.h"
#include "RecordsFixture.h"
#include "logic/ZoneIds.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "persistence/StatsSettings.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using platform::Log;
using platform::PlayerPrefs;

namespace {

// What the store may hold under a key besides a good record: SQL literals for SQLite itself.
struct BadValue {
    const char* name;
    // Used as SQL, not as a plain string, so text has to be turned into a literal with SqlText
    // first.
    std::string literal;
};

// One value for each SQLite storage class other than text. NULL differs from a missing key: the
// row is there but holds no string.
const std::vector<BadValue>& NotText() {
    static const std::vector<BadValue> values = {
        {"integer", "42"}, {"blob", "x'7b0a'"}, {"null", "NULL"}, {"real", "2.5"}};
    return values;
}

// Bad stored values: one unreadable key is logged by name, and what still reads is kept.
class BadStoredValuesTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // Quiet mode does not hide lines from Log::Capture, which the tests still use to count
        // them.
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        RecordsTest::TearDown();
    }
    void Write(const std::string& key, const std::string& literal) {
        WriteRawStoreValue(StorePath(), key, literal);
    }
    // A whole saved game in the store: seven columns, empty foundations, stock and waste, three steps and
    // its status.
    void StoreGame() {
        ContinueModeGame game;
        int card = 1;
        // Column 0 gets one card, column 1 two, and so on, with the last flag true only for the
        // final card of a column. Seven columns use cards 1 to 28, which leaves 29 to 52, 24
        // cards, for the stock.
        for (int column = 0; column < zone_ids::TableauCount; ++column) {
            DataCardResumeGroup group{zone_ids::Tableau(column), {}};
            for (int i = 0; i <= column; ++i) {
                group.dataCardResumes.push_back(DataCardResume{card++, 0, 0, i == column});
            }
            game.AddDataGroup(group);
        }
        for (int id : zone_ids::Foundations) {
            game.AddDataGroup(DataCardResumeGroup{id, {}});
        }
        DataCardResumeGroup stock{zone_ids::Stock, {}};
        while (card <= 52) {
            stock.dataCardResumes.push_back(DataCardResume{card++, 0, 0, false});
        }
        game.AddDataGroup(stock);
        game.AddDataGroup(DataCardResumeGroup{zone_ids::Waste, {}});
        game.AddDataStep(SavedStep::Draw(1));
        game.AddDataStep(SavedStep::Recycle());
        game.AddDataStep(SavedStep::Draw(1));
        game.SaveDataCardInMatch(false);
        // The first argument is the move count; the test that spoils only the step list expects to
        // read move 3 back.
        game.SaveTimeAndMove(3, 40, 7);
        // Comes last, so that piles, steps and status are all stored before a test overwrites one
        // of the keys.
        PlayerPrefs::Save();
    }
    // Builds a valid record with one member's list swapped for the given values. It saves a fresh
    // StatsSettings to get the text and so overwrites "StatsGame"; callers must store their own
    // text after this call.
    static std::string StatsRecordWith(const std::string& member, const std::string& values) {
        StatsSettings fresh;
        fresh.Save();
        std::string text = PlayerPrefs::GetString("StatsGame");
        // Each member is a JSON string that itself holds JSON, so the inner quotes appear escaped
        // in the stored text and the search key must contain the backslashes.
        const std::string key = "\"" + member + "\":\"{\\\"private_ad\\\":[";
        const std::size_t at = text.find(key);
        EXPECT_NE(at, std::string::npos) << member;
        // The key ends with the opening bracket, so the replaced range is just what stands between
        // the brackets. The number of values is not checked, which lets a test store a list of the
        // wrong length.
        const std::size_t from = at + key.size();
        text.replace(from, text.find(']', from) - from, values);
        return text;
    }
};

TEST_F(BadStoredValuesTest, AStatisticsRecordThatIsNotTextIsLoggedKeptAsideAndStartsFresh) {
    for (const BadValue& bad : NotText()) {
        Write("StatsGame", bad.literal);
        // Removes the copy left by the previous round, so that finding the key below proves this
        // load made it.
        PlayerPrefs::DeleteKey("StatsGame.unreadable");
        Log::Capture log;
        StatsSettings stats;
        // A value already in memory must not outlive a failed load; the 0 expected below shows
        // that Load resets it.
        stats.gamesWon[1] = 3;
        stats.Load();
        EXPECT_EQ(log.Count("\"StatsGame\""), 1) << bad.name;
        EXPECT_EQ(stats.gamesWon[1], 0) << bad.name;
        EXPECT_TRUE(PlayerPrefs::HasKey("StatsGame.unreadable")) << bad.name;
    }
}

TEST_F(BadStoredValuesTest, AnUnreadableStatisticsTextIsKeptAsideBeforeTheDefaultsAreWritten) {
    const std::string good = StatsRecordWith("gamesWon", "1,2,3,4,5,6");
    // A record cut in half, JSON of the wrong shape, and a list of three values where six are
    // needed: each makes the whole record unreadable.
    for (const std::string& text :
         {good.substr(0, good.size() / 2), std::string("[1,2]"), StatsRecordWith("gamesWon", "1,2,3")}) {
        PlayerPrefs::SetString("StatsGame", text);
        Log::Capture log;
        StatsSettings stats;
        stats.Load();
        EXPECT_EQ(log.Count("\"StatsGame\""), 1) << text;
        // The copy is not deleted between rounds, so this also shows that a newer unreadable text
        // replaces the older copy.
        EXPECT_EQ(PlayerPrefs::GetString("StatsGame.unreadable"), text);
    }
    // A readable record is neither kept aside nor rewritten.
    PlayerPrefs::DeleteKey("StatsGame.unreadable");
    PlayerPrefs::SetString("StatsGame", good);
    StatsSettings stats;
    stats.Load();
    EXPECT_EQ(stats.gamesWon, (StatsSettings::Values{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(PlayerPrefs::HasKey("StatsGame.unreadable"));
    EXPECT_EQ(PlayerPrefs::GetString("StatsGame"), good);
}

TEST_F(BadStoredValuesTest, StoredStatisticsAreHeldToTheirRangeAndCountersSaturate) {
    struct Case {
        const char* member;
        std::string values;
        StatKind kind;
        StatsSettings::Values expected;
    };
    const std::string max = std::to_string(INT_MAX);
    const std::string min = std::to_string(INT_MIN);
    // Well below INT_MAX (2147483647), so adding one to a capped counter cannot overflow.
    const int cap = 1'000'000'000;
    // The counters and times shown with negative values are raised to 0, but topScore may be
    // negative: -52 is kept and INT_MIN becomes -cap.
    const Case cases[] = {
        {"gamesPlayed", max + ",-1,5,0,0," + min, StatKind::gamesPlayed, {cap, 0, 5, 0, 0, 0}},
        {"gamesWon", max + ",0,0,0,0,0", StatKind::gamesWon, {cap, 0, 0, 0, 0, 0}},
        {"currentLosingStreak", max + ",-7,0,0,0,0", StatKind::currentLosingStreak, {cap, 0, 0, 0, 0, 0}},
        {"currentWinningStreak", max + ",0,0,0,0,0", StatKind::currentWinningStreak, {cap, 0, 0, 0, 0, 0}},
        {"topScore", max + "," + min + ",-52,0,0,0", StatKind::topScore, {cap, -cap, -52, 0, 0, 0}},
        {"shortestTime", max + ",-3,0,0,0,0", StatKind::shortestTime, {cap, 0, 0, 0, 0, 0}},
        {"moves", max + ",-3,9999,0,0,0", StatKind::moves, {cap, 0, 9999, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString("StatsGame", StatsRecordWith(c.member, c.values));
        StatsSettings stats;
        stats.Load();
        EXPECT_EQ(stats.Of(c.kind), c.expected) << c.member;
        // The next game counted: a counter at its cap stays there (UBSan fails an overflow).
        stats.UpdateStats(0, StatKind::gamesPlayed, 1);
        stats.UpdateStats(0, StatKind::gamesWon, 1);
        stats.UpdateStats(0, StatKind::currentLosingStreak, 1);
        stats.UpdateStats(0, StatKind::currentWinningStreak, 1);
        // Has to follow the counter updates, since the rate is checked against the new counts. In
        // the gamesWon case there are a billion wins against one game played, and the rate must
        // still end within 0 to 100.
        stats.RefreshWinRates();
        EXPECT_LE(stats.gamesPlayed[0], cap) << c.member;
        EXPECT_GE(stats.gamesPlayed[0], 1) << c.member;
        EXPECT_GE(stats.winRate[0], 0) << c.member;
        EXPECT_LE(stats.winRate[0], 100) << c.member;
    }
}

TEST_F(BadStoredValuesTest, AnUnreadableStepListOrStatusKeepsThePilesAndIsLoggedByName) {
    struct Case {
        const char* key;
        std::string literal;
    };
    std::vector<Case> cases = {
        {"ClickCard", SqlText(R"({"id":0,"dataCardResumes":[{"id":-99,)")},
        {"ClickCard", SqlText(R"([1,2,3])")},
        {"StatusInMatch", SqlText(R"({"score":7,"tim)")},
        {"StatusInMatch", SqlText(R"({"score":"seven","timer":40,"move":3})")},
    };
    for (const BadValue& bad : NotText()) {
        cases.push_back({"ClickCard", bad.literal});
        cases.push_back({"StatusInMatch", bad.literal});
    }
    for (const Case& c : cases) {
        // Stores the whole game again in each round, so the key written next is the only bad one.
        StoreGame();
        Write(c.key, c.literal);
        Log::Capture log;
        ContinueModeGame game;
        EXPECT_TRUE(game.ReadStored()) << c.key << " " << c.literal;
        // Seven columns, four foundations, the stock and the waste make 13 groups, empty ones
        // included.
        EXPECT_EQ(game.dataInMatch.size(), 13u) << c.key << " " << c.literal;
        EXPECT_EQ(log.Count(std::string("\"") + c.key + "\""), 1) << c.key << " " << c.literal;
        EXPECT_FALSE(log.Contains("dropped")) << c.key << " " << c.literal;
        // The two records fail independently: a bad step list leaves the status readable, and a
        // bad status leaves all three steps. With "seven" as the score the valid move 3 is given
        // up too, so a status is taken whole or not at all.
        if (std::string(c.key) == "ClickCard") {
            EXPECT_TRUE(game.dataUserClickCard.dataCardResumes.empty()) << c.literal;
            EXPECT_EQ(game.statusInMatch.move, 3) << c.literal;
        } else {
            EXPECT_EQ(game.dataUserClickCard.dataCardResumes.size(), 3u) << c.literal;
            EXPECT_EQ(game.statusInMatch.move, 0) << c.literal;
        }
    }
}

TEST_F(BadStoredValuesTest, PilesThatAreNotTextAreLoggedByName) {
    for (const BadValue& bad : NotText()) {
        StoreGame();
        Write("DataInMatch", bad.literal);
        Log::Capture log;
        ContinueModeGame game;
        // Unlike the steps and the status, the piles are essential: without them there is no game
        // to resume.
        EXPECT_FALSE(game.ReadStored()) << bad.name;
        EXPECT_EQ(log.Count("\"DataInMatch\""), 1) << bad.name;
    }
    // An empty snapshot is no saved game, and nothing to log.
    StoreGame();
    PlayerPrefs::SetString("DataInMatch", "");
    Log::Capture log;
    ContinueModeGame game;
    EXPECT_FALSE(game.ReadStored());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BadStoredValuesTest, AStoredStatusIsHeldToItsRange) {
    const std::string max = std::to_string(INT_MAX);
    const std::string min = std::to_string(INT_MIN);
    struct Case {
        std::string text;
        StatusInMatch expected;
    };
    const int cap = 1'000'000'000;
    // Expected values are score, timer and move. The score is held between -cap and cap, while
    // timer and move stop at 0, so -5 and -1 both load as 0.
    const Case cases[] = {
        {R"({"score":)" + max + R"(,"timer":)" + max + R"(,"move":)" + max + "}", {cap, cap, cap}},
        {R"({"score":)" + min + R"(,"timer":-5,"move":-1})", {-cap, 0, 0}},
        {R"({"score":-52,"timer":61,"move":4})", {-52, 61, 4}},
    };
    for (const Case& c : cases) {
        StoreGame();
        PlayerPrefs::SetString("StatusInMatch", c.text);
        ContinueModeGame game;
        ASSERT_TRUE(game.ReadStored()) << c.text;
        EXPECT_EQ(game.statusInMatch.score, c.expected.score) << c.text;
        EXPECT_EQ(game.statusInMatch.timer, c.expected.timer) << c.text;
        EXPECT_EQ(game.statusInMatch.move, c.expected.move) << c.text;
    }
}

TEST_F(BadStoredValuesTest, StoredSettingsCountsAreHeldToTheirRange) {
    struct Case {
        const char* member;
        std::string stored;
        int expected;
    };
    const int cap = 1'000'000'000;
    const Case cases[] = {
        {"scoreComulativeVegasOne", std::to_string(INT_MAX), cap},
        {"scoreComulativeVegasOne", std::to_string(INT_MIN), -cap},
        {"scoreComulativeVegasThree", std::to_string(INT_MAX), cap},
        {"scoreComulativeVegasThree", "-52", -52},
        {"danceCurrentCounter", std::to_string(INT_MAX), cap},
        {"danceCurrentCounter", "-3", 0},
    };
    for (const Case& c : cases) {
        // Resets the settings before the text is made, so a value loaded in the previous case is
        // not carried into this record.
        PrefsStore::ApplyDefaults();
        std::string text = PrefsStore::SettingsRecordText();
        const std::string key = std::string("\"") + c.member + "\":";
        const std::size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << c.member;
        const std::size_t from = at + key.size();
        // The old number ends at the next comma or closing brace, so this works for a member in
        // the middle of an object and for the last one.
        text.replace(from, text.find_first_of(",}", from) - from, c.stored);
        PlayerPrefs::SetString("Setting", text);
        PrefsStore::Load(FourBackgrounds());
        const GameSettings& s = Settings();
        // The last branch stands for danceCurrentCounter, so a case for another member needs its
        // own branch here.
        const int loaded = std::string(c.member) == "scoreComulativeVegasOne" ? s.scoreComulativeVegasOne
                           : std::string(c.member) == "scoreComulativeVegasThree"
                               ? s.scoreComulativeVegasThree
                               : s.danceCurrentCounter;
        EXPECT_EQ(loaded, c.expected) << c.member << " " << c.stored;
    }
}

}  // namespace
