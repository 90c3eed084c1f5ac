#include <filesystem>

#include "StageFixture.h"
#include "ads/AdsController.h"
#include "control/CommandListUpdater.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "logic/MoveRecord.h"
#include "persistence/GameSettings.h"
#include "persistence/StatsSettings.h"
#include "platform/AdsSdk.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/DialogWindowScreen.h"
#include "screens/PopUpManager.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

class PlaybackTest : public StageTest {
protected:
    bool FoundationsFull() {
        for (CardItem* root : View().foundationStacks) {
            int n = 0;
            for (CardItemBase* c = root->childCard(); c != nullptr; c = c->childCard()) {
                ++n;
            }
            if (n != 13) {
                return false;
            }
        }
        return true;
    }
    bool Active(const std::string& name) { return platform::GameObject::FindGlobal(name) != nullptr; }
    // Plays the deal by its solution and auto-complete up to the moment its last card has landed, before
    // the win is declared.
    void UpToTheLastCardHome() {
        StartApp();
        TapStock();
        Press("UndoButton");
        WaitSettled();
        Manager().OnComplete80();
        WaitSettled();
        ASSERT_TRUE(harness->StepUntil([&] { return Active("AutoCompleteButton"); }, 400));
        Press("AutoCompleteButton");
        ASSERT_TRUE(harness->StepUntil([&] { return Manager().gameLogic->IsWon() && Settled(); }, 5000));
        ASSERT_FALSE(Manager().scoreKeeper->isWon) << "the win is still to come";
    }
};

struct SpeedCase {
    const char* button;
};

class SolutionSpeedTest : public PlaybackTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SolutionSpeedTest, TheStoredSolutionPlaysToAWonTableWithoutAWinOrStatistics) {
    StartApp();
    Press("SolutionButton");
    harness->Step(2);
    EXPECT_TRUE(Active("PauseButton")) << "the playback controls show";
    harness->StepSeconds(2.0);
    EXPECT_TRUE(Active("TriggerLess")) << "taps on the table are swallowed";
    Press("PauseButton");
    CommandListUpdater& player = *CommandListUpdater::instanse;
    std::size_t next = player.queue.nextIndex;
    harness->StepSeconds(1.0);
    EXPECT_EQ(player.queue.nextIndex, next) << "paused playback stays where it is";
    Press(GetParam().button);
    ASSERT_TRUE(
        harness->StepUntil([&] { return !player.queue.HasNext() && !player.running && Settled(); }, 20000));
    EXPECT_TRUE(Manager().gameLogic->IsWon());
    EXPECT_TRUE(FoundationsFull());
    EXPECT_TRUE(Differences().empty());
    harness->StepSeconds(1.0);
    EXPECT_FALSE(Manager().scoreKeeper->isWon) << "no win sequence during playback";
    // Played through, it asks what next with the playback controls still behind the question.
    PopUpManager* windows = PopUpManager::Instance();
    ASSERT_NE(windows, nullptr);
    ASSERT_TRUE(windows->dialogScreen->ActiveSelf());
    EXPECT_EQ(windows->dialogScreen->GetComponent<DialogWindowScreen>()->headText->GetText(), "DONE");
    EXPECT_TRUE(Active("PauseButton"));
    Press("Restart");
    WaitSettled();
    EXPECT_FALSE(windows->dialogScreen->ActiveSelf());
    EXPECT_FALSE(Active("PauseButton")) << "playback leaves its layout on the choice";
    EXPECT_FALSE(Manager().gameLogic->IsWon()) << "the deal is dealt again";
}

INSTANTIATE_TEST_SUITE_P(Speeds, SolutionSpeedTest,
                         ::testing::Values(SpeedCase{"PlayButton"}, SpeedCase{"X2Button"},
                                           SpeedCase{"X3Button"}),
                         [](const auto& info) { return std::string(info.param.button); });

