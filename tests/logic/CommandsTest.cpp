/*
 * Runs commands that change the game logic and its mirrored view together, and compares the two
 * sides after most steps. The commands come from a factory and run either through a history, which
 * takes them back one step at a time, or through a queue, which plays a recorded solution forward.
 * A listener shared by these commands holds the score and the number of redeals, so an undo has to
 * restore those as well as the cards. The later tests cover the error texts, the commands that
 * only decorate the view, and what still happens while loading is not finished.
 */
#include <gtest/gtest.h>

#include "TestTable.h"
#include "logic/CommandFactory.h"
#include "logic/CommandHistory.h"
#include "logic/CommandQueue.h"
#include "logic/LogicCommands.h"
#include "logic/LogicGameListener.h"
#include "logic/ViewCommands.h"

namespace {

// A table with logic, listener, factory and history wired as the stage manager wires them.
struct Play : TestTable {
    // Declared before the factory because members are built in declaration order and the factory's
    // constructor is handed this listener.
    LogicGameListener listener;
    CommandFactory factory;
    CommandHistory history;

    // The base builds logic and mirror first, since the listener and the factory both need them.
    // The flag picks the scoring: true is Standard, false is Vegas.
    explicit Play(const Layout& layout, bool standard = true)
        : TestTable(layout), listener(logic.get()), factory(*logic, listener, mirror, standard) {}

    // A tap or drop of the card onto the target, as the stage manager builds it from the view.
    void PlayerMove(const std::string& card, int target) {
        // The old parent and its face are read from the view before the command runs, because the
        // move itself changes both. The card must have a parent, which is dereferenced without a
        // check.
        const CardItemBase& item = mirror.getCardById(Id(card));
        history.Execute(
            factory.CreatePlayerMove(item.Id, target, item.parentCard->Id, item.parentCard->isOppened, true),
            true);
    }
    bool LogicOpen(const std::string& card) { return logic->board.Lookup(Id(card)).Card->IsOpened; }
    bool ViewOpen(const std::string& card) { return mirror.getCardById(Id(card)).isOppened; }
    int ViewParent(const std::string& card) { return mirror.getCardById(Id(card)).parentCard->Id; }
    // An empty text means that logic and view agree, so a failing check prints the differences
    // themselves.
    void ExpectInStep() { EXPECT_EQ(CardListDifferences(*logic, mirror), ""); }
};

TEST(Commands, MoveThatUncoversACardTurnsItAndUndoTurnsItBack) {
    // The # marks a face-down card. 9C lies on the closed 5D, so moving it onto TH leaves 5D
    // uncovered and the same command has to turn it up.
    Play play(Layout{"", {}, {"TH", "#5D 9C", "", "", "", "", ""}});
    play.PlayerMove("9C", Id("TH"));
    EXPECT_TRUE(play.LogicOpen("5D"));
    EXPECT_TRUE(play.ViewOpen("5D"));
    EXPECT_EQ(play.ViewParent("9C"), Id("TH"));
    play.ExpectInStep();
    // One undo takes back both the move and the turn. If the turn were a separate history entry,
    // 5D would still be open here or 9C would still be on TH.
    play.history.Undo();
    EXPECT_FALSE(play.LogicOpen("5D"));
    EXPECT_FALSE(play.ViewOpen("5D"));
    EXPECT_EQ(play.ViewParent("9C"), Id("5D"));
    EXPECT_EQ(play.logic->GetParentId(Id("9C")), Id("5D"));
    play.ExpectInStep();
}

TEST(Commands, MoveFromAFaceUpParentLeavesItFaceUp) {
    // The parent of 9C is TH, which is already open, while 5D below it is closed. The move must
    // turn neither of them.
    Play play(Layout{"", {}, {"TD", "#5D TH 9C", "", "", "", "", ""}});
    play.PlayerMove("9C", Id("TD"));
    EXPECT_TRUE(play.LogicOpen("TH"));
    EXPECT_TRUE(play.ViewOpen("TH"));
    EXPECT_FALSE(play.LogicOpen("5D"));
    play.ExpectInStep();
    // The undo may close the parent only if the move opened it. Closing it regardless would hide
    // TH, which was face up before the move.
    play.history.Undo();
    EXPECT_TRUE(play.LogicOpen("TH"));
    EXPECT_TRUE(play.ViewOpen("TH"));
    EXPECT_EQ(play.ViewParent("9C"), Id("TH"));
    play.ExpectInStep();
}

TEST(Commands, PointsAreEarnedOncePerCardAndUndoTakesThemBack) {
    struct Case {
        bool standard;
        // Total scores after each of three moves of 2H: to the foundation, back down to a column,
        // and up again.
        int afterFoundation, afterTableau, afterFoundationAgain;
    };
    // Standard gives 10 for the foundation, 5 more for the column, and nothing for the second
    // trip, hence 10, 15, 15. Vegas gives 5 once and nothing afterwards. Uncovering 4C on the
    // first move adds no points in either mode.
    const Case cases[] = {{true, 10, 15, 15}, {false, 5, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standard ? "Standard" : "Vegas");
        Play play(Layout{"", {"AH", "", "", ""}, {"#4C 2H", "3S", "", "", "", "", ""}}, c.standard);
        play.PlayerMove("2H", Id("AH"));
        EXPECT_EQ(play.listener.score, c.afterFoundation);
        EXPECT_TRUE(play.logic->IsThronScored(Id("2H")));
        play.PlayerMove("2H", Id("3S"));
        EXPECT_EQ(play.listener.score, c.afterTableau);
        // The flag for the column move is set only where that move earned points, so in Vegas it
        // stays false.
        EXPECT_EQ(play.logic->IsCommunityScored(Id("2H")), c.standard);
        play.PlayerMove("2H", Id("AH"));
        EXPECT_EQ(play.listener.score, c.afterFoundationAgain);
        play.ExpectInStep();

        // The third move earned nothing, so its undo must leave the score alone. Subtracting the
        // usual foundation points here would give 5 instead of 15 in Standard.
        play.history.Undo();
        EXPECT_EQ(play.listener.score, c.afterTableau);
        play.history.Undo();
        EXPECT_EQ(play.listener.score, c.afterFoundation);
        // The flag goes back together with its points; otherwise a repeated move after the undo
        // would earn nothing.
        EXPECT_FALSE(play.logic->IsCommunityScored(Id("2H")));
        play.history.Undo();
        EXPECT_EQ(play.listener.score, 0);
        EXPECT_FALSE(play.logic->IsThronScored(Id("2H")));
        EXPECT_TRUE(play.LogicOpen("2H"));
        // 4C was opened by the first move, so the last of the three undos closes it again.
        EXPECT_FALSE(play.LogicOpen("4C"));
        play.ExpectInStep();
        EXPECT_FALSE(play.history.CanUndo());
    }
}

TEST(Commands, ShiftOfSeveralCardsIsOneUndoableStep) {
    struct Case {
        int count, moved;
    };
    // Counts 1 to 3 turn that many cards, while 5 and 0 each turn a single one.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{5, 1}, Case{0, 1}}) {
        // The four closed cards are the stock and the open 9S is already in the waste, so the
        // waste holds 1 + moved cards afterwards.
        Play play(Layout{"#2D #3D #4D #5D 9S", {}, {}});
        // A copy of the whole zone, so that the check after the undo covers order and faces, not
        // just the count.
        const std::vector<Card> before = play.logic->board.Zones[0].Cards;
        play.history.Execute(play.factory.CreateShift(c.count), true);
        EXPECT_EQ(play.logic->GetStockCount(), 4 - c.moved) << c.count;
        EXPECT_EQ(TableMirror::PileIds(*play.mirror.GetDeckStack()).size(),
                  static_cast<std::size_t>(1 + c.moved));
        play.ExpectInStep();
        play.history.Undo();
        EXPECT_EQ(play.logic->board.Zones[0].Cards, before);
        play.ExpectInStep();
    }
}

