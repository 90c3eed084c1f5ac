/*
 * Steps simulated time through the pop-up windows and checks how they slide, stack, close and
 * answer the back key. A test opens windows through the manager, advances the clock with H(), then
 * reads the animator's count and flags and each window's active state. Opening and closing take
 * effect in two stages: the call changes the stack or starts a slide, and a closing window stays
 * active until its slide ends. Steps of 0.5 s therefore mean "settled", while shorter ones land
 * inside a slide on purpose.
 */
#include "WindowsFixture.h"

#include <SDL.h>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/BackScreen.h"
#include "screens/DialogWindowScreen.h"
#include "screens/PopUpAnimator.h"
#include "screens/PopUpManager.h"

using platform::Application;
using platform::GameObject;

namespace {
// Goes through Instance() on each call, so no animator pointer is kept from one test to the next.
// The manager must already exist, since nothing here checks for null.
PopUpAnimator& Animator() {
    return *PopUpManager::Instance()->animator;
}
// Gives each label a choice whose action closes whatever window is on top when it runs. The lambda
// captures nothing and looks the manager up at that moment, so the choices do not depend on locals
// of the test.
std::vector<DialogChoice> Closing(std::vector<std::string> labels) {
    std::vector<DialogChoice> out;
    for (auto& l : labels) {
        out.emplace_back(l, 0, [] { PopUpManager::Instance()->Close(); });
    }
    return out;
}
}  // namespace

TEST_F(WindowsTest, AWindowSlidesInFromItsEdgeInFourTenthsOfASecond) {
    Manager().ShowStats();
    auto& rect = Manager().statsScreen->Transform();
    // Read before any step: the show call itself places the window 2000 units off its resting
    // place at 0, so it is not seen at rest before it slides.
    EXPECT_FLOAT_EQ(rect.LocalPosition().y, -2000);
    H().StepSeconds(0.2);
    EXPECT_GT(rect.LocalPosition().y, -2000);
    EXPECT_LT(rect.LocalPosition().y, 0);
    EXPECT_TRUE(Animator().isAnimating);
    // 0.2 + 0.25 = 0.45 s, just past the 0.4 s slide. The bounds at the halfway point are loose,
    // so the easing curve can change without breaking this test.
    H().StepSeconds(0.25);
    EXPECT_FALSE(Animator().isAnimating);
    EXPECT_FLOAT_EQ(rect.LocalPosition().y, 0);
}

TEST_F(WindowsTest, TwoClosesWithinTheSlideRemoveTheTopAtOnceAndSlideTheNextOut) {
    Manager().ShowStats();
    H().StepSeconds(0.5);
    Manager().ShowDialog("RESET STATS", "Delete all stats data.\nAre you sure?", Closing({"Ok", "Cancel"}));
    H().StepSeconds(0.5);
    ASSERT_EQ(Animator().count, 2);

    Manager().Close();
    H().StepSeconds(0.1);
    EXPECT_TRUE(Manager().dialogScreen->ActiveSelf()) << "the dialog is still sliding out";
    Manager().Close();
    // No time passes after the second Close, so the running slide is cut short inside that call:
    // the dialog goes inactive, the count drops from 2 to 1, and the statistics window starts its
    // own closing slide.
    EXPECT_FALSE(Manager().dialogScreen->ActiveSelf());
    EXPECT_EQ(Animator().count, 1);
    EXPECT_TRUE(Animator().isAnimating);
    EXPECT_FALSE(Animator().isOpening);
    EXPECT_EQ(Animator().TopWindow(), Manager().statsScreen);
    H().StepSeconds(0.45);
    EXPECT_FALSE(Manager().statsScreen->ActiveSelf());
    EXPECT_EQ(Animator().count, 0);
}

TEST_F(WindowsTest, AShowDuringASlideInClosesThatWindowAtOnceWithItsCallback) {
    int closed = 0;
    GameObject* stats = Manager().statsScreen;
    stats->SetActive(true);
    // Show is called directly, not through ShowStats, because this form takes the close callback
    // that the test counts.
    Manager().Show(stats, PopUpDirection::FromDown, [&] { ++closed; });
    H().StepSeconds(0.1);
    Manager().ShowDialog("DONE", "Would you like to start a new game?", Closing({"Restart"}));
    // The interrupted window is closed within the ShowDialog call, before another frame runs, and
    // its callback runs once. The count of 1 is the dialog alone.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(stats->ActiveSelf());
    EXPECT_EQ(Animator().count, 1);
}

TEST_F(WindowsTest, ShowStatsWhileOpenRegistersAgainAndOpensNothing) {
    Manager().ShowStats();
    H().StepSeconds(0.5);
    Manager().ShowStats();
    EXPECT_EQ(Animator().count, 1);
    EXPECT_FALSE(Animator().isAnimating);
    // Back-key registrations are not merged: after two shows the same window is listed twice,
    // although the animator still holds it once.
    EXPECT_EQ(BackScreen::instance->windows.size(), 2u);
}