// On a phone a full-screen ad stops the application under it: the solution waits for the player to come
// back rather than playing on unseen.
TEST_F(PlaybackTest, TheSolutionWaitsWhileAFullScreenAdShows) {
    adsOnline = true;
    StartApp();
    Press("SolutionButton");
    harness->StepSeconds(2.0);
    CommandListUpdater& player = *CommandListUpdater::instanse;
    ASSERT_GT(player.queue.nextIndex, 0u) << "the playback has begun";

    AdsController::instance->ShowRewardBasedVideo();
    ASSERT_TRUE(harness->StepUntil([] { return platform::AdsSdk::IsShowingFullScreen(); }, 600));
    WaitSettled();
    const std::size_t step = player.queue.nextIndex;
    const std::vector<CardInfo> table = ViewCards();
    harness->StepSeconds(10.0);
    EXPECT_EQ(player.queue.nextIndex, step) << "no step of the solution under the ad";
    EXPECT_TRUE(ViewCards() == table);

    ASSERT_TRUE(harness->StepUntil([] { return platform::GameObject::FindGlobal("Ad Close") != nullptr; }, 1200));
    Press("Ad Close");
    harness->StepSeconds(3.0);
    EXPECT_GT(player.queue.nextIndex, step) << "the playback goes on after the ad";
    WaitSettled();
    EXPECT_TRUE(Differences().empty());
}

// The speed buttons set the pace of the playback as well as the glide of its cards: from the same
// position, 3x reaches the won table in well under half the frames of 1x.
// The playback, played through or left midway, leaves the restarted deal no undo of its own moves, and a
// quick run of the solution on that deal undoes step by step in step with the logic back to the deal.
TEST_F(PlaybackTest, AfterThePlaybackTheRestartedDealUndoesInStepWithTheLogic) {
    for (bool through : {true, false}) {
        const char* name = through ? "played through" : "left midway";
        StartApp();
        const std::vector<CardInfo> dealt = ViewCards();
        Press("SolutionButton");
        harness->StepSeconds(2.0);
        Press("X3Button");
        CommandListUpdater& player = *CommandListUpdater::instanse;
        if (through) {
            ASSERT_TRUE(harness->StepUntil(
                [&] { return !player.queue.HasNext() && !player.running && Settled(); }, 20000))
                << name;
            harness->StepSeconds(1.0);
        } else {
            harness->StepSeconds(1.0);
            Press("PauseButton");
            Press("ExitButton");
            harness->StepSeconds(0.6);
        }
        Press("Restart");
        WaitSettled();
        EXPECT_TRUE(ViewCards() == dealt) << name << ": the deal is dealt again";
        EXPECT_EQ(Manager().history.Count(), 0u) << name << ": the playback's moves are not undone";
        Press("UndoButton");
        WaitSettled();
        EXPECT_TRUE(Differences().empty()) << name;
        Manager().OnComplete80();
        WaitSettled();
        const std::size_t steps = Manager().history.Count();
        ASSERT_GT(steps, 30u) << name;
        bool inStep = true;
        for (std::size_t i = 1; inStep && i <= steps; ++i) {
            Press("UndoButton");
            WaitSettled();
            inStep = Differences().empty();
            EXPECT_TRUE(inStep) << name << ": after undo " << i;
        }
        EXPECT_TRUE(ViewCards() == dealt) << name << ": back to the dealt table";
        // The next case starts on a fresh store.
        StopApp();
        for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) {
            std::filesystem::remove(folder / file);
        }
    }
}

TEST_F(PlaybackTest, AQuickerSpeedReachesTheWonTableInFewerFrames) {
    StartApp();
    CommandListUpdater& player = *CommandListUpdater::instanse;
    PopUpManager* windows = PopUpManager::Instance();
    ASSERT_NE(windows, nullptr);
    int startIndex = -1;
    auto framesToWin = [&](const std::string& button) {
        Press("SolutionButton");
        harness->StepSeconds(2.0);
        Press("PauseButton");
        harness->Step(2);
        if (startIndex < 0) {
            startIndex = player.queue.nextIndex;
        }
        EXPECT_EQ(player.queue.nextIndex, startIndex) << "each speed starts from the same position";
        Press(button);
        int frames = 0;
        while (frames < 20000 && !(FoundationsFull() && Manager().gameLogic->IsWon() && Settled())) {
            harness->Step();
            ++frames;
        }
        EXPECT_TRUE(Differences().empty()) << button;
        EXPECT_TRUE(harness->StepUntil([&] { return windows->dialogScreen->ActiveSelf(); }, 2000)) << button;
        Press("Restart");
        WaitSettled();
        return frames;
    };
    const int x1 = framesToWin("PlayButton");
    const int x2 = framesToWin("X2Button");
    const int x3 = framesToWin("X3Button");
    ASSERT_LT(x1, 20000);
    EXPECT_LT(x2, x1);
    EXPECT_LT(x3, x2);
    EXPECT_LE(x3 * 10, x1 * 4) << "1x " << x1 << " frames, 3x " << x3;
}

