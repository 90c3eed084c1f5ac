#include <filesystem>
#include <sstream>

#include "StageFixture.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "diag/ScriptPlayer.h"
#include "logic/MoveRecord.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "screens/HUDController.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

class ScriptTest : public StageTest {
protected:
    // Window pixels (origin top left) of a point on the visible part of an item.
    std::string At(int id) {
        platform::Vector2 p = VisiblePoint(id);
        std::ostringstream s;
        s << p.x << " " << platform::Screen::Height() - p.y;
        return s.str();
    }
};

// The deal is played by hand from its solution: every move a drag of the card onto its target, every
// draw and recycle a tap on the stock, all as script lines through the real pointer events.
TEST_F(ScriptTest, AWholeGamePlayedByScriptLinesEndsInAWin) {
    StartApp();
    std::ostringstream out;
    ScriptPlayer player(harness->GetEngine(), out);
    StageManager& m = Manager();
    const std::vector<MoveRecord> solution = m.gameLogic->solution;
    int lines = 0;
    for (const MoveRecord& move : solution) {
        std::vector<std::string> script;
        switch (move.Kind) {
            case MoveKind::Move: {
                script.push_back("drag " + At(move.FromId) + " " + At(move.ToId));
                break;
            }
            case MoveKind::ShiftDeckOnece:
            case MoveKind::ShiftDeckTwice:
            case MoveKind::ShiftDeckThird:
            case MoveKind::ReverseDeck:
                script.push_back("card -100");
                break;
            default:
                break;
        }
        for (const std::string& line : script) {
            ASSERT_TRUE(player.RunLine(line)) << line;
            ++lines;
        }
        if (move.Kind == MoveKind::Move) {
            ASSERT_EQ(m.gameLogic->GetParentId(move.FromId), move.ToId) << "line " << lines;
        }
    }
    ASSERT_TRUE(player.RunLine("wait 2"));
    EXPECT_TRUE(m.gameLogic->IsWon());
    EXPECT_TRUE(m.scoreKeeper->isWon) << "the win sequence ran";
    EXPECT_TRUE(Differences().empty());
    ASSERT_TRUE(player.RunLine("dump"));
    EXPECT_NE(out.str().find("score "), std::string::npos);
}

// The manual and panel buttons are reached by name: the manual opens, its rules button the rules, and
// the toggle slides the bottom panel away.
TEST_F(ScriptTest, PressReachesTheManualAndPanelButtons) {
    StartApp();
    std::ostringstream out;
    ScriptPlayer player(harness->GetEngine(), out);
    for (const char* line : {"press ManualButton", "wait 0.6", "press Rules", "wait 0.6"}) {
        ASSERT_TRUE(player.RunLine(line)) << line;
    }
    EXPECT_NE(platform::GameObject::FindGlobal("PopUpWindow/Holder/ManualWindow"), nullptr);
    EXPECT_NE(platform::GameObject::FindGlobal("PopUpWindow/Holder/RuleWindow"), nullptr);
    for (const char* line : {"key back", "wait 0.6", "key back", "wait 0.6", "press TogglePanelButton",
                             "wait 0.6"}) {
        ASSERT_TRUE(player.RunLine(line)) << line;
    }
    EXPECT_EQ(platform::GameObject::FindGlobal("PopUpWindow/Holder/ManualWindow"), nullptr);
    EXPECT_FALSE(HUDController::existing()->isBottomPanelShown);
}

