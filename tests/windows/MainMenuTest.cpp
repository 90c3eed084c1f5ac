/*
 * Checks when the main menu is on screen and what its entries pass on to the rest of the game. The
 * menu reports through callbacks in the screens bridge, which the tests replace with counters,
 * while fields of the shared settings are set directly to create each situation.
 */
#include "WindowsFixture.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "screens/MainMenuScreen.h"
#include "screens/PopUpManager.h"
#include "screens/ScreensBridge.h"

namespace {
// Needs a scene that already holds an object named MainMenu with this component, as the lookup is
// used without a check.
MainMenuScreen& Menu() {
    return *platform::GameObject::FindGlobal("MainMenu")->GetComponent<MainMenuScreen>();
}
}  // namespace

TEST_F(WindowsTest, TheMenuIsOnScreenWhileAtTheMenuAndPlayLeavesIt) {
    int played = 0;
    Screens().fromMenuToGame = [&] {
        ++played;
        GameSettings::Instance().isMenu = false;
    };
    EXPECT_FALSE(IsShown("Play"));
    GameSettings::Instance().isMenu = true;
    // The menu follows the flag while frames run, so it needs steps before it can be seen.
    H().Step(2);
    Shot("main_menu.png");
    EXPECT_FALSE(IsShown("Daily Challenge")) << "no calendar window in this scene yet";
    EXPECT_FALSE(IsShown("Settings")) << "no settings window in this scene yet";
    Press("Statistics");
    H().StepSeconds(0.5);
    EXPECT_TRUE(Manager().statsScreen->ActiveSelf());
    Press("Back");
    H().StepSeconds(0.5);
    Press("Play");
    H().Step(2);
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(IsShown("Play"));
}

TEST_F(WindowsTest, TheDailyChallengeAsksToChangeScoringUnlessItIsStandard) {
    int calendars = 0;
    Screens().fromMenuToCalendar = [&] { ++calendars; };
    auto& s = GameSettings::Instance();
    struct Case {
        bool standard, vegas, cumulative, oneCard;
        const char* answer;  // null: no dialog
        bool expectStandard, expectOneCard;
        int expectCalendars;
    };
    // Standard scoring opens the calendar without asking. From Vegas, Ok switches to standard with
    // one card and opens it; from cumulative Vegas, Cancel changes nothing and opens nothing.
    const Case cases[] = {
        {true, false, false, false, nullptr, true, false, 1},
        {false, true, false, false, "Ok", true, true, 1},
        {false, false, true, false, "Cancel", false, false, 0},
    };
    for (const Case& c : cases) {
        // Settings and counter outlive a row, so every row sets them all again.
        calendars = 0;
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
        // Accepting must also turn Vegas off: in the second row true && !true gives false.
        EXPECT_EQ(s.isVegasSet, c.vegas && !c.expectStandard);
        EXPECT_EQ(s.isOneCardSet, c.expectOneCard);
        EXPECT_EQ(calendars, c.expectCalendars);
    }
}