TEST_F(WindowsTest, BackKeyClosesTheRegisteredWindowThenQuits) {
    Manager().ShowStats();
    H().StepSeconds(0.5);
    H().PressBack();
    H().StepSeconds(0.5);
    EXPECT_FALSE(Manager().statsScreen->ActiveSelf());
    EXPECT_FALSE(Application::IsQuitting());
    // Closing by the back key also removes the registration. That is what lets the next press find
    // an empty list and quit.
    EXPECT_TRUE(BackScreen::instance->windows.empty());
    H().PressBack();
    EXPECT_TRUE(Application::IsQuitting());
}

// A real Escape through the engine over each kind of window with choices: the window closes as its way
// out does (a lone choice is that way; of several, none is taken and the window simply closes) and the
// program keeps running.
TEST_F(WindowsTest, EscapeOverADialogOrAResultWindowClosesItAndTheProgramKeepsRunning) {
    std::vector<std::string> pressed;
    auto recording = [&pressed](std::vector<std::string> labels) {
        std::vector<DialogChoice> out;
        for (auto& label : labels) {
            // The label is captured by value because the loop's reference is gone by the time a
            // button is pressed; the list of pressed labels is captured by reference and must
            // outlive the windows.
            out.emplace_back(label, 0, [&pressed, label] {
                pressed.push_back(label);
                PopUpManager::Instance()->Close();
            });
        }
        return out;
    };
    struct Case {
        const char* what;
        std::function<void()> open;
        // A pointer to member, so the table names a window without holding one; it is resolved
        // against Manager() when the case runs.
        GameObject* PopUpManager::*window;
        std::vector<std::string> taken;
    };
    const Case cases[] = {
        {"a dialog of two choices",
         [&] {
             Manager().ShowDialog("DONE", "Would you like to start a new game?",
                                  recording({"New Game", "Restart"}));
         },
         &PopUpManager::dialogScreen,
         {}},
        {"a dialog of one choice",
         [&] {
             Manager().ShowDialog("CAN NOT BE CHANGED!", "You cannot change game mode of Daily Challenge.",
                                  recording({"Close"}));
         },
         &PopUpManager::dialogScreen,
         {"Close"}},
        {"the result window", [&] { Manager().ShowResult(std::nullopt, {}, true, recording({"New Game"})); },
         &PopUpManager::winNormalScreen, {"New Game"}},
        {"the daily result window",
         [&] { Manager().ShowScroll(std::nullopt, {}, true, recording({"Continue"})); },
         &PopUpManager::winDailyScreen, {"Continue"}},
    };
    for (const Case& c : cases) {
        // The list is shared by the cases. Left uncleared, the result window would be compared
        // with {"Close", "New Game"} instead of {"New Game"}.
        pressed.clear();
        c.open();
        H().StepSeconds(0.5);
        ASSERT_TRUE((Manager().*c.window)->ActiveSelf()) << c.what;
        H().PressKey(SDL_SCANCODE_ESCAPE);
        H().StepSeconds(0.5);
        EXPECT_FALSE((Manager().*c.window)->ActiveSelf()) << c.what;
        EXPECT_EQ(Animator().count, 0) << c.what;
        EXPECT_EQ(pressed, c.taken) << c.what;
        EXPECT_FALSE(Application::IsQuitting()) << c.what;
    }
    // At the bare table the key quits, as it always did.
    H().PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(Application::IsQuitting());
}

