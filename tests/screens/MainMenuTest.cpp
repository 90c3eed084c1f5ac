/*
 * Checks which buttons the main menu shows, what its daily challenge asks about scoring, and what
 * Escape does there. The fixture puts a flow dispatcher and a calendar-counting window component
 * behind the menu. Tests then write the shared GameSettings, step the harness so that the menu can
 * follow, and read the outcome from the scene's objects and the same settings.
 */
#include "WindowsFixture.h"

#include <SDL.h>

#include "platform/Application.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "screens/MainMenuScreen.h"
#include "screens/PopUpManager.h"
#include "control/GameFlowDispatcher.h"
#include "screens/StageWindows.h"

namespace {
// Both lookups are dereferenced unchecked, so the scene has to hold a MainMenu object before this
// is called.
MainMenuScreen& Menu() {
    return *platform::GameObject::FindGlobal("MainMenu")->GetComponent<MainMenuScreen>();
}

// The scene's windows with the calendar counted: this scene has no calendar window.
class CalendarCounter : public StageWindows {
public:
    int calendars = 0;
    void ShowCalendar() override { ++calendars; }
};

// The flow dispatcher behind the menu, past the first game it starts on its own.
class MainMenuTest : public WindowsTest {
protected:
    // The counter that stands in for windows_, the scene's own component from the base fixture.
    CalendarCounter* windows = nullptr;
    GameFlowDispatcher* flow = nullptr;
    void SetUp() override {
        // The base set-up has to come first, since windows_ is used right after it.
        WindowsTest::SetUp();
        windows = windows_->Owner().AddComponent<CalendarCounter>();
        windows->popUps = windows_->popUps;
        flow = platform::GameObject::Create("Flow")->AddComponent<GameFlowDispatcher>();
        // Set before the steps below, in which the dispatcher starts its first game. The menu gets
        // the dispatcher after that.
        flow->windows = windows;
        H().Step(2);
        Menu().flow = flow;
    }
};
}  // namespace

TEST_F(MainMenuTest, TheMenuIsOnScreenWhileAtTheMenuAndPlayLeavesIt) {
    EXPECT_FALSE(IsShown("Play"));
    // The flag alone brings the menu up within two frames, and Play has to clear it again.
    GameSettings::Instance().isMenu = true;
    H().Step(2);
    Shot("main_menu.png");
    EXPECT_FALSE(IsShown("DailyButton")) << "no calendar window in this scene yet";
    EXPECT_FALSE(IsShown("Settings")) << "no settings window in this scene yet";
    Press("Statistics");
    H().StepSeconds(0.5);
    EXPECT_TRUE(Manager().statsScreen->ActiveSelf());
    Press("Back");
    H().StepSeconds(0.5);
    Press("Play");
    H().Step(2);
    EXPECT_FALSE(GameSettings::Instance().isMenu);
    EXPECT_FALSE(IsShown("Play"));
}

TEST_F(MainMenuTest, TheDailyChallengeAsksToChangeScoringUnlessItIsStandard) {
    auto& s = GameSettings::Instance();
    struct Case {
        bool standard, vegas, cumulative, oneCard;
        const char* answer;  // null: no dialog
        bool expectStandard, expectOneCard;
        int expectCalendars;
    };
    // Standard scoring opens the calendar at once. Vegas answered with Ok turns standard and
    // one-card on, then opens it. Cumulative Vegas answered with Cancel changes nothing and opens
    // no calendar.
    const Case cases[] = {
        {true, false, false, false, nullptr, true, false, 1},
        {false, true, false, false, "Ok", true, true, 1},
        {false, false, true, false, "Cancel", false, false, 0},
    };
    for (const Case& c : cases) {
        windows->calendars = 0;
        // All four flags are written for each case, because an Ok in an earlier one has changed
        // them.
        s.isStandardSet = c.standard;
        s.isVegasSet = c.vegas;
        s.isCumulativeVegasSet = c.cumulative;
        s.isOneCardSet = c.oneCard;
        Menu().ShowCallendar();
        H().StepSeconds(0.5);
        EXPECT_EQ(Manager().dialogScreen->ActiveSelf(), c.answer != nullptr);
        if (c.answer) {
            if (std::string(c.answer) == "Ok") {
                Shot("dialog_change_scoring.png");
            }
            Press(c.answer);
            H().StepSeconds(0.5);
            EXPECT_FALSE(Manager().dialogScreen->ActiveSelf());
        }
        EXPECT_EQ(s.isStandardSet, c.expectStandard);
        // Vegas stays set just where the case began with it and did not end in standard scoring.
        EXPECT_EQ(s.isVegasSet, c.vegas && !c.expectStandard);
        EXPECT_EQ(s.isOneCardSet, c.expectOneCard);
        EXPECT_EQ(windows->calendars, c.expectCalendars);
    }
}

// Over the menu, the scoring question takes a real Escape and closes without changing the scoring; at the
// bare menu the key quits, as it always did.
TEST_F(MainMenuTest, EscapeOverTheScoringQuestionClosesItAndAtTheBareMenuQuits) {
    auto& s = GameSettings::Instance();
    s.isMenu = true;
    s.isStandardSet = false;
    s.isVegasSet = true;
    H().Step(2);
    Menu().ShowCallendar();
    H().StepSeconds(0.5);
    ASSERT_TRUE(Manager().dialogScreen->ActiveSelf());
    // Escape must act as Cancel does: Vegas stays, no calendar opens, and the menu is still there.
    H().PressKey(SDL_SCANCODE_ESCAPE);
    H().StepSeconds(0.5);
    EXPECT_FALSE(Manager().dialogScreen->ActiveSelf());
    EXPECT_FALSE(platform::Application::IsQuitting());
    EXPECT_TRUE(s.isVegasSet);
    EXPECT_EQ(windows->calendars, 0);
    EXPECT_TRUE(IsShown("Play"));
    // The same key with no dialog left to take it now reaches the program.
    H().PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(platform::Application::IsQuitting());
}
