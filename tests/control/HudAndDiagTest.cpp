/*
 * Checks the displays around the table: clock and frame-rate text, the debug comparison of view
 * and logic, and the HUD with its menu, ads and orientation setting. The first tests build their
 * objects by hand and need no stage. Those on HudTest call StartApp first, then drive the HUD by
 * presses or direct calls and read labels and flags back. For the ads, a counting subclass
 * replaces the real windows, so opening one only raises a number.
 */
#include "ControlFixture.h"
#include "content/settings/GameSettingsAsset.h"
#include "control/StageManager.h"
#include "diag/DebugGame.h"
#include "diag/FPSDisplay.h"
#include "logic/DealLibrary.h"
#include "logic/DealParser.h"
#include "logic/GameLogic.h"
#include "logic/TableMirror.h"
#include "orientation/DeviceOrientationHandler.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "screens/HUDController.h"
#include "screens/HUDStatusBar.h"
#include "screens/PopUpButton.h"
#include "screens/StageWindows.h"

namespace {

// Minutes are not carried into hours: 3725 seconds is 62 whole minutes and 5 seconds, so 62:05.
// Both parts are padded to two digits.
TEST(HudTextTest, TheClockShowsWholeMinutesAndSecondsUnwrapped) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (Case c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{307, "05:07"}, Case{3725, "62:05"}}) {
        EXPECT_EQ(HUDController::FormatClock(c.seconds), c.text);
    }
}

TEST(DiagTextTest, TheFrameLabelConvergesOnSixtyFramesASecond) {
    FPSDisplay fps;
    // Each pass closes a tenth of the gap to 1/60 s. After 200 passes 0.9 to the 200th power of it
    // is left, practically nothing, so 16.67 ms is shown rounded to 16.7.
    for (int i = 0; i < 200; ++i) {
        fps.frameTime += (1.0f / 60.0f - fps.frameTime) * 0.1f;
    }
    EXPECT_EQ(FPSDisplay::Format(fps.frameTime), "16.7 ms (60 fps)");
}

TEST(DebugGameTest, ACardTurnedOnlyInTheLogicIsLoggedOnceAndFiftyOneMatch) {
    RegisterGameSettings();
    GameSettings& s = GameSettings::Instance();
    DealLibrary library(platform::Resources::LoadText(s.textAssetOneCard), true);
    auto deal = library.GetDeal(0);
    TableMirror mirror;
    GameLogic logic(DealParser::ParseDeck(deal[0]), DealParser::ParseSolution(deal[1]), &mirror);
    // The mirror plays the view here. Laid out from the same board, it matches all 52 cards at
    // first; turning one card in the logic alone then leaves 51.
    mirror.LayOut(logic.board);
    DebugGame debug;
    debug.viewSource = &mirror;
    debug.logicSource = &logic;
    platform::Log::Capture capture;
    EXPECT_EQ(debug.RunChecks(), 52);
    int hidden = logic.board.Zones[Board::FirstTableauIndex + 6].Cards.front().Id;
    logic.ToggleOpened(hidden);
    EXPECT_EQ(debug.RunChecks(), 51);
    int unequal = 0;
    int matchedLine = 0;
    for (const std::string& line : capture.Lines()) {
        unequal += line.find("Cards not equal: \nView:   ") != std::string::npos ? 1 : 0;
        matchedLine +=
            line.find("DEBUG: Mached Cards Test Error: matched count 51") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(unequal, 1);
    EXPECT_EQ(matchedLine, 1);
    // The settings are one shared instance; the reset keeps what this test loaded out of the next
    // one.
    GameSettings::ResetInstance();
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
        // Added to the same object and given the real windows' popUps and ads, so that whatever is
        // not overridden still has them to work with. Needs a started stage.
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
    // A label alone makes an item without an action, drawn at half grey.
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
    // No card has been moved, so the presses themselves are counted, not the moves taken back.
    for (int i = 0; i < 6; ++i) {
        Press("UndoButton");
    }
    EXPECT_EQ(counted->rewarded, 1) << "the 6th undo";
    for (int i = 0; i < 3; ++i) {
        Hud().OnSolutionPressed();
        Hud().OnExitSolutionPressed();
    }
    EXPECT_EQ(counted->rewarded, 2) << "the 3rd solution press";
    // The totals run on from above: four choices give three interstitials and one rewarded ad,
    // which takes rewarded from 2 to 3.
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
    // Written straight into the settings without a call to the handler, which has to notice it by
    // itself as time runs. The 1.2 seconds leave a margin over the one second allowed.
    Settings().orientationType = OrientationType::LandSpace;
    harness->StepSeconds(1.2);
    EXPECT_EQ(Settings().orientationType, OrientationType::Portrait);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(platform::Screen::Orientation(), platform::ScreenOrientation::Portrait);
}

}  // namespace
