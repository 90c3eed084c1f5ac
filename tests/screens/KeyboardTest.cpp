#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "StageFixture.h"
#include "control/CommandListUpdater.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "diag/ScriptPlayer.h"
#include "logic/GameLogic.h"
#include "persistence/GameSettings.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "screens/DialogChoice.h"
#include "screens/HUDController.h"
#include "screens/PopUpManager.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

class KeyboardTest : public StageTest {
protected:
    std::ostringstream out;
    std::unique_ptr<ScriptPlayer> player;
    void Start() {
        StartApp();
        player = std::make_unique<ScriptPlayer>(harness->GetEngine(), out);
    }
    void Key(const std::string& name) { ASSERT_TRUE(player->RunLine("key " + name)) << name; }
    bool Shown(const char* name) const {
        platform::GameObject* node = platform::GameObject::FindGlobal(name);
        return node != nullptr && node->ActiveInHierarchy();
    }
};

// Each draw key takes a card from the stock, and each undo key puts it back, through real key events.
TEST_F(KeyboardTest, SpaceAndDDrawAndCtrlZAndBackspaceUndo) {
    Start();
    const int stock = StockCount();
    struct Case {
        const char* draw;
        const char* undo;
    };
    for (Case c : {Case{"space", "ctrl+z"}, Case{"d", "backspace"}}) {
        Key(c.draw);
        EXPECT_LT(StockCount(), stock) << c.draw;
        Key(c.undo);
        harness->StepSeconds(0.5);
        WaitSettled();
        EXPECT_EQ(StockCount(), stock) << c.undo;
        EXPECT_TRUE(Differences().empty());
    }
    Key("z");
    EXPECT_EQ(StockCount(), stock) << "Z without Ctrl is nothing";
}

TEST_F(KeyboardTest, HShowsAHintNOpensTheGameMenuAndF1TheManual) {
    Start();
    HUDController& hud = *HUDController::existing();
    const int hints = hud.hintAdCounter;
    Key("h");
    EXPECT_EQ(hud.hintAdCounter, hints + 1) << "the hint button's own handler ran";
    harness->StepSeconds(2.0);
    WaitSettled();
    Key("n");
    harness->StepSeconds(0.5);
    EXPECT_TRUE(hud.isMenuOpen);
    Key("n");
    harness->StepSeconds(0.5);
    EXPECT_FALSE(hud.isMenuOpen);
    Key("f1");
    harness->StepSeconds(0.6);
    EXPECT_TRUE(Shown("ManualWindow"));
    // With a window over the table the table's keys do nothing.
    const int stock = StockCount();
    Key("space");
    EXPECT_EQ(StockCount(), stock);
    Key("back");
    harness->StepSeconds(0.6);
    EXPECT_FALSE(Shown("ManualWindow")) << "Escape closes the window as the back key";
    Key("space");
    EXPECT_LT(StockCount(), stock);
}

// The game menu is shown over the table, so the back key puts it away as it does a window; only at the
// bare table does the key quit.
TEST_F(KeyboardTest, TheBackKeyClosesTheGameMenuAndLeavesTheProgramRunning) {
    Start();
    HUDController& hud = *HUDController::existing();
    Key("n");
    harness->StepSeconds(0.5);
    ASSERT_TRUE(hud.isMenuOpen);
    Key("back");
    harness->StepSeconds(0.5);
    EXPECT_FALSE(hud.isMenuOpen);
    EXPECT_FALSE(platform::Application::IsQuitting()) << "the key was the menu's, not the program's";
    Key("back");
    harness->Step(2);
    EXPECT_TRUE(platform::Application::IsQuitting());
}

TEST_F(KeyboardTest, AAutoCompletesOnlyWhenOffered) {
    Start();
    const auto before = ViewCards();
    Key("a");
    EXPECT_EQ(ViewCards().size(), before.size());
    EXPECT_TRUE(Differences().empty());
    harness->Step(2);
    EXPECT_FALSE(View().isAutoMoving) << "not offered: nothing starts";
}

