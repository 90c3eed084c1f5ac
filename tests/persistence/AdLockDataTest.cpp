/*
 * Checks how the ad-unlock record moves between memory and the "ADLockData" key: PrefsStore::Load
 * builds Settings().adLockData from the stored JSON and the current backgrounds, and
 * SaveAdLockData writes it back as text. The tests pin down that watched-ad progress comes from
 * storage, while needADCount and spId come from the defaults. Loading leaves the stored text
 * alone, so progress must be saved before a restart to be found again. The list from
 * FourBackgrounds() has the defaults (needADCount, spId) of (0,0), (0,0), (3,1) and (5,0).
 */
#include <gtest/gtest.h>

#include "RecordsFixture.h"
#include "persistence/PrefsStore.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "table/ImageSettings.h"

using platform::Log;
using platform::PlayerPrefs;

namespace {

using AdLockDataTest = RecordsTest;

// Keeps list order and length, so comparing the result with an expected vector also catches a
// missing or extra background.
std::vector<int> Progress(const ADLockData& data) {
    std::vector<int> played;
    for (const auto& entry : data.backGroundLockData) {
        played.push_back(entry.playADCount);
    }
    return played;
}

TEST_F(AdLockDataTest, FreshRecordTakesTheDefaultsAndIsStoredInItsExactForm) {
    PrefsStore::Load(FourBackgrounds());
    ASSERT_TRUE(Settings().adLockData.has_value());
    const ADLockData& data = *Settings().adLockData;
    ASSERT_EQ(data.backGroundLockData.size(), 4u);
    EXPECT_FALSE(data.backGroundLockData[0].IsLock());
    EXPECT_TRUE(data.backGroundLockData[2].IsLock());
    EXPECT_TRUE(data.backGroundLockData[2].IsSp());
    // SpIndex() is zero-based while spId counts from 1: spId 1 gives index 0, and spId 0 means no
    // overlay, as the last entry shows.
    EXPECT_EQ(data.backGroundLockData[2].SpIndex(), 0);
    EXPECT_FALSE(data.backGroundLockData[3].IsSp());

    PrefsStore::SaveAdLockData();
    EXPECT_EQ(PlayerPrefs::GetString("ADLockData"),
              R"({"backGroundLockData":[{"playADCount":0,"needADCount":0,"spId":0},)"
              R"({"playADCount":0,"needADCount":0,"spId":0},{"playADCount":0,"needADCount":3,"spId":1},)"
              R"({"playADCount":0,"needADCount":5,"spId":0}]})");
}

TEST_F(AdLockDataTest, BackgroundsWithoutDefaultsStartFree) {
    // Read from the image settings as the start-up passes them: three backgrounds, defaults for one.
    ImageSettings images;
    images.background.resize(3);
    // The one pair is (needADCount, spId) for the first background; the two without a pair must
    // come out as 0 and 0.
    images.backGroundDefaultLockData = {{2, 1}};
    const ADLockData data = PrefsStore::ResetAdLockData(PlayBackgrounds::Of(images));
    ASSERT_EQ(data.backGroundLockData.size(), 3u);
    EXPECT_EQ(data.backGroundLockData[0].needADCount, 2);
    EXPECT_EQ(data.backGroundLockData[1].needADCount, 0);
    EXPECT_EQ(data.backGroundLockData[2].spId, 0);
}

TEST_F(AdLockDataTest, StoredProgressIsFittedToTheCurrentBackgrounds) {
    struct Case {
        const char* name;
        std::string stored;
        std::vector<int> progress;
    };
    // Progress is matched by position. Three stored entries give 4, 1, 2 and the fourth background
    // starts at 0; of five stored entries the last, with 7, is cut off. The "longer" case also
    // shows that an entry may lack needADCount and spId.
    const Case cases[] = {
        // Same count: the progress stays, the stored counts and overlays are replaced by the defaults.
        {"same count",
         R"({"backGroundLockData":[{"playADCount":1,"needADCount":9,"spId":4},{"playADCount":0,"needADCount":9,"spId":4},)"
         R"({"playADCount":2,"needADCount":9,"spId":4},{"playADCount":6,"needADCount":9,"spId":4}]})",
         {1, 0, 2, 6}},
        // An older, shorter list keeps the progress of the backgrounds it knows.
        {"older and shorter",
         R"({"backGroundLockData":[{"playADCount":4,"needADCount":0,"spId":0},{"playADCount":1,"needADCount":0,"spId":0},)"
         R"({"playADCount":2,"needADCount":3,"spId":1}]})",
         {4, 1, 2, 0}},
        {"longer",
         R"({"backGroundLockData":[{"playADCount":1},{"playADCount":1},{"playADCount":3},{"playADCount":2},{"playADCount":7}]})",
         {1, 1, 3, 2}},
        {"empty list", R"({"backGroundLockData":[]})", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString("ADLockData", c.stored);
        // Without this the record from the previous case would still be in memory and could
        // satisfy the checks.
        Settings().adLockData.reset();
        PrefsStore::Load(FourBackgrounds());
        ASSERT_TRUE(Settings().adLockData.has_value()) << c.name;
        const ADLockData& data = *Settings().adLockData;
        EXPECT_EQ(Progress(data), c.progress) << c.name;
        const std::vector<std::pair<int, int>> defaults = {{0, 0}, {0, 0}, {3, 1}, {5, 0}};
        for (size_t i = 0; i < data.backGroundLockData.size(); ++i) {
            EXPECT_EQ(data.backGroundLockData[i].needADCount, defaults[i].first) << c.name << " " << i;
            EXPECT_EQ(data.backGroundLockData[i].spId, defaults[i].second) << c.name << " " << i;
        }
        EXPECT_EQ(PlayerPrefs::GetString("ADLockData"), c.stored) << "loading saves nothing";
    }
}

TEST_F(AdLockDataTest, UnreadableRecordGivesAFreshOneWithOneLogLine) {
    const char* bad[] = {"", "{", "[]", R"({"backGroundLockData":5})",
                         R"({"backGroundLockData":[{"playADCount":"x"}]})"};
    Log::SetQuiet(true);
    for (const char* text : bad) {
        PlayerPrefs::SetString("ADLockData", text);
        // A new capture for each text starts its count at zero, so the expected single line
        // belongs to this load alone.
        Log::Capture log;
        PrefsStore::Load(FourBackgrounds());
        EXPECT_EQ(log.Count("\"ADLockData\""), 1) << text;
        ASSERT_TRUE(Settings().adLockData.has_value()) << text;
        EXPECT_EQ(Progress(*Settings().adLockData), (std::vector<int>{0, 0, 0, 0})) << text;
    }
    Log::SetQuiet(false);
}

TEST_F(AdLockDataTest, ThreeWatchedAdsUnlockABackgroundAndTheUnlockSurvivesARestart) {
    PrefsStore::Load(FourBackgrounds());
    // A reference into the live record, so AddPlayedAD() changes exactly what SaveAdLockData()
    // writes. It is not used after Restart(); the later checks go through Settings() again.
    ADBackGroundData& entry = Settings().adLockData->backGroundLockData[2];
    for (int watched = 0; watched < 3; ++watched) {
        // Checked before the ad is counted: with 0, 1 and 2 of 3 ads watched the background is
        // still locked, and the third frees it.
        EXPECT_TRUE(entry.IsLock()) << watched;
        entry.AddPlayedAD();
        PrefsStore::SaveAdLockData();
    }
    EXPECT_FALSE(entry.IsLock());

    Restart();
    PrefsStore::Load(FourBackgrounds());
    EXPECT_FALSE(Settings().adLockData->backGroundLockData[2].IsLock());
    EXPECT_TRUE(Settings().adLockData->backGroundLockData[3].IsLock());
}

TEST_F(AdLockDataTest, SavingWithoutARecordWritesNothing) {
    Settings().adLockData.reset();
    PrefsStore::SaveAdLockData();
    EXPECT_FALSE(PlayerPrefs::HasKey("ADLockData"));
}

}  // namespace