TEST(Commands, RecycleCountsPassesAndUndoes) {
    // Every card is open, so the stock is empty and the whole pile is waste, ready for a redeal.
    Play play(Layout{"2D 3D 4D", {}, {}});
    play.history.Execute(play.factory.CreateReverseDeck(), true);
    EXPECT_EQ(play.listener.passes, 1);
    // In the logic a redeal only closes the cards and keeps their order. The view's stock pile
    // lists the same cards reversed, with 2D last, and that is the card turned next.
    EXPECT_EQ(play.logic->board.Zones[0].Cards, ParseCards("#2D #3D #4D"));
    EXPECT_EQ(TableMirror::PileIds(*play.mirror.GetStockStack()),
              (std::vector<int>{Id("4D"), Id("3D"), Id("2D")}));
    play.ExpectInStep();
    // The first card turned in the last pass is again the next one.
    play.history.Execute(play.factory.CreateShift(), true);
    EXPECT_EQ(TableMirror::PileIds(*play.mirror.GetDeckStack()), std::vector<int>{Id("2D")});
    play.ExpectInStep();
    // The first undo takes back the turned card, the second the redeal and its pass.
    play.history.Undo();
    play.history.Undo();
    EXPECT_EQ(play.listener.passes, 0);
    EXPECT_EQ(play.logic->board.Zones[0].Cards, ParseCards("2D 3D 4D"));
    EXPECT_EQ(TableMirror::PileIds(*play.mirror.GetDeckStack()),
              (std::vector<int>{Id("2D"), Id("3D"), Id("4D")}));
    play.ExpectInStep();
}