TEST_F(KeyboardTest, AAutoCompletesWhenOffered) {
    Start();
    // A draw and its undo start the game's clock; then the deal's solution is played to near its end.
    Key("space");
    Key("ctrl+z");
    WaitSettled();
    Manager().OnComplete80();
    WaitSettled();
    HUDController& hud = *HUDController::existing();
    auto offered = [&] {
        for (platform::GameObject* button : hud.buttonAutoComplete) {
            if (button->ActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(harness->StepUntil(offered, 400)) << "the auto-complete button is offered";
    Key("a");
    ASSERT_TRUE(harness->StepUntil([&] { return Manager().gameLogic->IsWon() && Settled(); }, 6000))
        << "A carried the cards home as the button does";

    // From the last card home on, the keys take back nothing: before the win is declared an undo refuses
    // the won table, and after it the table's buttons are gone.
    const int moves = Manager().scoreKeeper->moves;
    for (const char* key : {"ctrl+z", "backspace", "space", "h", "n"}) {
        Key(key);
        harness->Step(2);
    }
    ASSERT_TRUE(harness->StepUntil([&] { return Manager().scoreKeeper->isWon; }, 600));
    for (const char* key : {"ctrl+z", "backspace", "space", "h", "n"}) {
        Key(key);
        harness->Step(2);
    }
    WaitSettled();
    EXPECT_TRUE(Manager().gameLogic->IsWon());
    EXPECT_TRUE(Differences().empty());
    EXPECT_EQ(Manager().scoreKeeper->moves, moves);
    EXPECT_FALSE(hud.isMenuOpen);
}

// While the deal's solution or the solver's line plays, the table's buttons give way to the playback
// row, and their keys do nothing either: the playback plays on to the won table.
class PlaybackKeysTest : public KeyboardTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlaybackKeysTest, TheTablesKeysDoNothingWhileThePlaybackPlays) {
    const bool line = GetParam();
    Start();
    if (line) {
        Manager().winnableLimits.timeLimit = 600;
        harness->Step(2);
        Manager().WaitForWinnable();
        harness->Step(2);
        ASSERT_EQ(Manager().WinnableAnswer(), solver::Winnable::Yes);
        Press("NewButton");
        harness->Step(2);
        Press("MenuRow5");
    } else {
        Press("SolutionButton");
    }
    harness->StepSeconds(4.0);
    CommandListUpdater& playback = *CommandListUpdater::instanse;
    ASSERT_TRUE(playback.queue.HasNext());
    const int moves = Manager().scoreKeeper->moves;
    for (const char* key : {"ctrl+z", "backspace", "space", "d", "h", "n"}) {
        Key(key);
        harness->Step(2);
    }
    EXPECT_TRUE(playback.queue.HasNext()) << "the playback goes on";
    EXPECT_FALSE(HUDController::existing()->isMenuOpen);
    Press("X3Button");
    ASSERT_TRUE(
        harness->StepUntil([&] { return !playback.queue.HasNext() && !playback.running && Settled(); }, 30000));
    EXPECT_TRUE(Manager().gameLogic->IsWon());
    EXPECT_TRUE(Differences().empty());
    EXPECT_EQ(Manager().scoreKeeper->moves, moves);
}

INSTANTIATE_TEST_SUITE_P(Playbacks, PlaybackKeysTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "SolversLine" : "StoredSolution"); });

// Enter answers the dialog on top with its first choice, the one that goes on; with no dialog it does
// nothing to the table.
TEST_F(KeyboardTest, EnterTakesTheFirstChoiceOfTheDialogOnTop) {
    Start();
    const auto before = ViewCards();
    Key("enter");
    harness->Step(2);
    EXPECT_TRUE(Differences().empty());
    EXPECT_EQ(ViewCards().size(), before.size());

    struct Case {
        std::vector<const char*> labels;
    };
    for (const Case& c : {Case{{"Ok", "Cancel"}}, Case{{"Close"}}, Case{{"Rate Us", "No, thanks"}}}) {
        std::string taken;
        std::vector<DialogChoice> choices;
        for (const char* label : c.labels) {
            choices.emplace_back(label, 1, [&taken, label] {
                taken = label;
                PopUpManager::Instance()->Close();
            });
        }
        PopUpManager::Instance()->ShowDialog("TITLE", "Text", choices);
        Key("enter");  // still sliding in: not yet answered
        EXPECT_EQ(taken, "") << c.labels.front();
        harness->StepSeconds(0.6);
        Key("enter");
        EXPECT_EQ(taken, c.labels.front());
        harness->StepSeconds(0.6);
        EXPECT_FALSE(PopUpManager::Instance()->dialogScreen->ActiveSelf()) << c.labels.front();
    }
}

// In the deal-number window Enter is its OK, as on any desktop form: typed into the field, the number is
// dealt with one press.
TEST_F(KeyboardTest, EnterInTheDealNumberWindowDealsTheNumberTyped) {
    Start();
    Press("NewButton");
    harness->StepSeconds(0.5);
    Press("MenuRow6");  // "Play a deal by number"
    harness->StepSeconds(0.6);
    Press("InputField");
    ASSERT_TRUE(player->RunLine("type 123"));
    Key("enter");
    WaitSettled();
    EXPECT_EQ(Manager().CurrentDealNumber(), 123);
    EXPECT_FALSE(PopUpManager::Instance()->inputScreen->ActiveSelf()) << "the window closed";
}

TEST_F(KeyboardTest, F11AndAltEnterToggleFullScreen) {
    Start();
    platform::Application::SetFullScreen(false);
    Key("f11");
    EXPECT_TRUE(platform::Application::IsFullScreen());
    Key("alt+enter");
    EXPECT_FALSE(platform::Application::IsFullScreen());
    Key("enter");
    EXPECT_FALSE(platform::Application::IsFullScreen()) << "Enter alone is not the chord";
    EXPECT_FALSE(player->RunLine("key ctrl+nosuchkey"));
}

}  // namespace
