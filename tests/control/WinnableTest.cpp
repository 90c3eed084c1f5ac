/*
 * Drives the running game through taps, button presses and simulated steps, and checks what it
 * tells the player about whether the table can still be won. A test fills `configure` first, then
 * calls StartApp, then plays; changing the settings lambda after the start would come too late.
 * Answer() is the meeting point with the solver: it waits for the search, and the tests read the
 * indicator or open the menu once it has returned. The menu's fifth row depends on that answer: it
 * plays the solver's line on a winnable table and undoes moves on a lost one. The last two classes
 * add the entry of a deal number through the input window.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "control/CommandListUpdater.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "logic/DealLibrary.h"
#include "logic/DealParser.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "screens/DialogWindowScreen.h"
#include "screens/HUDController.h"

namespace {

class WinnableTest : public StageTest {
protected:
    // The first deal of the draw-one file, so that every run plays the same game.
    void FirstDealDrawOne() {
        // The lambda captures nothing, so it may run later, when the app starts. Deals are counted
        // from 0 in the library and from 1 on screen: GetDeal(0) is the one captioned "Deal 1".
        configure = [](GameSettings& s) {
            s.isOneCardSet = true;
            DealLibrary library(platform::Resources::LoadText(s.textAssetOneCard), true);
            s.calendarData = library.GetDeal(0);
        };
    }

    // What the indicator shows: its text, or empty when it is hidden.
    std::string Indicator() {
        platform::GameObject* strip = platform::GameObject::FindGlobal("WinnableIndicator");
        // A missing object counts as hidden, so tests can compare with an empty string and need no
        // null check of their own.
        if (strip == nullptr) {
            return {};
        }
        return strip->GetComponentInChildren<platform::Text>()->GetText();
    }

    // Gets the verdict on the table as it stands now. The steps before the wait give the game
    // frames in which to notice the position and start its search; the steps after it let the
    // result reach the indicator, which many tests read next.
    solver::Winnable Answer() {
        // The state limit decides, never the machine's speed.
        Manager().winnableLimits.timeLimit = 600;
        harness->Step(2);
        Manager().WaitForWinnable();
        harness->Step(2);
        return Manager().WinnableAnswer();
    }

    // A player's move: the first hinted card tapped, or the stock when the hint has nothing.
    void PlayerMove() {
        std::vector<MoveRecord> hints = Manager().GetHintMoves();
        // Just the front hint is looked at. If it is of another kind the stock is tapped, even
        // when a card move stands further back in the list.
        if (!hints.empty() && hints.front().Kind == MoveKind::Move) {
            TapCard(hints.front().FromId);
        } else {
            TapStock();
        }
        // The next call asks for hints again, so the cards must have come to rest first.
        WaitSettled();
    }

    // The order in which the cards were dealt, not where they lie now. It stays equal through play
    // and changes with a new deal.
    std::vector<int> DealtIds() { return Manager().gameLogic->GetInitialIds(); }
};

TEST_F(WinnableTest, ContinueFromHereThirtyMovesInWinsTheDealOnTheTable) {
    FirstDealDrawOne();
    StartApp();
    // A tap need not raise the move counter, so the loop has room for 200 tries to reach 30 moves.
    // The cap ends a game that is stuck, and the assertion after it then reports the shortfall.
    for (int i = 0; i < 200 && Manager().scoreKeeper->moves < 30; ++i) {
        PlayerMove();
    }
    ASSERT_GE(Manager().scoreKeeper->moves, 30);
    ASSERT_EQ(Answer(), solver::Winnable::Yes) << "the hinted moves keep this deal winnable";
    EXPECT_EQ(Indicator(), HUDController::WinnableText);
    const std::vector<int> dealt = DealtIds();

    Press("NewButton");
    harness->Step(2);
    Press("MenuRow5");
    harness->Step(2);
    ASSERT_NE(platform::GameObject::FindGlobal("X3Button"), nullptr) << "the playback controls show";
    Press("X3Button");
    CommandListUpdater& player = *CommandListUpdater::instanse;
    // An empty queue is not the end: the last command can still be running, and its cards can
    // still be moving after that. The win is checked once all three have finished.
    ASSERT_TRUE(
        harness->StepUntil([&] { return !player.queue.HasNext() && !player.running && Settled(); }, 30000));
    EXPECT_TRUE(Manager().gameLogic->IsWon());
    EXPECT_TRUE(Differences().empty()) << "view and logic in step";
    EXPECT_EQ(DealtIds(), dealt) << "the deal was not dealt again";
    EXPECT_EQ(Answer(), solver::Winnable::Unknown) << "no answer of the position before the playback is kept";
    EXPECT_EQ(Indicator(), "");
    harness->StepSeconds(1.0);
    EXPECT_NE(platform::GameObject::FindGlobal("Restart"), nullptr) << "the done dialog asks what next";
}

// The game plays itself from here on: no time penalty may eat the player's score while it does, nor while
// the done dialog waits for a choice.
TEST_F(WinnableTest, TheClockStandsStillWhileTheSolversLinePlaysAndItsDoneDialogWaits) {
    FirstDealDrawOne();
    StartApp();
    // The test leaves the scoring mode at its default and depends on it being the standard one, so
    // that is checked before anything is measured.
    ASSERT_TRUE(GameSettings::Instance().isStandardSet);
    for (int i = 0; i < 50 && Manager().scoreKeeper->moves < 5; ++i) {
        PlayerMove();
    }
    ASSERT_EQ(Answer(), solver::Winnable::Yes);
    // Twelve seconds leave a margin over the 10 that the clock has to pass. This shows that the
    // clock does run in ordinary play, which gives the later equalities their meaning.
    harness->StepSeconds(12.0);
    ASSERT_GT(Manager().scoreKeeper->ElapsedSeconds(), 10) << "the clock runs while the player plays";
    Press("NewButton");
    harness->Step(2);
    // Both values are taken with the menu already open and just before the row is pressed, so
    // steps spent on reaching the menu do not enter the comparison.
    const int score = Manager().scoreKeeper->score;
    const int seconds = Manager().scoreKeeper->ElapsedSeconds();
    Press("MenuRow5");
    // More than twice the stretch that took the clock past 10 above, so a running clock would
    // show. The queue must still hold commands afterwards, which proves that the 25 seconds fell
    // within the playback; that is why the faster speed is chosen later.
    harness->StepSeconds(25.0);
    CommandListUpdater& player = *CommandListUpdater::instanse;
    ASSERT_TRUE(player.queue.HasNext()) << "still playing at one time speed";
    EXPECT_EQ(Manager().scoreKeeper->score, score);
    EXPECT_EQ(Manager().scoreKeeper->ElapsedSeconds(), seconds);
    Press("X3Button");
    ASSERT_TRUE(
        harness->StepUntil([&] { return !player.queue.HasNext() && !player.running && Settled(); }, 30000));
    harness->StepSeconds(25.0);
    ASSERT_NE(platform::GameObject::FindGlobal("Restart"), nullptr) << "the done dialog waits";
    EXPECT_EQ(Manager().scoreKeeper->score, score);
    EXPECT_EQ(Manager().scoreKeeper->ElapsedSeconds(), seconds);

    // The deal played again is the player's once more.
    Press("Restart");
    harness->StepSeconds(3.0);
    PlayerMove();
    harness->StepSeconds(12.0);
    EXPECT_GT(Manager().scoreKeeper->ElapsedSeconds(), 10);
}

// The line is shown, not played by the player: a game left while it plays comes back as the player left it.
TEST_F(WinnableTest, AGameLeftWhileTheSolversLinePlaysComesBackWhereThePlayerChoseItWithItsUndo) {
    FirstDealDrawOne();
    StartApp();
    for (int i = 0; i < 50 && Manager().scoreKeeper->moves < 5; ++i) {
        PlayerMove();
    }
    ASSERT_EQ(Answer(), solver::Winnable::Yes);
    // The player's state is recorded before the menu opens. After the restart the cards, undo
    // count and move count must match it, not the table the playback had reached.
    const std::vector<CardInfo> chosen = ViewCards();
    const std::size_t steps = Manager().history.Count();
    const int moves = Manager().scoreKeeper->moves;
    // Five moves must have left five undo steps. It also keeps `steps - 1` below from wrapping, as
    // the type is unsigned.
    ASSERT_GE(steps, 5u);
    Press("NewButton");
    harness->Step(2);
    Press("MenuRow5");
    // Four seconds have to be long enough for a card to move and short enough for commands to
    // remain; the two assertions that follow hold both ends.
    harness->StepSeconds(4.0);
    ASSERT_TRUE(CommandListUpdater::instanse->queue.HasNext()) << "the line is still playing";
    ASSERT_NE(ViewCards(), chosen) << "the line has moved cards";

    RestartApp();
    for (const std::string& line : harness->LogLines()) {
        EXPECT_EQ(line.find("Saved game"), std::string::npos) << line;
    }
    EXPECT_EQ(ViewCards(), chosen);
    EXPECT_TRUE(Differences().empty());
    EXPECT_EQ(Manager().history.Count(), steps) << "the player's undo history is kept";
    EXPECT_EQ(Manager().scoreKeeper->moves, moves);
    // A matching count alone would not show that the restored steps work, so one of them is
    // undone.
    Press("UndoButton");
    WaitSettled();
    EXPECT_TRUE(Differences().empty());
    EXPECT_EQ(Manager().history.Count(), steps - 1);
}

TEST_F(WinnableTest, AMoveHidesTheOldAnswerUntilTheNewPositionIsSearched) {
    FirstDealDrawOne();
    StartApp();
    ASSERT_EQ(Answer(), solver::Winnable::Yes);
    TapStock();
    // The answer shown belongs to the new position or to none.
    EXPECT_TRUE(Manager().WinnableSearching() || Manager().WinnableAnswer() != solver::Winnable::Unknown);
    EXPECT_EQ(Answer(), solver::Winnable::Yes);
    EXPECT_EQ(Indicator(), HUDController::WinnableText);
}

TEST_F(WinnableTest, SwitchedOffNothingIsSearchedOrShown) {
    configure = [](GameSettings& s) { s.isWinnableIndicatorSet = false; };
    StartApp();
    TapStock();
    EXPECT_EQ(Answer(), solver::Winnable::Unknown);
    EXPECT_EQ(Indicator(), "");
    EXPECT_FALSE(Manager().WinnableSearching());
}

// The stock turned through without a card played, with no redeal to come: the waste's cards come back
// only top first, and this deal cannot be won that way; undoing back to the last winnable position can.
TEST_F(WinnableTest, ALostTableSaysSoAndTheMenuUndoesBackToAWinnablePosition) {
    // Names a directory for pictures. When it is set, rendering has to be switched on before
    // StartApp; when it is unset the test runs without rendering and takes no screenshot.
    const char* shots = std::getenv("WINNABLE_SHOTS");
    render = shots != nullptr;
    configure = [](GameSettings& s) {
        CumulativeVegasDrawOne(s, 0);
        DealLibrary library(platform::Resources::LoadText(s.textAssetOneCard), true);
        s.calendarData = library.GetDeal(0);
    };
    StartApp();
    // The deal is winnable at the start, so the loss comes from turning the stock, and the undo
    // has a position to return to.
    ASSERT_EQ(Answer(), solver::Winnable::Yes);
    while (StockCount() > 0) {
        TapStock();
    }
    ASSERT_EQ(Answer(), solver::Winnable::No);
    EXPECT_EQ(Indicator(), HUDController::NotWinnableText);
    if (shots != nullptr) {
        harness->Step(2);
        EXPECT_TRUE(harness->Screenshot(std::filesystem::path(shots) / "indicator_not_winnable.png"));
    }
    const std::size_t lost = Manager().history.Count();

    Press("NewButton");
    harness->Step(2);
    platform::GameObject* row = platform::GameObject::FindGlobal("MenuRow5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponentInChildren<platform::Text>()->GetText(), HUDController::UndoToWinnableText);
    Press("MenuRow5");
    harness->Step(2);
    EXPECT_TRUE(Manager().UndoingToWinnable());
    // Undoing runs over many steps. The flag drops when it ends, and the cards must settle as well
    // before the view and the logic can be compared.
    ASSERT_TRUE(harness->StepUntil([&] { return !Manager().UndoingToWinnable() && Settled(); }, 6000));
    EXPECT_LT(Manager().history.Count(), lost);
    EXPECT_EQ(Answer(), solver::Winnable::Yes) << "undone to a position the solver had found winnable; steps "
                                                << Manager().history.Count() << " of " << lost;
    EXPECT_EQ(Indicator(), HUDController::WinnableText);
    EXPECT_TRUE(Differences().empty());
}

// Every position a lost table moves on to is lost too. Limits that leave any fresh search unknown show
// whether the answer came from the proof before the move or from a new search.
TEST_F(WinnableTest, ATableMovedOnFromALostOneStaysLostUntilUndonePastTheProof) {
    configure = [](GameSettings& s) {
        CumulativeVegasDrawOne(s, 0);
        DealLibrary library(platform::Resources::LoadText(s.textAssetOneCard), true);
        s.calendarData = library.GetDeal(0);
    };
    StartApp();
    while (StockCount() > 0) {
        TapStock();
    }
    ASSERT_EQ(Answer(), solver::Winnable::No);
    // Lowered after the proof, not before: with room for one state the first Answer() could not
    // have come back as No.
    Manager().winnableLimits.stateLimit = 1;
    Manager().winnableLimits.completeStateLimit = 1;

    int card = -1;
    // Searches the whole list for a card move, because the fallback of PlayerMove, a tap on the
    // stock, is no use once the stock is empty.
    for (const MoveRecord& hint : Manager().GetHintMoves()) {
        if (hint.Kind == MoveKind::Move) {
            card = hint.FromId;
            break;
        }
    }
    ASSERT_NE(card, -1) << "the lost table has a card to play";
    const std::size_t before = Manager().history.Count();
    TapCard(card);
    WaitSettled();
    // The tap must have made a history step, since the undo count below relies on it: the first
    // undo returns to the proved table and the second goes past it.
    ASSERT_GT(Manager().history.Count(), before);
    EXPECT_EQ(Answer(), solver::Winnable::No);
    EXPECT_EQ(Indicator(), HUDController::NotWinnableText);

    // One undo is the proved position again; one more is a table before the proof, searched afresh.
    Press("UndoButton");
    WaitSettled();
    EXPECT_EQ(Answer(), solver::Winnable::No);
    Press("UndoButton");
    WaitSettled();
    // A loss carries forward to later tables but not back to earlier ones, which may still be
    // winnable. So this table needs its own search, and one state is too few to decide.
    EXPECT_EQ(Answer(), solver::Winnable::Unknown);
    EXPECT_EQ(Indicator(), "");
}

// Through the menu and the input window, as a player types it.
class DealNumberTest : public WinnableTest {
protected:
    void EnterDealNumber(const std::string& text) {
        Press("NewButton");
        harness->Step(2);
        Press("MenuRow6");
        harness->StepSeconds(0.5);
        Press("InputField");
        // With empty text the field is left untouched and OK is still pressed, which is how the
        // empty case reaches the game.
        if (!text.empty()) {
            harness->TypeText(text);
        }
        Press("InputOK");
        harness->StepSeconds(1.0);
        WaitSettled();
    }
};

TEST_F(DealNumberTest, ADealNumberDealsThatDeckOfTheFile) {
    FirstDealDrawOne();
    StartApp();
    EXPECT_EQ(Manager().DealCaption(), "Deal 1 \u00b7 Draw 1");
    EnterDealNumber("12");
    DealLibrary library(platform::Resources::LoadText(Settings().textAssetOneCard), true);
    // The number typed is 12, so the index is 11. Entry 0 of the deal is the deck line and entry 1
    // its solution.
    const auto deal = library.GetDeal(11);
    EXPECT_EQ(Settings().calendarData, deal);
    std::vector<int> ids;
    for (const Card& card : DealParser::ParseDeck(deal[0])) {
        ids.push_back(card.Id);
    }
    EXPECT_EQ(DealtIds(), ids);
    EXPECT_EQ(Manager().CurrentDealNumber(), 12);
    EXPECT_EQ(Manager().DealCaption(), "Deal 12 \u00b7 Draw 1");
    EXPECT_TRUE(Differences().empty());
}

// DealNumberTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class BadDealNumberTest : public DealNumberTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadDealNumberTest, ChangesNothingAndSaysWhy) {
    FirstDealDrawOne();
    StartApp();
    // One turn makes the table differ from a fresh deal, so dealing the same deck again would also
    // be noticed.
    TapStock();
    const auto before = Settings().calendarData;
    const std::vector<int> dealt = DealtIds();
    const int moves = Manager().scoreKeeper->moves;
    const std::vector<CardInfo> cards = LogicCards();
    EnterDealNumber(GetParam());
    EXPECT_EQ(Settings().calendarData, before);
    EXPECT_EQ(DealtIds(), dealt);
    EXPECT_EQ(Manager().scoreKeeper->moves, moves);
    EXPECT_EQ(LogicCards(), cards);
    platform::GameObject* dialog = platform::GameObject::FindGlobal("DialogScreen");
    ASSERT_NE(dialog, nullptr) << "a message says why";
    EXPECT_EQ(dialog->GetComponent<DialogWindowScreen>()->title, "No such deal");
    // `rfind(text, 0) == 0` asks whether the message starts with the text. The upper bound that
    // follows depends on the deal file, so it is left out of the comparison.
    EXPECT_EQ(Manager().PlayDealNumber(GetParam()).rfind("Enter a deal number from 1 to ", 0), 0u);
}

// Below the range, letters, above the range, nothing, and digits with a letter behind them: "3x"
// must be refused whole, not read as 3.
INSTANTIATE_TEST_SUITE_P(Cases, BadDealNumberTest, ::testing::Values("0", "abc", "99999", "", "3x"));

}  // namespace