TEST(Commands, SolutionRecordsBecomePlaybackSteps) {
    Play play(Layout{"#2D #3D #4D #5D #6D #7D #8D", {}, {"TH", "9C", "", "", "", "", ""}});
    // Seven stock cards turned in four records, so the redeal finds the stock empty as play does.
    const std::vector<MoveRecord> records = {
        MoveRecord(MoveKind::ShiftDeckThird),           MoveRecord(MoveKind::ShiftDeckTwice),
        MoveRecord(MoveKind::ShiftDeckOnece),           MoveRecord(MoveKind::ShiftDeckOnece),
        MoveRecord(MoveKind::Move, Id("9C"), Id("TH")), MoveRecord(MoveKind::Nothing, 1, 2),
        MoveRecord(static_cast<MoveKind>(9)),           MoveRecord(MoveKind::ReverseDeck)};
    struct Case {
        bool drawOne;
        std::size_t steps;
    };
    // With draw-one each turned card is its own step: 3 + 2 + 1 + 1 turns, one move and one redeal
    // make 9. Otherwise each record is one step, 4 + 1 + 1 = 6. The Nothing record and the unknown
    // kind 9 yield no step in either mode.
    for (const Case c : {Case{true, 3 + 2 + 1 + 1 + 1 + 1}, Case{false, 6}}) {
        EXPECT_EQ(play.factory.CreateSolutionCommands(records, c.drawOne).size(), c.steps);
    }
    // Played back: seven cards turned, the column move, then the redeal.
    CommandQueue queue;
    for (const GameCommandPtr& command : play.factory.CreateSolutionCommands(records, false)) {
        queue.Add(command);
    }
    while (queue.HasNext()) {
        queue.ExecuteNext();
        play.ExpectInStep();
    }
    EXPECT_EQ(play.listener.passes, 1);
    EXPECT_EQ(play.ViewParent("9C"), Id("TH"));
    // All seven turned cards are back in the stock after the redeal.
    EXPECT_EQ(play.logic->GetStockCount(), 7);
    EXPECT_EQ(play.listener.score, 0);  // playback moves earn nothing
    EXPECT_EQ(queue.Count(), 6u);       // executed commands stay in the list

    try {
        // The unknown card is reported while the list is being built, before any command could
        // run.
        play.factory.CreateSolutionCommands({MoveRecord(MoveKind::Move, 999, -101)}, true);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Can't find card with id 999");
    }
}

TEST(Commands, TurnCardCommandTurnsBothSides) {
    Play play(Layout{"", {}, {"#5D", "", "", "", "", "", ""}});
    play.history.Execute(play.factory.CreateTurnCard(Id("5D")), true);
    EXPECT_TRUE(play.LogicOpen("5D"));
    EXPECT_TRUE(play.ViewOpen("5D"));
    play.history.Undo();
    EXPECT_FALSE(play.LogicOpen("5D"));
    EXPECT_FALSE(play.ViewOpen("5D"));
}

// Turns a thrown exception into its text so that it can be compared inline. If nothing is thrown,
// the fallback text makes the comparison fail.
template <typename F>
std::string MessageOf(F&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no exception";
}

TEST(Commands, BrokenInvariantsRaiseWithTheirTexts) {
    Play play(Layout{"", {}, {"TH", "9C", "", "", "", "", ""}});
    // -106 is the root of the second column, where 9C starts, so the undo must put it back there.
    ViewMoveCommand move(play.mirror, Id("9C"), Id("TH"), -106, false);
    EXPECT_EQ(MessageOf([&] { move.Undo(); }), "Cant undo command not executed yet");
    move.Execute();
    EXPECT_EQ(MessageOf([&] { move.Execute(); }), "Cant execute command already executed");
    move.Undo();
    EXPECT_EQ(play.ViewParent("9C"), -106);

    ViewShakeCommand shake(play.mirror, Id("9C"));
    shake.Execute();
    EXPECT_EQ(play.mirror.shakes, std::vector<int>{Id("9C")});
    EXPECT_EQ(MessageOf([&] { shake.Undo(); }), "Shake can't be unexecuted!");
    EXPECT_EQ(MessageOf([&] { ViewShakeCommand(play.mirror, 999).Execute(); }),
              "Can't find card with id 999");
    // Unlike the shake command, this call ignores an unknown id, and the list of shakes keeps its
    // single entry.
    play.mirror.ShakeCardIfPresent(999);
    EXPECT_EQ(play.mirror.shakes.size(), 1u);

    // The commands above were run directly, so the history has recorded none of them.
    EXPECT_FALSE(play.history.CanUndo());
    EXPECT_EQ(MessageOf([&] { play.history.Undo(); }), "no commands found");
    CommandQueue queue;
    EXPECT_EQ(MessageOf([&] { queue.ExecuteNext(); }), "no next command");
}

