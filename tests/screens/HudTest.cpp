#include <gtest/gtest.h>

#include "StageFixture.h"
#include "orientation/DeviceOrientationHandler.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "screens/HUDController.h"
#include "screens/HUDStatusBar.h"
#include "screens/PopUpButton.h"
#include "screens/StageWindows.h"

namespace {

TEST(HudTextTest, TheClockShowsWholeMinutesAndSecondsUnwrapped) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (Case c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{307, "05:07"}, Case{3725, "62:05"}}) {
        EXPECT_EQ(HUDController::FormatClock(c.seconds), c.text);
    }
}

// The scene's windows, with the full-screen ads counted instead of shown.
class CountingWindows : public StageWindows {
public:
    int interstitials = 0;
    int rewarded = 0;
    void ShowInterstitial() override { ++interstitials; }
    void ShowRewardedWithoutReward() override { ++rewarded; }
};

class HudTest : public StageTest {
protected:
    CountingWindows* counted = nullptr;
    // The HUD opens its ads through these windows from then on.
    void CountAds() {
        auto* real = platform::GameObject::FindGlobal("PopUpWindow")->GetComponent<StageWindows>();
        counted = real->Owner().AddComponent<CountingWindows>();
        counted->popUps = real->popUps;
        counted->ads = real->ads;
        Hud().windows = counted;
    }
    HUDController& Hud() { return *HUDController::existing(); }
};

TEST_F(HudTest, StatusBarsShowTheScoreMovesAndTime) {
    StartApp();
    Hud().SetScore(-52);
    Hud().SetMove(7);
    Hud().SetTime(307);
    StatusBar& bar = *Hud().statusBars.front();
    EXPECT_EQ(bar.scoreText->GetText(), "Score:-52");
    EXPECT_EQ(bar.moveText->GetText(), "Moves:7");
    EXPECT_EQ(bar.timeText->GetText(), "Time:05:07");
    Hud().ResetStatusBars();
    EXPECT_EQ(bar.timeText->GetText(), "Time:00:00");
    EXPECT_EQ(bar.GetScore(), 0);
}

TEST_F(HudTest, TheMenuTogglesAndAnUndoClosesIt) {
    StartApp();
    Press("NewButton");
    ASSERT_TRUE(Hud().popUpWindow->isOpened());
    EXPECT_EQ(Hud().popUpWindow->popUpButtons[1]->label->GetText(), "Random Shuffle");
    Press("NewButton");
    EXPECT_FALSE(Hud().popUpWindow->isOpened());
    Press("NewButton");
    Press("UndoButton");
    EXPECT_FALSE(Hud().popUpWindow->isOpened());
    EXPECT_FALSE(Hud().isMenuOpen);
}

TEST_F(HudTest, ARowWithoutAnActionIsGreyAndOnlyHidesTheMenu) {
    StartApp();
    Hud().popUpWindow->show(std::vector<ActionItem>{ActionItem("Nothing")});
    PopUpButton& row = *Hud().popUpWindow->popUpButtons[0];
    EXPECT_FLOAT_EQ(row.label->GetColor().r, 0.5f);
    harness->Step(2);
    Press("MenuRow0");
    EXPECT_FALSE(Hud().popUpWindow->isOpened());
}

TEST_F(HudTest, AdvertisementsFollowTheCountsOfPresses) {
    StartApp();
    CountAds();
    for (int i = 0; i < 6; ++i) {
        Press("UndoButton");
    }
    EXPECT_EQ(counted->rewarded, 1) << "the 6th undo";
    for (int i = 0; i < 3; ++i) {
        Hud().OnSolutionPressed();
        Hud().OnExitSolutionPressed();
    }
    EXPECT_EQ(counted->rewarded, 2) << "the 3rd solution press";
    for (int i = 0; i < 4; ++i) {
        Hud().ShowNewGameAd();
    }
    EXPECT_EQ(counted->interstitials, 3);
    EXPECT_EQ(counted->rewarded, 3) << "every 4th new-game choice";
}

TEST_F(HudTest, ALandscapeSettingIsBroughtBackToPortraitWithinASecond) {
    StartApp();
    auto* handler = DeviceOrientationHandler::existing();
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->isVertical);
    int changes = 0;
    handler->OnVerticalOrientationChanged.AddListener([&](bool vertical) {
        ++changes;
        EXPECT_TRUE(vertical);
    });
    Settings().orientationType = OrientationType::LandSpace;
    harness->StepSeconds(1.2);
    EXPECT_EQ(Settings().orientationType, OrientationType::Portrait);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(platform::Screen::Orientation(), platform::ScreenOrientation::Portrait);
}

}  // namespace