// complete80 plays all but the last few solution steps; log prints what was logged since the last log.
TEST_F(ScriptTest, Complete80LeavesAFewStepsAndLogShowsEachLineOnce) {
    StartApp();
    std::ostringstream out;
    ScriptPlayer player(harness->GetEngine(), out);
    StageManager& m = Manager();
    ASSERT_TRUE(player.RunLine("complete80"));
    int home = 0;
    for (const CardInfo& card : m.gameLogic->GetCardInfos()) {
        home += card.Zone == ZoneKind::Foundation ? 1 : 0;
    }
    EXPECT_GT(home, 40);
    EXPECT_FALSE(m.gameLogic->IsWon());
    EXPECT_TRUE(Differences().empty());

    ASSERT_TRUE(player.RunLine("log"));
    platform::Log::Info("a line for the script log");
    ASSERT_TRUE(player.RunLine("log"));
    ASSERT_TRUE(player.RunLine("log"));
    const std::string text = out.str();
    const std::string line = "log a line for the script log\n";
    ASSERT_NE(text.find(line), std::string::npos) << text;
    EXPECT_EQ(text.find(line), text.rfind(line)) << "printed twice";
}

// Every choice the game makes at random (the deal, the new deal of the menu, the place a tapped card
// goes to among several, the hint) follows the run's seed: on a fresh store, the same lines and seed
// give the same table, card for card.
TEST_F(ScriptTest, OneScriptRunTwiceWithOneSeedGivesTheSameGame) {
    std::vector<std::string> script = {"card -100", "card -100", "press HintButton", "wait 2"};
    for (int id = 1; id <= 52; id += 2) {
        script.push_back("card " + std::to_string(id));
    }
    for (const char* line : {"dump", "press NewButton", "wait 1", "press MenuRow1", "wait 2", "card -100"}) {
        script.push_back(line);
    }
    for (int id = 52; id >= 1; id -= 3) {
        script.push_back("card " + std::to_string(id));
    }
    script.push_back("dump");
    std::string runs[2];
    for (std::string& run : runs) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        StartApp();
        std::ostringstream out;
        ScriptPlayer player(harness->GetEngine(), out);
        for (const std::string& line : script) {
            ASSERT_TRUE(player.RunLine(line)) << line;
        }
        run = out.str();
        StopApp();
    }
    EXPECT_NE(runs[0].find("score "), std::string::npos);
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(ScriptTest, ALineThatCannotRunIsRefused) {
    StartApp();
    std::ostringstream out;
    ScriptPlayer player(harness->GetEngine(), out);
    for (const char* bad : {"tap 10", "press NoSuchButton", "card 4242", "key home", "wait -1", "wait 1e9",
                            "wait nan", "wait inf", "fly 1 2"}) {
        EXPECT_FALSE(player.RunLine(bad)) << bad;
    }
    EXPECT_TRUE(player.RunLine("# a comment"));
    EXPECT_TRUE(player.RunLine("quit"));
    EXPECT_TRUE(player.QuitRequested());
}

// A script written with CR LF line ends runs as with LF; a folder or a missing file is no script.
TEST_F(ScriptTest, CrLfLinesRunAndAScriptThatCannotBeReadIsRefused) {
    render = true;
    StartApp();
    std::ostringstream out;
    ScriptPlayer player(harness->GetEngine(), out);
    const std::filesystem::path shot = folder / "crlf.png";
    std::istringstream script("press NewButton\r\nwait 0.5\r\nshot " + shot.string() + "\r\ndump\r\n");
    EXPECT_EQ(player.Run(script), 0);
    EXPECT_TRUE(std::filesystem::exists(shot)) << "the shot's name took no CR";
    EXPECT_NE(out.str().find("score "), std::string::npos);
    ScriptPlayer again(harness->GetEngine(), out);
    EXPECT_EQ(again.RunFile(folder), 2) << "a folder";
    EXPECT_EQ(again.RunFile(folder / "no-such-script"), 2);
}

// The program asked to quit (a signal reaches the engine as a quit request) ends the script at the next frame.
TEST_F(ScriptTest, AQuitRequestEndsALongWaitAtTheNextFrame) {
    StartApp();
    std::ostringstream out;
    ScriptPlayer player(harness->GetEngine(), out);
    platform::Application::Quit();
    std::istringstream script("wait 80000\ndump\n");
    EXPECT_EQ(player.Run(script), 0);
    EXPECT_EQ(out.str().find("score "), std::string::npos) << "the lines after the wait did not run";
}

}  // namespace