// The reset question over the statistics window: one Escape closes the question and keeps the stats, the
// next closes the window, the third quits.
TEST_F(WindowsTest, EscapeClosesTheTopWindowOnlyAndQuitsOnlyAtTheBareTable) {
    Manager().ShowStats();
    H().StepSeconds(0.5);
    Press("Reset");
    H().StepSeconds(0.5);
    ASSERT_TRUE(Manager().dialogScreen->ActiveSelf());
    H().PressKey(SDL_SCANCODE_ESCAPE);
    H().StepSeconds(0.5);
    EXPECT_FALSE(Manager().dialogScreen->ActiveSelf());
    EXPECT_TRUE(Manager().statsScreen->ActiveSelf());
    EXPECT_FALSE(Application::IsQuitting());
    H().PressKey(SDL_SCANCODE_ESCAPE);
    H().StepSeconds(0.5);
    EXPECT_FALSE(Manager().statsScreen->ActiveSelf());
    EXPECT_FALSE(Application::IsQuitting());
    H().PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(WindowsTest, ADialogMakesItsButtonsInOrderAndAPressRunsTheChoice) {
    std::vector<std::string> pressed;
    auto choice = [&](const char* label, int skin) {
        // Here the label is a plain pointer copied into the action, which is valid because the
        // callers pass string literals.
        return DialogChoice(label, skin, [&pressed, label] {
            pressed.push_back(label);
            PopUpManager::Instance()->Close();
        });
    };
    Manager().ShowDialog("GAME MODE CHANGED",
                         "Would you like to start a new game,\nand play with the new settings?",
                         {choice("Ok", 1), choice("Cancel", 2)});
    H().StepSeconds(0.5);
    // The component is fetched once and used for both dialogs below: a later ShowDialog refills
    // the same screen and does not create another.
    auto* dialog = Manager().dialogScreen->GetComponent<DialogWindowScreen>();
    ASSERT_EQ(dialog->createdButtons.size(), 2u);
    EXPECT_EQ(dialog->createdButtons[0]->Name(), "Ok");
    // Compares places on the screen as well as the order in the list, so a layout that reversed
    // the buttons would fail.
    EXPECT_LT(platform::TestHarness::CenterOf(*dialog->createdButtons[0]).x,
              platform::TestHarness::CenterOf(*dialog->createdButtons[1]).x);
    Press("Cancel");
    EXPECT_EQ(pressed, std::vector<std::string>{"Cancel"});
    H().StepSeconds(0.5);
    EXPECT_FALSE(Manager().dialogScreen->ActiveSelf());

    // A second dialog shows only its own buttons.
    Manager().ShowDialog("CAN NOT BE CHANGED!", "You cannot change game mode of Daily Challenge.",
                         {choice("Close", 2)});
    H().StepSeconds(0.5);
    EXPECT_FALSE(IsShown("Ok"));
    EXPECT_EQ(dialog->headText->GetText(), "CAN NOT BE CHANGED!");
    Press("Close");
    EXPECT_EQ(pressed.back(), "Close");
}

TEST_F(WindowsTest, ASecondDialogWhileOneIsOpenChangesNothing) {
    Manager().ShowDialog("DONE", "Would you like to start a new game?", Closing({"New Game"}));
    // Called while the first dialog is still sliding in. A different window would close the first
    // one at once, but a dialog asked for over itself is ignored, and the first one's buttons
    // stay.
    Manager().ShowDialog("RESET STATS", "Delete all stats data.\nAre you sure?", Closing({"Ok"}));
    H().StepSeconds(0.5);
    EXPECT_EQ(Animator().count, 1);
    EXPECT_TRUE(IsShown("New Game"));
    EXPECT_FALSE(IsShown("Ok"));
}

TEST_F(WindowsTest, TheRulesWindowAndTheHowToPlayPageOpenAndCloseByTheirButtons) {
    Manager().ShowManual();
    H().StepSeconds(0.5);
    Shot("manual.png");
    Press("Rules");
    H().StepSeconds(0.5);
    ASSERT_NE(Manager().RuleWindow(), nullptr);
    EXPECT_TRUE(Manager().RuleWindow()->ActiveSelf());
    Shot("rules.png");
    EXPECT_EQ(Animator().count, 2);
    // The full path picks the rules window's own Back button, as the how-to-play page is still
    // open underneath.
    Press("PopUpWindow/Holder/RuleWindow/Panel/Buttons/Back");
    H().StepSeconds(0.5);
    EXPECT_FALSE(Manager().RuleWindow()->ActiveSelf());
    EXPECT_EQ(Animator().count, 1);
}

TEST_F(WindowsTest, TheBackdropFadesInPlaceWhileItsWindowSlides) {
    GameObject* backdrop = Manager().statsScreen->Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    auto* shade = backdrop->GetComponent<platform::Image>();
    ASSERT_NE(shade, nullptr);
    // Taken before the first show, so both passes are held to the same darkness. A fade that took
    // its target from a half-faded value would come out lighter the second time.
    const float fullAlpha = shade->GetColor().a;
    auto& rt = backdrop->Transform();
    // Measured through the whole transform chain, not as a local position, so the backdrop is seen
    // to move if its sliding parent carries it along.
    auto centre = [&rt] { return rt.TransformPoint(rt.GetRect().Center()); };
    auto size = [&rt] {
        platform::Rect r = rt.GetRect();
        return platform::Vector2{r.width, r.height};
    };

    for (int time = 0; time < 2; ++time) {
        Manager().ShowStats();
        const platform::Vector2 place = centre();
        const platform::Vector2 extent = size();
        float alpha = shade->GetColor().a;
        EXPECT_LT(alpha, fullAlpha * 0.2f) << "it starts clear";
        // Three steps of 0.1 s stay inside the 0.4 s slide, and the 0.2 s after the loop brings
        // the total to 0.5 s, past its end. The alpha must rise strictly at each step.
        for (int step = 0; step < 3; ++step) {
            H().StepSeconds(0.1);
            ASSERT_TRUE(Animator().isAnimating);
            EXPECT_NEAR(centre().x, place.x, 0.5f);
            EXPECT_NEAR(centre().y, place.y, 0.5f);
            EXPECT_NEAR(size().x, extent.x, 0.5f);
            EXPECT_NEAR(size().y, extent.y, 0.5f);
            EXPECT_GT(shade->GetColor().a, alpha);
            alpha = shade->GetColor().a;
        }
        H().StepSeconds(0.2);
        EXPECT_FLOAT_EQ(shade->GetColor().a, fullAlpha);
        EXPECT_NEAR(centre().y, place.y, 0.5f);
        // Out again, and in once more as dark as the first time.
        Manager().Close();
        H().StepSeconds(0.5);
        EXPECT_FALSE(Manager().statsScreen->ActiveSelf());
    }
}