TEST(Commands, HistoryKeepsOnlyRecordedCommandsAndReportsEachUndo) {
    Play play(Layout{"#2D #3D", {}, {"TH", "9C", "", "", "", "", ""}});
    int undone = 0;
    play.history.SetAfterUndo([&] { ++undone; });
    play.history.Execute(play.factory.CreateShift(), true);
    // Passing false runs the shake without recording it. It could not be undone anyway, and the
    // next undo must reach the shift.
    play.history.Execute(std::make_shared<ViewShakeCommand>(play.mirror, Id("9C")), false);
    EXPECT_EQ(play.history.Count(), 1u);
    play.history.Undo();
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(play.history.CanUndo());
    play.history.Execute(play.factory.CreateShift(), true);
    // Clearing forgets the commands without undoing them, so the callback does not run and the
    // counter stays at 1.
    play.history.Clear();
    EXPECT_FALSE(play.history.CanUndo());
    EXPECT_EQ(undone, 1);
}

TEST(Commands, HintMoveOnlyHighlights) {
    Play play(Layout{"", {}, {"TH", "9C", "", "", "", "", ""}});
    ViewHintMoveCommand hint(play.mirror, Id("9C"), Id("TH"));
    hint.Execute();
    // Undoing a hint does nothing visible: the highlight stays in the list until ClearHighlights
    // is called.
    hint.Undo();
    EXPECT_EQ(play.ViewParent("9C"), -106);
    EXPECT_EQ(play.mirror.highlights, (std::vector<std::pair<int, int>>{{Id("9C"), Id("TH")}}));
    play.mirror.ClearHighlights();
    EXPECT_TRUE(play.mirror.highlights.empty());
}

TEST(Commands, WhileLoadingOnlyScoresAndFlagsAct) {
    Play play(Layout{"#2D", {"AH", "", "", ""}, {"2H", "", "", "", "", "", ""}});
    play.listener.loaded = false;
    bool viewLoaded = false;
    // A second factory whose last argument tells whether the view is loaded. It stays false here,
    // and the listener's own flag is off too, so both sides hold back their card moves.
    CommandFactory factory(*play.logic, play.listener, play.mirror, true, [&] { return viewLoaded; });
    factory.CreatePlayerMove(Id("2H"), Id("AH"), -105, false, false)->Execute();
    factory.CreateShift()->Execute();
    play.listener.ReverseDeck(false);
    EXPECT_EQ(play.logic->GetParentId(Id("2H")), -105);
    EXPECT_EQ(play.ViewParent("2H"), -105);
    EXPECT_EQ(play.logic->board.Zones[0].Cards, ParseCards("#2D"));
    EXPECT_EQ(play.listener.passes, 0);
    // The score and the scored flag are applied although the card never left its column.
    EXPECT_EQ(play.listener.score, 10);
    EXPECT_TRUE(play.logic->IsThronScored(Id("2H")));
}

}  // namespace

namespace {

// The stage manager's shape: hooks for sounds and saves on top of the plain listener.
struct HookedListener : LogicGameListener {
    using LogicGameListener::LogicGameListener;
    std::vector<std::string> calls;
    void OnShiftDeck(bool undo) override { calls.push_back(undo ? "unshift" : "shift"); }
    void OnReverseDeck(bool undo) override {
        // Reads the pass count at the moment the hook runs, so the recorded text also shows that
        // the count was updated first.
        calls.push_back((undo ? "unreverse " : "reverse ") + std::to_string(passes));
    }
    void OnScore(int points) override { calls.push_back("score " + std::to_string(points)); }
};

TEST(Commands, ListenerHooksRunOnlyWhileLoaded) {
    TestTable table(Layout{"#2D 3D", {}, {}});
    HookedListener listener(table.logic.get());
    listener.ShiftDeck();
    listener.UndoShiftDeck();
    listener.ReverseDeck(false);
    // The redeal ran with 2D still in the stock, and its undo opens the whole zone, so 2D ends
    // face up although it started closed.
    listener.ReverseDeck(true);
    listener.Score(5);
    EXPECT_EQ(listener.calls,
              (std::vector<std::string>{"shift", "unshift", "reverse 1", "unreverse 0", "score 5"}));
    listener.calls.clear();
    listener.loaded = false;
    listener.ShiftDeck();
    listener.ReverseDeck(false);
    listener.Score(-5);
    // Only the score hook still runs when the listener is not loaded.
    EXPECT_EQ(listener.calls, std::vector<std::string>{"score -5"});
    // The loaded calls turned and took back 2D, redealt and undid the redeal; the others changed nothing.
    EXPECT_EQ(table.logic->board.Zones[0].Cards, ParseCards("2D 3D"));
}

}  // namespace
