/*
 * Checks how the calendar keeps its day results and its daily deals in PlayerPrefs, from the exact
 * key text up to the medals counted from the stored days. SetUp writes two small deal files and
 * points the settings at them; the first step of a solution, 3 or 5, tells whether a deal came
 * from the draw-one or the draw-three file. Store objects are created and dropped freely, since
 * what one writes another reads back through PlayerPrefs. The later tests follow a day's deal from
 * its first draw through mode changes, a restart, a reseeded generator and damaged entries.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "RecordsFixture.h"
#include "daily/CalendarStore.h"
#include "logic/DealParser.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"

using platform::Log;
using platform::PlayerPrefs;

namespace {

// A dealable deck line: the 52 cards (id suit × 13 + rank) in one of several orders (a stride through the deck
// from `firstId`, reversed or not), the seven column tops face up. Different arguments give different lines.
std::string DeckLine(int firstId, bool reversed) {
    // Neither 1 nor 5 shares a factor with 52, so each stride visits every card once. With firstId
    // 101 the unreversed line starts at k = 49, and the next position gives 106 % 52 = 2.
    const int stride = firstId > 100 ? 5 : 1;
    std::string line;
    int nextTop = 0;
    int column = 0;
    for (int i = 0; i < 52; ++i) {
        const int position = reversed ? 51 - i : i;
        const int k = (position * stride + firstId) % 52;
        // The deck runs column by column, so the face-up tops lie at positions 0, 2, 5, 9, 14, 20
        // and 27: the gap grows by one each time. After the seventh the column check stops it, and
        // the 24 stock cards stay face down.
        const bool top = column < 7 && i == nextTop;
        if (top) {
            ++column;
            nextTop += column + 1;
        }
        if (i > 0) {
            line += "*";
        }
        // The fields are id, rank, suit and face-up flag, with id and rank counted from 1. For k =
        // 49 at position 0 this gives "50:11:3:1", and 3 * 13 + 11 is 50 again.
        line += std::to_string(k + 1) + ":" + std::to_string(k % 13 + 1) + ":" + std::to_string(k / 13) + ":" +
                (top ? "1" : "0");
    }
    return line;
}

class CalendarStoreTest : public RecordsTest {
protected:
    void SetUp() override {
        // Runs first because the code below uses the folder and settings of the base fixture.
        RecordsTest::SetUp();
        // Two deals per file; the draw-one and draw-three files share no line.
        WriteDeals("draw1.txt", {{DeckLine(1, false), "3:-1:-1"}, {DeckLine(1, true), "3:-1:-1*3:-1:-1"}});
        WriteDeals("draw3.txt",
                   {{DeckLine(101, false), "5:-1:-1"}, {DeckLine(101, true), "5:-1:-1*6:-1:-1"}});
        Settings().textAssetOneCard = (folder_ / "draw1.txt").string();
        Settings().textAssetThreeCards = (folder_ / "draw3.txt").string();
    }
    void WriteDeals(const std::string& name, const std::vector<std::pair<std::string, std::string>>& deals) {
        // Binary mode keeps the "\r\n" as written. A text stream on Windows would turn its "\n"
        // into another "\r\n".
        std::ofstream out(folder_ / name, std::ios::binary);
        for (const auto& [deck, solution] : deals) {
            out << deck << "\r\n" << solution << "\r\n";
        }
    }
    // Marks the first `wonDays` days as won and stores zeros for the others. A month with no wins
    // is therefore still a stored month, which differs from one never written. `wonDays` must not
    // exceed the size of the array.
    void StoreMonth(int month, int year, int wonDays) {
        CalendarStore::DayValues values{};
        for (int i = 0; i < wonDays; ++i) {
            values[i] = 1;
        }
        CalendarStore().SetDayValues(month, year, values);
    }
};

TEST_F(CalendarStoreTest, KeysAreBuiltFromPaddedDayMonthAndYear) {
    // The two key builders count days differently: DayValueKey takes an index from 0, DealKey the
    // day of the month from 1. In both, 8 is padded to "08" while 9 stays "9", as in "9032024D1".
    // Records already stored are found by this exact text, so a tidier format would lose them.
    const std::pair<std::string, std::string> cases[] = {
        {CalendarStore::DayValueKey(0, 3, 2024), "00032024"},    // 1 March
        {CalendarStore::DayValueKey(9, 9, 2024), "992024"},      // 10 September: no leading zeros
        {CalendarStore::DayValueKey(8, 8, 2024), "08082024"},    // 9 August
        {CalendarStore::DayValueKey(30, 12, 2024), "30122024"},  // 31 December
        {CalendarStore::DayValueKey(30, 1, 2025), "30012025"},   // 31 January
        {CalendarStore::DealKey(9, 3, 2024, 1), "9032024D1"},
        {CalendarStore::DealKey(1, 3, 2024, 2), "01032024D2"},
        {CalendarStore::DealKey(31, 12, 2024, 1), "31122024D1"},
        {CalendarStore::DealKey(31, 12, 2024, 2), "31122024D2"},
        {CalendarStore::DealKey(1, 1, 2025, 1), "01012025D1"},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(key, expected);
    }
    EXPECT_EQ(CalendarStore().monthNames[1], "Fabruary");
}

TEST_F(CalendarStoreTest, NoTwoDaysOfAYearShareAKey) {
    // A set drops repeats, so one clash would leave it smaller than the count. For the 366 days of
    // 2024 that makes 1098 keys.
    std::set<std::string> keys;
    int count = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= CalendarDate::DaysInMonth(month, 2024); ++day) {
            keys.insert(CalendarStore::DayValueKey(day - 1, month, 2024));
            keys.insert(CalendarStore::DealKey(day, month, 2024, 1));
            keys.insert(CalendarStore::DealKey(day, month, 2024, 2));
            count += 3;
        }
    }
    EXPECT_EQ(static_cast<int>(keys.size()), count);
}

TEST_F(CalendarStoreTest, DayValuesAreWrittenAndReadForTheDaysOfTheMonthOnly) {
    CalendarStore store;
    EXPECT_FALSE(store.HasMonth(2, 2023));
    EXPECT_EQ(store.GetDayValue(5, 2, 2023), 0);
    CalendarStore::DayValues values{};
    // Fills the entries past the end of February too, so the checks can show that the write leaves
    // them out and the read gives 0 for them.
    values.fill(1);
    values[4] = 0;
    store.SetDayValues(2, 2023, values);
    EXPECT_TRUE(store.HasMonth(2, 2023));
    EXPECT_FALSE(PlayerPrefs::HasKey(CalendarStore::DayValueKey(28, 2, 2023))) << "February 2023 has 28 days";
    const CalendarStore::DayValues read = store.GetDayValues(2, 2023);
    EXPECT_EQ(read[0], 1);
    EXPECT_EQ(read[4], 0);
    EXPECT_EQ(read[27], 1);
    EXPECT_EQ(read[28], 0);
    EXPECT_EQ(store.GetDayValue(1, 2, 2023), 1);
    EXPECT_EQ(store.GetDayValue(5, 2, 2023), 0);
    // Day 0 lies before the month and reads as not won, whereas a day past 31 is brought down to
    // the 31st further below.
    EXPECT_EQ(store.GetDayValue(0, 2, 2023), 0);

    // The 31st of December is stored under day index 30.
    values.fill(0);
    values[30] = 1;
    store.SetDayValues(12, 2024, values);
    // Read by its literal key, not through DayValueKey, so a mistake in the index could not hide
    // on both sides.
    EXPECT_EQ(PlayerPrefs::GetInt("30122024"), 1);
    EXPECT_EQ(store.GetDayValue(31, 12, 2024), 1);
    EXPECT_EQ(store.GetDayValue(40, 12, 2024), 1) << "days past 31 read the 31st";
}

TEST_F(CalendarStoreTest, MonthMedalFollowsTheThresholds) {
    struct Case {
        int wonDays;
        MedalKind medal;
        int toNext;
    };
    // Medals begin at 10, 20 and 28 won days, and the last column is the distance to the next one:
    // 19 days need 1 more for silver, 20 days need 8 more for gold, and gold has nothing left to
    // reach. Each threshold is tried on the day before it and on the day itself.
    const Case cases[] = {
        {0, MedalKind::None, 10},   {9, MedalKind::None, 1},    {10, MedalKind::Bronze, 10},
        {19, MedalKind::Bronze, 1}, {20, MedalKind::Silver, 8}, {27, MedalKind::Silver, 1},
        {28, MedalKind::Gold, 0},   {31, MedalKind::Gold, 0},
    };
    for (const Case& c : cases) {
        PlayerPrefs::DeleteAll();
        StoreMonth(1, 2024, c.wonDays);
        CalendarStore store;
        const MonthRecord record = store.GetMonthRecord(1, 2024);
        EXPECT_EQ(record, (MonthRecord{2024, 1, c.medal, c.wonDays, 31})) << c.wonDays;
        const MonthSummary summary = store.GetMonthSummary(1, 2024, store.GetAllMonths());
        EXPECT_EQ(summary, (MonthSummary{c.medal, c.toNext, c.wonDays, 31})) << c.wonDays;
    }
    CalendarStore store;
    // The second argument multiplies the thresholds. For two months silver starts at 40 and gold
    // at 56, so 40 won days are 16 short of gold.
    EXPECT_EQ(store.MedalFor(40, 2), MedalKind::Silver);
    EXPECT_EQ(store.PointsToNextMedal(40, 2), 16);
    EXPECT_EQ(store.MedalFor(56, 2), MedalKind::Gold);
}

TEST_F(CalendarStoreTest, AllMonthsRunFromTheFirstMonthWithRecordsWhileMonthsFollow) {
    CalendarStore store;
    EXPECT_TRUE(store.GetAllMonths().empty()) << "an empty store ends the search at today's month";

    // December has no wins but is stored, so it keeps the run going. February 2024 is never
    // stored, which ends the run at January and leaves March out.
    StoreMonth(11, 2023, 3);
    StoreMonth(12, 2023, 0);
    StoreMonth(1, 2024, 12);
    StoreMonth(3, 2024, 1);
    const std::vector<MonthRecord> months = store.GetAllMonths();
    ASSERT_EQ(months.size(), 3u);
    EXPECT_EQ(months[0], (MonthRecord{2023, 11, MedalKind::None, 3, 30}));
    EXPECT_EQ(months[1], (MonthRecord{2023, 12, MedalKind::None, 0, 31}));
    EXPECT_EQ(months[2], (MonthRecord{2024, 1, MedalKind::Bronze, 12, 31}));

    const MonthSummary missing = store.GetMonthSummary(3, 2024, months);
    EXPECT_EQ(missing.medal, MedalKind::None);
    // A month absent from the list is marked by -1, since 0 would be a real count of won days.
    EXPECT_EQ(missing.points, -1);
    EXPECT_EQ(missing.days, -1);
}

TEST_F(CalendarStoreTest, TodayIsTheInjectedDate) {
    SetToday({2024, 12, 31});
    CalendarStore store;
    EXPECT_TRUE(store.IsToday(31, 12, 2024));
    EXPECT_FALSE(store.IsToday(30, 12, 2024));
    EXPECT_FALSE(store.IsToday(31, 12, 2023));
}

TEST_F(CalendarStoreTest, TheSameDaysDealIsKeptAcrossADrawModeChangeAndARestart) {
    Settings().isOneCardSet = true;
    const auto first = CalendarStore().GetDeal(31, 12, 2024);
    EXPECT_EQ(first[0].find("\r"), std::string::npos);
    EXPECT_EQ(DealParser::ParseDeck(first[0]).size(), 52u);
    EXPECT_EQ(first[1].rfind("3:-1:-1", 0), 0u) << "a draw-one deal: " << first[1];
    // The drawn deal is written at once, the deck under the key ending in D1 and its solution
    // under D2.
    EXPECT_EQ(PlayerPrefs::GetString("31122024D1"), first[0]);
    EXPECT_EQ(PlayerPrefs::GetString("31122024D2"), first[1]);

    Settings().isOneCardSet = false;
    // A stored deal takes precedence over the draw mode now set; the mode matters when a day has
    // no deal yet.
    EXPECT_EQ(CalendarStore().GetDeal(31, 12, 2024), first);
    PlayerPrefs::Save();
    Restart();
    Settings().textAssetOneCard = (folder_ / "draw1.txt").string();
    Settings().textAssetThreeCards = (folder_ / "draw3.txt").string();
    EXPECT_EQ(CalendarStore().GetDeal(31, 12, 2024), first);

    // Another day asked for in draw three gets a draw-three deal.
    const auto other = CalendarStore().GetDeal(1, 1, 2025);
    EXPECT_EQ(other[1].rfind("5:-1:-1", 0), 0u) << other[1];
}

// A day's deal is drawn from the engine's generator: the same seed draws the same deals.
TEST_F(CalendarStoreTest, ADaysNewDealFollowsTheEnginesSeed) {
    std::vector<std::pair<std::string, std::string>> deals;
    for (int i = 0; i < 100; ++i) {
        // Deal i gets i + 1 steps, so the step count identifies it even though the deck lines
        // alternate between two.
        std::string solution = "3:-1:-1";
        for (int k = 0; k < i; ++k) {
            solution += "*3:-1:-1";
        }
        deals.emplace_back(DeckLine(1, i % 2 == 1), solution);
    }
    WriteDeals("draw1.txt", deals);
    Settings().isOneCardSet = true;
    // Each deal told by the number of steps of its solution.
    std::vector<std::size_t> drawn[2];
    for (std::vector<std::size_t>& run : drawn) {
        // Both runs start from the same generator state, so their draws must match in order as
        // well as in value.
        platform::Random::InitState(7);
        for (int day = 1; day <= 6; ++day) {
            run.push_back(DealParser::ParseSolution(CalendarStore().GetDeal(day, 5, 2024)[1]).size());
            // Without deleting both lines the second run would read back the first run's deals and
            // match without drawing.
            PlayerPrefs::DeleteKey(CalendarStore::DealKey(day, 5, 2024, 1));
            PlayerPrefs::DeleteKey(CalendarStore::DealKey(day, 5, 2024, 2));
        }
    }
    EXPECT_EQ(drawn[0], drawn[1]);
    EXPECT_GT(std::set<std::size_t>(drawn[0].begin(), drawn[0].end()).size(), 1u) << "drawn, not fixed";
}

TEST_F(CalendarStoreTest, AStoredDealThatCannotBeReadIsReplacedAndLogged) {
    Settings().isOneCardSet = false;
    const std::pair<const char*, const char*> bad[] = {
        {"garbage", "5:-1:-1"},
        {"", ""},
        {"1:1:0:1*2:2:0:1", "5:-1:-1"},  // too few cards
        {nullptr, "9:-1:-1"},            // a good deck with an unknown move kind
    };
    Log::SetQuiet(true);
    for (const auto& [deck, solution] : bad) {
        // A null deck stands for a good one built here, so in that case the fault lies in the
        // solution alone.
        const std::string deckLine = deck ? deck : DeckLine(101, false);
        PlayerPrefs::SetString("9032024D1", deckLine);
        PlayerPrefs::SetString("9032024D2", solution);
        // Created before the call so that it sees its log output. Each unreadable deal must be
        // reported once under its deck key.
        Log::Capture log;
        const auto deal = CalendarStore().GetDeal(9, 3, 2024);
        EXPECT_EQ(log.Count("9032024D1"), 1) << deckLine;
        EXPECT_NO_THROW(DealParser::ParseDeck(deal[0]));
        EXPECT_NO_THROW(DealParser::ParseSolution(deal[1]));
        EXPECT_EQ(PlayerPrefs::GetString("9032024D1"), deal[0]);
        EXPECT_EQ(PlayerPrefs::GetString("9032024D2"), deal[1]);
        // The replacement is now kept.
        EXPECT_EQ(CalendarStore().GetDeal(9, 3, 2024), deal);
    }
    // Quiet mode is set through a static call and would outlast this test, so it is switched back.
    Log::SetQuiet(false);
    // Only one of the two lines stored: the day has no deal yet, nothing to report.
    PlayerPrefs::DeleteKey("9032024D2");
    Log::Capture log;
    CalendarStore().GetDeal(9, 3, 2024);
    EXPECT_EQ(log.Count("9032024D1"), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("9032024D2"));
}

}  // namespace