// From the press of the solution button the table takes no tap: a card tapped while the deal is laid
// out again or in the moment before the playback starts stays where it is, and no move is counted.
class SolutionTapTest : public PlaybackTest, public ::testing::WithParamInterface<double> {};

TEST_P(SolutionTapTest, ATapInTheSolutionsFirstSecondIsSwallowed) {
    StartApp();
    // A dealt top card with a place to go: the restart lays out this same position again.
    int card = -1;
    for (int id : TableauTops()) {
        if (id >= 0 && Manager().gameLogic->HasTarget(id)) {
            card = id;
        }
    }
    ASSERT_GE(card, 0);
    Press("SolutionButton");
    harness->StepSeconds(GetParam());
    TapCard(card);
    harness->Step(2);
    EXPECT_EQ(Manager().scoreKeeper->moves, 0);
    CommandListUpdater& player = *CommandListUpdater::instanse;
    ASSERT_TRUE(harness->StepUntil([&] { return player.queue.Count() > 0; }, 200));
    Press("X3Button");
    ASSERT_TRUE(
        harness->StepUntil([&] { return !player.queue.HasNext() && !player.running && Settled(); }, 20000));
    EXPECT_TRUE(Differences().empty());
    EXPECT_TRUE(Manager().gameLogic->IsWon());
    EXPECT_EQ(Manager().scoreKeeper->moves, 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, SolutionTapTest, ::testing::Values(0.3, 0.9, 1.1, 1.3, 1.5),
                         [](const auto& info) {
                             return "At" + std::to_string(static_cast<int>(info.param * 10)) + "Tenths";
                         });

TEST_F(PlaybackTest, AutoCompleteCarriesTheCardsHomeAndTheGameIsWon) {
    StartApp();
    StageManager& m = Manager();
    // Play the deal's own solution until the position completes itself, as a player would reach it.
    harness->Click(platform::TestHarness::CenterOf(View().stockStack->Owner()));
    WaitSettled();
    Press("UndoButton");
    WaitSettled();
    auto commands = m.commandFactory->CreateSolutionCommands(m.gameLogic->solution, Settings().isOneCardSet);
    std::size_t played = 0;
    while (!m.gameLogic->CanAutoComplete() && played < commands.size()) {
        m.history.Execute(commands[played++], true);
        WaitSettled();
    }
    ASSERT_TRUE(m.gameLogic->CanAutoComplete());
    ASSERT_FALSE(m.gameLogic->IsWon());
    ASSERT_TRUE(harness->StepUntil([&] { return Active("AutoCompleteButton"); }, 200));
    Press("AutoCompleteButton");
    ASSERT_TRUE(harness->StepUntil([&] { return m.scoreKeeper->isWon; }, 5000));
    EXPECT_TRUE(FoundationsFull());
    EXPECT_TRUE(Differences().empty());
    EXPECT_GT(m.scoreKeeper->score, 0) << "the time bonus";
}

// The win is declared half a second after the last card lands; what the player does in that moment must
// not lose it or give it to another game.

// An undo used to take the card back while the win went on: a win counted for a table with a card out.
TEST_F(PlaybackTest, AnUndoRightAfterTheLastCardHomeTakesNothingBackAndTheWinFollows) {
    UpToTheLastCardHome();
    StageManager& m = Manager();
    const int moves = m.scoreKeeper->moves;
    Press("UndoButton");
    WaitSettled();
    ASSERT_TRUE(harness->StepUntil([&] { return m.scoreKeeper->isWon; }, 600));
    EXPECT_TRUE(m.gameLogic->IsWon());
    EXPECT_TRUE(FoundationsFull());
    EXPECT_TRUE(Differences().empty());
    EXPECT_EQ(m.scoreKeeper->moves, moves) << "the press counted no move";
}

// A quick new deal once gave the new deal a "won" game of no moves, and the won one a loss.
TEST_F(PlaybackTest, ANewDealRightAfterTheLastCardHomeCountsTheWonGameAndNotTheNewOne) {
    UpToTheLastCardHome();
    StageManager& m = Manager();
    const int mode = ScoreKeeper::StatsMode();
    StatsSettings& stats = StatsSettings::Instance();
    const int won = stats.gamesWon[mode];
    const int streak = stats.currentWinningStreak[mode];
    const int moves = m.scoreKeeper->moves;
    ASSERT_GT(moves, 0);
    m.StartNewDeal();
    WaitSettled();
    harness->StepSeconds(2.0);
    EXPECT_EQ(stats.gamesWon[mode], won + 1) << "the won game counts once";
    EXPECT_EQ(stats.currentWinningStreak[mode], streak + 1);
    EXPECT_EQ(stats.moves[mode], moves) << "the best moves are the won game's";
    EXPECT_FALSE(m.scoreKeeper->isWon) << "the new deal is not won";
    EXPECT_FALSE(m.gameLogic->IsWon());
    EXPECT_TRUE(Differences().empty());
}

// A quit left a won table in the saved game that came back never won, and was lost when left.
TEST_F(PlaybackTest, AQuitRightAfterTheLastCardHomeCountsTheWinAndLeavesNoWonTableToResume) {
    UpToTheLastCardHome();
    const int mode = ScoreKeeper::StatsMode();
    const int won = StatsSettings::Instance().gamesWon[mode];
    harness->GetEngine().RaiseQuit();
    RestartApp();
    EXPECT_EQ(StatsSettings::Instance().gamesWon[mode], won + 1);
    EXPECT_FALSE(Manager().gameLogic->IsWon()) << "a new deal, not the won table";
    EXPECT_EQ(Manager().scoreKeeper->moves, 0);
}

TEST_F(PlaybackTest, AHintShowsAMoveAndTheStockHintShakesTheStock) {
    // A deal whose dealt position has no move but a playable stock card.
    auto deal = FindDeal(true, [](GameLogic& logic) {
        return logic.GetHintMoves().empty() && logic.HasPlayableStockCard(true);
    });
    configure = [deal](GameSettings& s) {
        s.isOneCardSet = true;
        s.calendarData = deal;
    };
    StartApp();
    StageManager& m = Manager();
    auto hints = m.GetHintMoves();
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].Kind, MoveKind::ShiftDeckOnece);
    platform::RectTransform& stockTop = Item(hints[0].FromId)->Owner().Transform();
    platform::Vector3 rest = stockTop.Position();
    Press("HintButton");
    float furthest = 0;
    for (int i = 0; i < 30; ++i) {
        harness->Step();
        furthest = std::max(furthest, std::abs(stockTop.Position().x - rest.x));
    }
    EXPECT_GT(furthest, 1.0f) << "the stock card did not shake";
    EXPECT_FALSE(Active("TriggerLess")) << "nothing is played for the stock hint";

    // Draw until a move exists, then the hint plays it as a hint only.
    for (int i = 0; i < 24 && m.GetHintMoves()[0].Kind == MoveKind::ShiftDeckOnece; ++i) {
        harness->Click(platform::TestHarness::CenterOf(View().stockStack->Owner()));
        WaitSettled();
    }
    ASSERT_NE(m.GetHintMoves()[0].Kind, MoveKind::ShiftDeckOnece);
    std::vector<CardInfo> before = View().GetCardInfos();
    int moves = m.scoreKeeper->moves;
    Press("HintButton");
    harness->Step(2);
    EXPECT_TRUE(Active("TriggerLess"));
    ASSERT_TRUE(harness->StepUntil([&] { return !Active("TriggerLess") && Settled(); }, 2000));
    EXPECT_EQ(View().GetCardInfos(), before) << "a hint moves nothing for good";
    EXPECT_EQ(m.scoreKeeper->moves, moves);
}

}  // namespace
