// The notice that progress cannot be saved, on the real "Stage" scene over a real store whose disk fills
// while the game runs (a file-size limit: see FileSizeLimit.h).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "FileSizeLimit.h"
#include "ScreenRects.h"
#include "StageFixture.h"
#include "content/stage/StageSceneLayout.h"
#include "control/StageManager.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/TestHarness.h"
#include "platform/Text.h"
#include "screens/SaveNotice.h"

namespace {

platform::GameObject* ShownNotice() {
    return platform::GameObject::FindGlobal(SaveNotice::NoticeName);
}

class SaveNoticeTest : public StageTest {};

TEST_F(SaveNoticeTest, ADiskThatFillsInPlayShowsTheNoticeOverPlayThatGoesOnAndSpaceBackSavesAndHidesIt) {
    StartApp();
    TapStock();
    harness->Step(2);
    EXPECT_EQ(ShownNotice(), nullptr);
    platform::Log::Capture log;
    FileSizeLimit full;
    const int stock = StockCount();
    TapStock();
    harness->Step(2);
    platform::GameObject* notice = ShownNotice();
    ASSERT_NE(notice, nullptr) << "no notice while progress is not saved";
    auto* text = notice->GetComponentInChildren<platform::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), SaveNotice::NoticeText);
    // Small, on the screen, and it takes no presses.
    platform::Vector2 corners[4];
    notice->Transform().GetWorldCorners(corners);
    const float screenWidth = static_cast<float>(platform::Screen::Width());
    const float screenHeight = static_cast<float>(platform::Screen::Height());
    for (const platform::Vector2& corner : corners) {
        EXPECT_GE(corner.x, 0);
        EXPECT_GE(corner.y, 0);
        EXPECT_LE(corner.x, screenWidth);
        EXPECT_LE(corner.y, screenHeight);
    }
    const float area = std::abs((corners[2].x - corners[0].x) * (corners[2].y - corners[0].y));
    EXPECT_GT(area, 0);
    EXPECT_LT(area, 0.05f * screenWidth * screenHeight);
    for (auto* graphic : notice->GetComponentsInChildren<platform::Graphic>(true)) {
        EXPECT_FALSE(graphic->RaycastTarget()) << graphic->Owner().Name();
    }
    // Play goes on from what was read and written.
    for (int i = 0; i < 3; ++i) {
        TapStock();
    }
    EXPECT_NE(StockCount(), stock);
    const std::vector<CardInfo> played = ViewCards();
    EXPECT_TRUE(Differences().empty());
    harness->Step(120);
    EXPECT_EQ(log.Count("progress cannot be saved"), 1);

    full.SpaceReturns();
    // Only a guard: the store tries again about once a second of the wall clock.
    EXPECT_TRUE(harness->StepUntil([] { return ShownNotice() == nullptr; }, 20000));
    EXPECT_TRUE(platform::PlayerPrefs::CanSave());
    EXPECT_EQ(log.Count("progress is saved again"), 1);

    // What was played while the disk was full is the game the next start restores.
    RestartApp();
    EXPECT_EQ(ShownNotice(), nullptr);
    EXPECT_TRUE(Differences().empty());
    EXPECT_EQ(ViewCards(), played);
}

// On its side the device keeps the notice the size it has upright, where the screen's 720 pixels across
// span the HUD's 1080 units; the screen's longer side does not stretch it.
TEST_F(SaveNoticeTest, OnItsSideTheNoticeIsNoLargerThanUpright) {
    const char* shots = std::getenv("SAVE_NOTICE_SHOTS");
    render = shots != nullptr;
    width = 1280;
    height = 720;
    StartApp();
    FileSizeLimit full;
    TapStock();
    harness->Step(2);
    platform::GameObject* notice = ShownNotice();
    ASSERT_NE(notice, nullptr);
    const platform::Rect rect = screen_rects::WorldRect(notice->Transform());
    const float upright = 720 / hud_layout::ReferenceResolution.x;
    EXPECT_LE(rect.width, hud_layout::SaveNoticeSize.x * upright + 0.5f) << screen_rects::Describe(rect);
    EXPECT_LE(rect.height, hud_layout::SaveNoticeSize.y * upright + 0.5f) << screen_rects::Describe(rect);
    EXPECT_TRUE(screen_rects::Inside(rect, platform::Rect{0, 0, 1280, 720})) << screen_rects::Describe(rect);
    // The full disk would refuse the picture too; the notice stays until the store's next try.
    full.SpaceReturns();
    if (shots != nullptr) {
        EXPECT_TRUE(harness->Screenshot(std::filesystem::path(shots) / "save_notice_1280x720.png"));
    }
}

}  // namespace
