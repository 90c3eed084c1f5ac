#include "StageFixture.h"
#include "control/CommandListUpdater.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "logic/MoveRecord.h"
#include "persistence/GameSettings.h"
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
