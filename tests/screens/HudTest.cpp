/*
 * Starts the app in a test harness and drives its HUD by button presses, clicks and direct calls,
 * then checks the texts, windows, sounds, ads and layout that result. Tests on the HudTest fixture
 * call StartApp first, because Hud() dereferences the existing controller without a null check.
 * Slides and orientation changes need game time, so the tests step the harness between an action
 * and the reading of its outcome. Ad requests are measured by swapping the HUD's windows for a
 * counting subclass, and sounds by reading the audio recorder.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "orientation/DeviceOrientationHandler.h"
#include "persistence/GameSettings.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "screens/HUDBottomPanel.h"
#include "screens/HUDController.h"
#include "screens/HUDStatusBar.h"
#include "screens/PopUpButton.h"
#include "screens/PopUpAnimator.h"
#include "screens/PopUpManager.h"
#include "screens/StageWindows.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/Sound.h"
#include "table/SoundSettings.h"

namespace {

// Minutes are not carried over into hours: 3725 s is 62 * 60 + 5, so the clock reads 62:05. Both
// parts are padded to two digits, as 307 s shows with 05:07.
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
    // Neither override calls its base, so no ad opens. Nothing resets the counters either, so
    // expectations made later in a test are running totals.
    int interstitials = 0;
    int rewarded = 0;
    void ShowInterstitial() override { ++interstitials; }
    void ShowRewardedWithoutReward() override { ++rewarded; }
};

class HudTest : public StageTest {
protected:
    // Null until CountAds runs. The component sits on the scene's window object, and this is just
    // a borrowed pointer to it.
    CountingWindows* counted = nullptr;
    // The HUD opens its ads through these windows from then on.
    void CountAds() {
        // The scene's own component is looked up before the counter is added, because afterwards
        // the same object carries two components that are StageWindows.
        auto* real = platform::GameObject::FindGlobal("PopUpWindow")->GetComponent<StageWindows>();
        counted = real->Owner().AddComponent<CountingWindows>();
        // Calls that the counter does not override still run StageWindows code, so it gets the
        // same references as the scene's component.
        counted->popUps = real->popUps;
        counted->ads = real->ads;
        Hud().windows = counted;
    }
    HUDController& Hud() { return *HUDController::existing(); }
};

// Each answer's sentence fits its strip on the portrait and the landscape HUD, so none spills over the
// table beside it.
TEST_F(HudTest, TheWinnableIndicatorsTextsFitTheirStrip) {
    StartApp();
    // With an empty list the loop below would pass without measuring anything.
    ASSERT_FALSE(Hud().winnableLabels.empty());
    for (solver::Winnable answer : {solver::Winnable::Yes, solver::Winnable::No}) {
        Hud().SetWinnable(answer);
        for (platform::Text* label : Hud().winnableLabels) {
            // The limit is the width of the label's parent, compared with the width the text
            // wants, so the check depends on the sentence set just before.
            const float strip = label->Owner().Parent()->Transform().Size().x;
            EXPECT_LE(label->PreferredSize().x, strip) << label->GetText();
        }
    }
}

TEST_F(HudTest, StatusBarsShowTheScoreMovesAndTime) {
    StartApp();
    // A negative score has to keep its sign in the text.
    Hud().SetScore(-52);
    Hud().SetMove(7);
    Hud().SetTime(307);
    StatusBar& bar = *Hud().statusBars.front();
    EXPECT_EQ(bar.scoreText->GetText(), "Score:-52");
    EXPECT_EQ(bar.moveText->GetText(), "Moves:7");
    EXPECT_EQ(bar.timeText->GetText(), "Time:05:07");
    // The reset has to clear the number the bar holds as well as its texts, so GetScore is read
    // beside the clock.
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
    // The menu is opened a third time so that the undo press has an open menu to close.
    Press("NewButton");
    Press("UndoButton");
    EXPECT_FALSE(Hud().popUpWindow->isOpened());
    // The HUD keeps its own flag beside the window's state, and the two have to agree after the
    // undo.
    EXPECT_FALSE(Hud().isMenuOpen);
}

TEST_F(HudTest, ARowWithoutAnActionIsGreyAndOnlyHidesTheMenu) {
    StartApp();
    // An item built from a title alone has no action. Rows are numbered from 0, so this one is
    // both popUpButtons[0] and the object MenuRow0.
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
    // Six undos give one rewarded ad in all, so the first five must not have asked for one.
    EXPECT_EQ(counted->rewarded, 1) << "the 6th undo";
    for (int i = 0; i < 3; ++i) {
        Hud().OnSolutionPressed();
        Hud().OnExitSolutionPressed();
    }
    EXPECT_EQ(counted->rewarded, 2) << "the 3rd solution press";
    for (int i = 0; i < 4; ++i) {
        Hud().ShowNewGameAd();
    }
    // The four choices split into three interstitials and one rewarded ad. The rewarded total goes
    // from 1 after the undos to 2 after the solutions and 3 here.
    EXPECT_EQ(counted->interstitials, 3);
    EXPECT_EQ(counted->rewarded, 3) << "every 4th new-game choice";
}

TEST_F(HudTest, ALandscapeSettingLaysTheHudOutInLandscapeWithinASecondAndStays) {
    StartApp();
    auto* handler = DeviceOrientationHandler::existing();
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->isVertical);
    int changes = 0;
    handler->OnVerticalOrientationChanged.AddListener([&](bool vertical) {
        ++changes;
        EXPECT_FALSE(vertical);
    });
    // Just the setting is written and nobody tells the handler, so it has to notice the change by
    // itself while time passes.
    Settings().orientationType = OrientationType::LandSpace;
    harness->StepSeconds(1.2);
    // The setting must survive the change of layout. A single change event also shows that the
    // layout did not flip back within the 1.2 s.
    EXPECT_EQ(Settings().orientationType, OrientationType::LandSpace);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(platform::Screen::Orientation(), platform::ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(Hud().landSpaceLayout->ActiveInHierarchy());
    EXPECT_FALSE(Hud().portraitLayout->ActiveInHierarchy());
}

// How often the clip of that name reached the recording output since it was last cleared.
int PlaysOf(const platform::AudioClipPtr& clip) {
    int n = 0;
    for (const platform::AudioPlay& play : platform::Audio::Recorder()->Plays()) {
        // The recorder's entries are matched by clip name, so two clips that share a name would be
        // counted together.
        n += play.clip == clip->name ? 1 : 0;
    }
    return n;
}

TEST_F(HudTest, EveryButtonOfTheHudTheMenuAndTheWindowsPlaysItsClipOnce) {
    StartApp();
    Settings().isSoundSet = true;
    ASSERT_NE(platform::Audio::Recorder(), nullptr);
    const auto clips = SoundSettings::Load();
    // A pointer to a member lets each row of the table name a field of SoundSettings. The clip
    // itself is fetched from the loaded settings when the row is checked.
    const platform::AudioClipPtr SoundSettings::*click = &SoundSettings::buttonClick;
    struct Step {
        const char* press;
        const platform::AudioClipPtr SoundSettings::*clip;
        // Game time to let pass after it: a window slides in 0.4 s, and playback shows its controls
        // once the deal is laid out again.
        double wait = 0.6;
    };
    // The rows form one continuous walk, so their order matters: each press needs the screen the
    // previous one left. Several windows have a button called Back, hence the full paths. The
    // toggle is pressed twice to bring the panel back for the rows that follow.
    const Step steps[] = {
        {"UndoButton", &SoundSettings::undoCard},
        {"HintButton", &SoundSettings::hintCard},
        {"NewButton", click},
        {"MenuRow4", click},
        {"PopUpWindow/Holder/StatsScreen/Panel/Buttons/Back", click},
        {"StatsButton", click},
        {"PopUpWindow/Holder/StatsScreen/Panel/Buttons/Back", click},
        {"ManualButton", click},
        {"Rules", click},
        {"PopUpWindow/Holder/RuleWindow/Panel/Buttons/Back", click},
        {"PopUpWindow/Holder/ManualWindow/Panel/Buttons/Back", click},
        {"TogglePanelButton", click},
        {"TogglePanelButton", click},
        {"SolutionButton", click, 2.5},
        {"PauseButton", click},
        {"X2Button", click},
        {"PauseButton", click},
        {"ExitButton", click},
        {"Restart", click, 2.5},
        {"OptionsButton", click},
        // The gear opens the settings screen, which covers the HUD until it is closed.
        {"SettingsBackButton", click},
        {"BackButton", click},
    };
    for (const Step& step : steps) {
        // Cleared before each press, so the count belongs to that press alone. It is read before
        // any time passes, which means the clip has to start with the press itself.
        platform::Audio::Recorder()->ClearPlays();
        Press(step.press);
        EXPECT_EQ(PlaysOf((*clips).*step.clip), 1) << step.press;
        harness->StepSeconds(step.wait);
    }

    Settings().isSoundSet = false;
    platform::Audio::Recorder()->ClearPlays();
    Press("Play");
    // The wait gives a delayed sound time to show up, and the check covers every clip, not just
    // the click.
    harness->StepSeconds(0.6);
    EXPECT_TRUE(platform::Audio::Recorder()->Plays().empty()) << "the sound setting is off";
}

TEST_F(HudTest, TheManualButtonOpensTheManualAndItsRulesButtonTheRules) {
    StartApp();
    PopUpAnimator& animator = *PopUpManager::Instance()->animator;
    Press("ManualButton");
    harness->StepSeconds(0.6);
    ASSERT_NE(animator.TopWindow(), nullptr);
    EXPECT_EQ(animator.TopWindow()->Name(), "ManualWindow");
    Press("Rules");
    harness->StepSeconds(0.6);
    // A count of two means the rules lie on top of the manual, which stays open beneath them.
    ASSERT_EQ(animator.count, 2);
    EXPECT_EQ(animator.TopWindow()->Name(), "RuleWindow");
}

TEST_F(HudTest, TheToggleButtonSlidesTheBottomPanelAwayAndBack) {
    StartApp();
    HideBottomPanelAnim& panel = *Hud().bottomPanel;
    const float opened = panel.openedAnchor->Position().y;
    const float closed = panel.closedAnchor->Position().y;
    // If the anchors were level, the position checks below could not tell a shown panel from a
    // hidden one.
    ASSERT_LT(closed, opened);
    EXPECT_FLOAT_EQ(panel.targetPanel->Position().y, opened);
    Press("TogglePanelButton");
    harness->StepSeconds(0.6);
    EXPECT_FALSE(Hud().isBottomPanelShown);
    EXPECT_FLOAT_EQ(panel.targetPanel->Position().y, closed);
    Press("TogglePanelButton");
    harness->StepSeconds(0.6);
    EXPECT_TRUE(Hud().isBottomPanelShown);
    EXPECT_FLOAT_EQ(panel.targetPanel->Position().y, opened);
}

// A panel slid away takes no press on its buttons, where they were nor where they went, and a tap where
// they were reaches the table; back again, they work.
TEST_F(HudTest, TheBottomPanelsButtonsTakeNoPressWhileThePanelIsAwayAndWorkOnceItIsBack) {
    StartApp();
    CountAds();
    PopUpAnimator& animator = *PopUpManager::Instance()->animator;
    platform::GameObject& stats = harness->FindObject("StatsButton");
    // The centre is taken before and after the slide, so both the old and the new place of the
    // button can be tried.
    const platform::Vector2 shownAt = platform::TestHarness::CenterOf(stats);
    Press("TogglePanelButton");
    harness->StepSeconds(0.6);
    ASSERT_FALSE(Hud().isBottomPanelShown);
    const platform::Vector2 awayAt = platform::TestHarness::CenterOf(stats);
    for (platform::Vector2 at : {shownAt, awayAt}) {
        platform::GameObject* hit = harness->GetEngine().Events().RaycastTop(at);
        // The hit may be a child of the panel, so its parents are searched too. A null hit skips
        // the loop and counts as a miss of the panel.
        for (platform::GameObject* node = hit; node != nullptr; node = node->Parent()) {
            EXPECT_NE(node->Name(), "BottomPanel") << "hit " << hit->Name() << " at " << at.x << "," << at.y;
        }
        harness->Click(at);
        harness->StepSeconds(0.6);
        EXPECT_EQ(animator.TopWindow(), nullptr) << "at " << at.x << "," << at.y;
    }
    EXPECT_EQ(counted->interstitials, 0);
    Press("TogglePanelButton");
    harness->StepSeconds(0.6);
    ASSERT_TRUE(Hud().isBottomPanelShown);
    // The same point opens the window now, which shows that the earlier click failed because the
    // panel was away and not because the point was wrong.
    harness->Click(shownAt);
    harness->StepSeconds(0.6);
    ASSERT_NE(animator.TopWindow(), nullptr);
    EXPECT_EQ(animator.TopWindow()->Name(), "StatsScreen");
}

TEST_F(HudTest, TheToggleButtonsArrowPointsTheWayThePanelWillGo) {
    StartApp();
    // The label is looked up at each call, so the text is the one in force at that moment.
    auto arrow = [] {
        return platform::GameObject::FindGlobal("TogglePanelButton")->Find("Label")->GetComponent<platform::Text>()
            ->GetText();
    };
    const std::string down = "\u21D3";
    const std::string up = "\u21D1";
    EXPECT_EQ(arrow(), down) << "a shown panel goes down";
    Press("TogglePanelButton");
    harness->StepSeconds(0.6);
    ASSERT_FALSE(Hud().isBottomPanelShown);
    EXPECT_EQ(arrow(), up) << "a hidden panel comes up";
    Press("TogglePanelButton");
    harness->StepSeconds(0.6);
    ASSERT_TRUE(Hud().isBottomPanelShown);
    EXPECT_EQ(arrow(), down);
}

TEST_F(HudTest, RefreshingTheTableViewSettingsLaysTheHudOutAgain) {
    StartApp();
    // A layout out of step with the orientation and bars out of step with the settings.
    Hud().portraitLayout->SetActive(false);
    Hud().landSpaceLayout->SetActive(true);
    Hud().SetBarsVisibility(false, false, false);
    // One setting governs both the moves and the time, while the score has its own. All three bars
    // start hidden, so the first two must come back and the score must stay away.
    Settings().isMoveTimeSet = true;
    Settings().isScoreSet = false;
    View().UpdateViewSettings();
    EXPECT_TRUE(Hud().portraitLayout->ActiveSelf());
    EXPECT_FALSE(Hud().landSpaceLayout->ActiveSelf());
    StatusBar& bar = *Hud().statusBars.front();
    EXPECT_TRUE(bar.moveTextContainer->ActiveSelf());
    EXPECT_TRUE(bar.timeTextContainer->ActiveSelf());
    EXPECT_FALSE(bar.scoreTextContainer->ActiveSelf());
}

TEST_F(HudTest, APressOnTheTableWhileAWindowSlidesInMeetsItsBackdrop) {
    StartApp();
    PopUpManager::Instance()->ShowStats();
    // A single frame leaves the window still sliding, which the assertion on isAnimating confirms.
    // The backdrop has to cover the cards from that moment, not just once the window is in place.
    harness->Step(1);
    ASSERT_TRUE(PopUpManager::Instance()->animator->isAnimating);
    for (int id : TableauTops()) {
        platform::GameObject* hit = harness->GetEngine().Events().RaycastTop(VisiblePoint(id));
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Name(), "Backdrop") << "card " << id;
    }
}

}  // namespace
