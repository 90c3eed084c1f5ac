/*
 * Checks how the game's settings travel between the live GameSettings object and the key-value
 * store, through PrefsStore and StartupInitializer. The usual path is to seed Settings() or the
 * stored text, run a load, a start-up or a reset, then compare both the live fields and the stored
 * strings. Restart() stands between two runs, so what is read after it has to come from what was
 * stored. Stored text is compared whole in several tests, which makes member names, their spelling
 * and their order part of the format. Settings and store are shared state, so loops over cases set
 * them anew on each pass.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RecordsFixture.h"
#include "persistence/PrefsStore.h"
#include "persistence/StartupInitializer.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"

using platform::Log;
using platform::PlayerPrefs;

namespace {

// Exact text that Save writes after a first start. It is compared character by character, and
// RecordWith also edits it to build other records, so a change to a member here can also break the
// fragments those tests search for.
const char* const kFirstStartRecord =
    R"({"settings":{"isSoundSet":true,"isStandardSet":true,"isVegasSet":false,"isComulativeVegasSet":false,)"
    R"("isOneCardSet":false,"isAutoTapMoveSet":true,"isAutoHintSet":true,"isHandSet":false,"isScoreSet":true,)"
    R"("isMoveTimeSet":true,"isEffectSet":true,"isAutoCompleteSet":true,"isCongratsScreenSet":true,)"
    R"("visualPlayBackgroundSet":0,"visualCardBacksSet":0,"visualCardFacesSet":1,"orientationType":1,)"
    R"("data1":"","data2":"","scoreComulativeVegasOne":0,"scoreComulativeVegasThree":0,"countDeckTurn":0,)"
    R"("moves":"","topScore":"","gamesPlayed":"","gamesWon":"","winRate":"","shortestTime":"",)"
    R"("currentWinningStreak":"","currentLosingStreak":"","maxWinningStreak":"","danceCurrentCounter":0,)"
    R"("isWinnableIndicatorSet":true}})";

// Adds start-up helpers and ready-made setting values to the shared records fixture. The helpers
// work on the fixture's folder and on four backgrounds, which makes 0 to 3 the valid background
// numbers in these tests.
class SettingsStoreTest : public RecordsTest {
protected:
    // Building the initializer is kept apart from running it, so a test can call a single step,
    // such as EnsureCalendarStart, without the others.
    StartupInitializer Startup(std::string device = "0123456789ABCDEF") {
        return StartupInitializer(std::move(device), FourBackgrounds(), folder_);
    }
    // Runs the start-up steps in order: settings first, then the player name and the calendar
    // start. The initializer is gone when this returns, so tests look at the results through
    // Settings() and PlayerPrefs.
    void RunStartup(std::string device = "0123456789ABCDEF") {
        StartupInitializer init = Startup(std::move(device));
        init.LoadSettings();
        init.EnsurePlayerName();
        init.EnsureCalendarStart();
    }
    // Every stored setting away from its default.
    static void ChangeEveryStoredSetting(GameSettings& s) {
        // Each value differs from the one in kFirstStartRecord. A field that is not saved or not
        // loaded then comes back as its default and fails the check, where an equal value would
        // pass by luck.
        s.isSoundSet = false;
        s.isStandardSet = false;
        s.isVegasSet = true;
        s.isCumulativeVegasSet = true;
        s.isOneCardSet = true;
        s.isAutoTapMoveSet = false;
        s.isAutoHintSet = false;
        s.isHandSet = true;
        s.isScoreSet = false;
        s.isMoveTimeSet = false;
        s.isEffectSet = false;
        s.isAutoCompleteSet = false;
        s.isCongratsScreenSet = false;
        // The highest number valid with four backgrounds; 4 would be loaded as 0 and break the
        // round trip.
        s.visualPlayBackgroundSet = 3;
        s.visualCardBacksSet = 4;
        s.visualCardFacesSet = 2;
        s.orientationType = OrientationType::LandSpace;
        // The two entries are stored as the separate members data1 and data2, in this order.
        s.calendarData = {"deck line", "solution line"};
        // A negative score also checks that the sign survives storing.
        s.scoreComulativeVegasOne = -52;
        s.scoreComulativeVegasThree = 35;
        s.countDeckTurn = 2;
        s.danceCurrentCounter = 7;
        s.isWinnableIndicatorSet = false;
    }
    // A stored record with a few members changed from a first start's.
    static std::string RecordWith(const std::string& from, const std::string& to) {
        // Works on a copy and replaces the first match only, so the fragment passed in should name
        // the member together with its value.
        std::string text = kFirstStartRecord;
        const size_t at = text.find(from);
        // EXPECT is used because ASSERT cannot be used in a function that returns a value. If the
        // fragment is missing, the replace below throws std::out_of_range, so no unchanged record
        // is handed on.
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    }
};

TEST_F(SettingsStoreTest, FirstStartWithNoKeysGivesDrawThreeStandardSoundOnAndStartsOneMonthBack) {
    RunStartup();
    const GameSettings& s = Settings();
    EXPECT_FALSE(s.isOneCardSet);
    EXPECT_TRUE(s.isStandardSet);
    EXPECT_FALSE(s.isVegasSet);
    EXPECT_FALSE(s.isCumulativeVegasSet);
    EXPECT_TRUE(s.isSoundSet);
    EXPECT_EQ(s.visualCardFacesSet, 1);
    EXPECT_EQ(s.deviceUniqueIdentifier, "0123456789ABCDEF");
    // The name is "ID" followed by the first ten of the sixteen characters of the device id.
    EXPECT_EQ(s.playerName, "ID0123456789");
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "ID0123456789");
    // The 31st of March 2024 lands on the last day of February, a leap year.
    EXPECT_EQ(PlayerPrefs::GetString("StartCallendarDate"), "2024:2:29");
    // The settings hold the same date as three separate numbers, which must agree with the stored
    // text.
    EXPECT_EQ((CalendarDate{s.startYear, s.startMonth, s.startDay}), (CalendarDate{2024, 2, 29}));
    // ASSERT stops the test here, since the next line reads through the optional.
    ASSERT_TRUE(s.adLockData.has_value());
    EXPECT_EQ(s.adLockData->backGroundLockData.size(), 4u);
    EXPECT_FALSE(PlayerPrefs::HasKey("Setting")) << "loading alone saves nothing";
    EXPECT_FALSE(PlayerPrefs::HasKey("ADLockData"));

    // The name and the calendar start are already in the store after a start-up, while the
    // settings record appears only with this call.
    PrefsStore::Save();
    EXPECT_EQ(PlayerPrefs::GetString("Setting"), kFirstStartRecord);
    std::cout << "Setting = " << PlayerPrefs::GetString("Setting") << "\n";
}

TEST_F(SettingsStoreTest, CalendarStartIsOneMonthBackHeldToTheLengthOfThatMonth) {
    struct Case {
        CalendarDate today;
        const char* stored;
    };
    // The day is kept unless the earlier month is too short for it: 31 May gives 30 April, while 9
    // July gives 9 June. January goes back to December of the year before. The year 2100 has no 29
    // February but 2000 has, which checks the century rule of leap years. Months and days are
    // stored without leading zeros.
    const Case cases[] = {
        {{2024, 3, 31}, "2024:2:29"}, {{2023, 3, 31}, "2023:2:28"},   {{2100, 3, 30}, "2100:2:28"},
        {{2000, 3, 29}, "2000:2:29"}, {{2024, 1, 15}, "2023:12:15"},  {{2025, 1, 31}, "2024:12:31"},
        {{2024, 5, 31}, "2024:4:30"}, {{2024, 12, 31}, "2024:11:30"}, {{2024, 7, 9}, "2024:6:9"},
        {{2024, 10, 1}, "2024:9:1"},
    };
    for (const Case& c : cases) {
        // A stored start would be kept as it is, so without this the second case would still see
        // the date of the first.
        PlayerPrefs::DeleteAll();
        SetToday(c.today);
        Startup().EnsureCalendarStart();
        EXPECT_EQ(PlayerPrefs::GetString("StartCallendarDate"), c.stored) << c.today.ToStoredText();
        // The three numbers are put together again to show that they form a real date and give the
        // same text as the store.
        const CalendarDate start{Settings().startYear, Settings().startMonth, Settings().startDay};
        EXPECT_TRUE(start.IsValid()) << start.ToStoredText();
        EXPECT_EQ(start.ToStoredText(), c.stored);
    }
}

TEST_F(SettingsStoreTest, StoredNameAndCalendarStartAreKeptAndAShortDeviceIdIsUsedWhole) {
    // Stored before the start-up, so the date is taken from here and not worked out from today.
    PlayerPrefs::SetString("StartCallendarDate", "2020:5:7");
    RunStartup("abc");
    // "abc" has fewer than ten characters, so all of it goes into the name.
    EXPECT_EQ(Settings().playerName, "IDabc");
    EXPECT_EQ((CalendarDate{Settings().startYear, Settings().startMonth, Settings().startDay}),
              (CalendarDate{2020, 5, 7}));

    Restart();
    // A new day and a new device id would give 2025:7:20 and another name if either were worked
    // out again. Both must stay as the first run stored them.
    SetToday({2025, 8, 20});
    RunStartup("ZZZZZZZZZZZZZZ");
    EXPECT_EQ(Settings().playerName, "IDabc");
    EXPECT_EQ(PlayerPrefs::GetString("StartCallendarDate"), "2020:5:7");
}

TEST_F(SettingsStoreTest, UnreadableCalendarStartIsLoggedAndReplaced) {
    struct Case {
        const char* stored;
        const char* after;   // what the store holds afterwards
        CalendarDate start;  // what the settings take
        bool logged;
    };
    // Today is 31 March 2024 here, so a replaced start becomes 2024:2:29. An empty text counts as
    // unreadable and is logged, unlike a missing key in its meaning for the store. In the last
    // case only the settings get the corrected day: the store keeps 2023:2:31 and nothing is
    // logged.
    const Case cases[] = {
        {"garbage", "2024:2:29", {2024, 2, 29}, true},
        {"2024:13:1", "2024:2:29", {2024, 2, 29}, true},
        {"2024:2", "2024:2:29", {2024, 2, 29}, true},
        {"", "2024:2:29", {2024, 2, 29}, true},
        // Written by an older build that did not hold the day to the month: read as the last day.
        {"2023:2:31", "2023:2:31", {2023, 2, 28}, false},
    };
    // Captured lines are still counted while the log is quiet. The loop uses EXPECT and not
    // ASSERT, so a failed case still reaches the line that turns the log back on.
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        PlayerPrefs::SetString("StartCallendarDate", c.stored);
        // Made anew for each case, so the count covers that case alone.
        Log::Capture log;
        Startup().EnsureCalendarStart();
        EXPECT_EQ(log.Count("StartCallendarDate"), c.logged ? 1 : 0) << c.stored;
        EXPECT_EQ(PlayerPrefs::GetString("StartCallendarDate"), c.after) << c.stored;
        EXPECT_EQ((CalendarDate{Settings().startYear, Settings().startMonth, Settings().startDay}), c.start)
            << c.stored;
    }
    Log::SetQuiet(false);
}

TEST_F(SettingsStoreTest, StoredSettingsSurviveARestartButTheStoredDealIsDropped) {
    RunStartup();
    GameSettings& s = Settings();
    ChangeEveryStoredSetting(s);
    PrefsStore::Save();
    const std::string saved = PlayerPrefs::GetString("Setting");
    // The member is stored as isComulativeVegasSet although the field is called
    // isCumulativeVegasSet. Correcting the stored spelling would stop existing records from giving
    // this setting back.
    EXPECT_NE(saved.find(R"("isComulativeVegasSet":true)"), std::string::npos);
    EXPECT_NE(saved.find(R"("data1":"deck line","data2":"solution line")"), std::string::npos);

    Restart();
    // Loading alone copies the stored deal ...
    PrefsStore::Load(FourBackgrounds());
    EXPECT_EQ(Settings().calendarData[0], "deck line");
    EXPECT_EQ(Settings().calendarData[1], "solution line");
    // ... but a start-up drops it, so the first game of a run is a new deal.
    RunStartup();
    // Taken anew after the restart instead of using the earlier reference s, which belongs to the
    // run before.
    const GameSettings& r = Settings();
    EXPECT_EQ(r.calendarData[0], "");
    EXPECT_EQ(r.calendarData[1], "");
    EXPECT_FALSE(r.isSoundSet);
    EXPECT_FALSE(r.isStandardSet);
    EXPECT_TRUE(r.isVegasSet);
    EXPECT_TRUE(r.isCumulativeVegasSet);
    EXPECT_TRUE(r.isOneCardSet);
    EXPECT_FALSE(r.isAutoTapMoveSet);
    EXPECT_FALSE(r.isAutoHintSet);
    EXPECT_TRUE(r.isHandSet);
    EXPECT_FALSE(r.isScoreSet);
    EXPECT_FALSE(r.isMoveTimeSet);
    EXPECT_FALSE(r.isEffectSet);
    EXPECT_FALSE(r.isAutoCompleteSet);
    EXPECT_FALSE(r.isCongratsScreenSet);
    EXPECT_EQ(r.visualPlayBackgroundSet, 3);
    EXPECT_EQ(r.visualCardBacksSet, 4);
    EXPECT_EQ(r.visualCardFacesSet, 2);
    EXPECT_EQ(r.orientationType, OrientationType::LandSpace);
    EXPECT_EQ(r.scoreComulativeVegasOne, -52);
    EXPECT_EQ(r.scoreComulativeVegasThree, 35);
    EXPECT_EQ(r.countDeckTurn, 2);
    EXPECT_EQ(r.danceCurrentCounter, 7);
    EXPECT_FALSE(r.isWinnableIndicatorSet);
    // Saving the same settings writes the same text again.
    Settings().calendarData = {"deck line", "solution line"};
    PrefsStore::Save();
    EXPECT_EQ(PlayerPrefs::GetString("Setting"), saved);
}

TEST_F(SettingsStoreTest, EveryStoredFieldIsWrittenUnderItsNameInTheStoredOrderAndNothingElseIs) {
    GameSettings& s = Settings();
    ChangeEveryStoredSetting(s);
    // The quotes check escaping: they must appear as \" in the record and come back as plain
    // quotes after loading.
    s.calendarData = {"deck \"line\"", "solution line"};
    // Run-time and designer fields, none of which belongs in the stored record.
    s.randomDeal = true;
    s.isSolutionMode = true;
    s.playerName = "IDplayer";
    s.isCalendarGame = true;
    s.calendarGameDay = 5;
    s.danceTotalCounter = 99;
    PrefsStore::Save();
    // The members from moves to maxWinningStreak are written as empty strings. They still have to
    // be there, because the whole text is compared, order included.
    const std::string expected =
        R"({"settings":{"isSoundSet":false,"isStandardSet":false,"isVegasSet":true,"isComulativeVegasSet":true,)"
        R"("isOneCardSet":true,"isAutoTapMoveSet":false,"isAutoHintSet":false,"isHandSet":true,"isScoreSet":false,)"
        R"("isMoveTimeSet":false,"isEffectSet":false,"isAutoCompleteSet":false,"isCongratsScreenSet":false,)"
        R"("visualPlayBackgroundSet":3,"visualCardBacksSet":4,"visualCardFacesSet":2,"orientationType":2,)"
        R"("data1":"deck \"line\"","data2":"solution line","scoreComulativeVegasOne":-52,)"
        R"("scoreComulativeVegasThree":35,"countDeckTurn":2,)"
        R"("moves":"","topScore":"","gamesPlayed":"","gamesWon":"","winRate":"","shortestTime":"",)"
        R"("currentWinningStreak":"","currentLosingStreak":"","maxWinningStreak":"","danceCurrentCounter":7,)"
        R"("isWinnableIndicatorSet":false}})";
    EXPECT_EQ(PlayerPrefs::GetString("Setting"), expected);

    // Read into the asset's values of a new run, every stored field comes back and is written alike.
    PlayerPrefs::Save();
    Restart();
    PrefsStore::Load(FourBackgrounds());
    EXPECT_EQ(Settings().calendarData[0], "deck \"line\"");
    EXPECT_FALSE(Settings().randomDeal);
    // The 99 set above was not stored, so the new run shows the asset's own 31.
    EXPECT_EQ(Settings().danceTotalCounter, 31);
    // SettingsRecordText gives the record for the current settings, so the round trip is checked
    // without a second Save.
    EXPECT_EQ(PrefsStore::SettingsRecordText(), expected);
}

TEST_F(SettingsStoreTest, OutOfRangeBackgroundFallsBackToZeroAndUnknownOrientationIsIgnored) {
    // Each case swaps one member of the first-start record and names both results, so a bad value
    // in one field is also seen to leave the other alone.
    struct Case {
        std::string from, to;
        OrientationType before;  // the asset's value before loading
        int background;
        OrientationType orientation;
    };
    const std::string bg = R"("visualPlayBackgroundSet":0)";
    const std::string ot = R"("orientationType":1)";
    // Of four backgrounds, 3 is the last valid number; 4 and -1 both become 0. Orientation works
    // differently: 0, 1 and 2 are Auto, Portrait and LandSpace, while 3 and -1 leave the value
    // held before loading. The background rows expect Portrait because their record still holds 1.
    const Case cases[] = {
        {bg, R"("visualPlayBackgroundSet":3)", OrientationType::Auto, 3, OrientationType::Portrait},
        {bg, R"("visualPlayBackgroundSet":4)", OrientationType::Auto, 0, OrientationType::Portrait},
        {bg, R"("visualPlayBackgroundSet":-1)", OrientationType::Auto, 0, OrientationType::Portrait},
        {ot, R"("orientationType":0)", OrientationType::LandSpace, 0, OrientationType::Auto},
        {ot, R"("orientationType":2)", OrientationType::Auto, 0, OrientationType::LandSpace},
        {ot, R"("orientationType":3)", OrientationType::LandSpace, 0, OrientationType::LandSpace},
        {ot, R"("orientationType":-1)", OrientationType::Auto, 0, OrientationType::Auto},
    };
    for (const Case& c : cases) {
        Settings().orientationType = c.before;
        // Neither the fallback 0 nor the 3 of the first case, so a load that leaves the field
        // alone fails the check.
        Settings().visualPlayBackgroundSet = 2;
        PlayerPrefs::SetString("Setting", RecordWith(c.from, c.to));
        PrefsStore::Load(FourBackgrounds());
        EXPECT_EQ(Settings().visualPlayBackgroundSet, c.background) << c.to;
        EXPECT_EQ(Settings().orientationType, c.orientation) << c.to;
    }
}

TEST_F(SettingsStoreTest, ARecordFromBeforeTheWinnableIndicatorLoadsWithItOn) {
    // Switched off first, so the true expected below can only come from loading.
    Settings().isWinnableIndicatorSet = false;
    // An older record simply lacks the member.
    PlayerPrefs::SetString("Setting", RecordWith(R"(,"isWinnableIndicatorSet":true)", ""));
    PrefsStore::Load(FourBackgrounds());
    EXPECT_TRUE(Settings().isWinnableIndicatorSet);
    EXPECT_TRUE(Settings().isSoundSet) << "the rest of the older record still reads";
}

TEST_F(SettingsStoreTest, DefaultsKeepTheAssetsAutoCompleteOrientationAndDeckTurns) {
    // Each field gets a value unlike the one in kFirstStartRecord. With no stored record, the
    // first three keep what the asset holds, while isOneCardSet goes back to false and
    // visualCardFacesSet to 1.
    Settings().isAutoCompleteSet = false;
    Settings().orientationType = OrientationType::Auto;
    Settings().countDeckTurn = 1;
    Settings().isOneCardSet = true;
    Settings().visualCardFacesSet = 3;
    PrefsStore::Load(FourBackgrounds());
    EXPECT_FALSE(Settings().isAutoCompleteSet);
    EXPECT_EQ(Settings().orientationType, OrientationType::Auto);
    EXPECT_EQ(Settings().countDeckTurn, 1);
    EXPECT_FALSE(Settings().isOneCardSet);
    EXPECT_EQ(Settings().visualCardFacesSet, 1);
}

TEST_F(SettingsStoreTest, UnreadableSettingsRecordGivesTheDefaultsWithOneLogLine) {
    // Covers empty and cut-off text, JSON that is not an object, a misnamed or mistyped "settings"
    // member, and single members of the wrong type. One mistyped member is enough to refuse the
    // whole record, even when its text looks like the right value, as "0" does for a number.
    const std::string bad[] = {
        "",
        "{",
        "[]",
        "null",
        R"({"setting":{}})",
        R"({"settings":5})",
        RecordWith(R"("isSoundSet":true)", R"("isSoundSet":"yes")"),
        RecordWith(R"("visualCardBacksSet":0)", R"("visualCardBacksSet":"0")"),
    };
    Log::SetQuiet(true);
    for (const std::string& text : bad) {
        // Both fields start away from their defaults, so a load that gives up without setting them
        // would be noticed.
        Settings().isSoundSet = false;
        Settings().visualCardFacesSet = 4;
        PlayerPrefs::SetString("Setting", text);
        Log::Capture log;
        Startup().LoadSettings();
        // The key is searched for with its quotes, so the log line has to name it in that form.
        EXPECT_EQ(log.Count("\"Setting\""), 1) << text;
        EXPECT_TRUE(Settings().isSoundSet) << text;
        EXPECT_EQ(Settings().visualCardFacesSet, 1) << text;
        // ParseSettings reports an unreadable record with an empty optional; putting the defaults
        // in place is left to the loading step.
        EXPECT_FALSE(PrefsStore::ParseSettings(text).has_value()) << text;
    }
    Log::SetQuiet(false);
}

TEST_F(SettingsStoreTest, ClickCardAndMatchDataReadWhatWasWrittenAndEmptyWhenMissing) {
    // A missing key and a stored empty text both read as "". The HasKey check further down is what
    // tells them apart.
    EXPECT_EQ(PrefsStore::LoadClickCard(), "");
    EXPECT_EQ(PrefsStore::LoadMatchData(), "");
    PrefsStore::SaveClickCard(R"({"private_ad":[]})");
    PrefsStore::SaveMatchData("");
    // Saved before the restart, so the values below have to come back from the store.
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("ClickCard"), R"({"private_ad":[]})");
    EXPECT_EQ(PrefsStore::LoadClickCard(), R"({"private_ad":[]})");
    EXPECT_TRUE(PlayerPrefs::HasKey("DataInMatch"));
    EXPECT_EQ(PrefsStore::LoadMatchData(), "");
}

TEST_F(SettingsStoreTest, ResetAllForgetsKeysAndDataFilesButNotTheStoreAndSetsItsOptions) {
    RunStartup();
    PrefsStore::Save();
    // A key outside the settings record, to show that the reset clears more than what
    // PrefsStore::Save wrote.
    PlayerPrefs::SetString("StatsGame", "{}");
    PlayerPrefs::Save();
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the reset runs.
    std::ofstream(folder_ / "saved.json") << "x";
    std::ofstream(folder_ / "noextension") << "x";

    // A device id other than that of the first start-up, so the name found after the reset shows
    // that it was made again and not kept.
    StartupInitializer init = Startup("fedcba9876543210");
    init.LoadSettings();
    init.ResetAll();

    EXPECT_FALSE(std::filesystem::exists(folder_ / "saved.json"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "noextension")) << "only names with a dot match *.*";
    EXPECT_TRUE(std::filesystem::exists(StorePath()));
    EXPECT_FALSE(PlayerPrefs::HasKey("Setting"));
    EXPECT_FALSE(PlayerPrefs::HasKey("StatsGame"));
    EXPECT_FALSE(PlayerPrefs::HasKey("StartCallendarDate"));
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "IDfedcba9876");
    const GameSettings& s = Settings();
    // A reset does not lead back to the first-start values: one-card and hand are switched on, and
    // the calendar starts on 1 November 2019 in the settings, although no StartCallendarDate key
    // is stored.
    EXPECT_TRUE(s.isOneCardSet);
    EXPECT_TRUE(s.isHandSet);
    EXPECT_EQ((CalendarDate{s.startYear, s.startMonth, s.startDay}), (CalendarDate{2019, 11, 1}));

    // The store still works after the reset, and holds what is written next.
    PrefsStore::Save();
    Restart();
    // The first start gives false here, so finding true shows that the options set by the reset
    // were saved.
    EXPECT_NE(PlayerPrefs::GetString("Setting").find(R"("isOneCardSet":true)"), std::string::npos);
}

TEST_F(SettingsStoreTest, MissingAssetRaisesAssetCantFound) {
    platform::Resources::Unregister("GameSettings");
    // Without this an instance loaded earlier could be returned, and the missing asset would not
    // be noticed.
    GameSettings::ResetInstance();
    try {
        GameSettings::Instance();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // Compares the characters of the message, where EXPECT_EQ on two C strings would compare
        // pointers.
        EXPECT_STREQ(e.what(), "Asset can't found");
    }
}

}  // namespace
