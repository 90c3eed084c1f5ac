#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PlayedDeal.h"
#include "control/WinnableWatch.h"
#include "logic/CommandFactory.h"
#include "logic/CommandHistory.h"
#include "logic/DealLibrary.h"
#include "logic/DealParser.h"
#include "logic/GameLogic.h"
#include "logic/LogicGameListener.h"
#include "logic/TableMirror.h"
#include "platform/Resources.h"
#include "solver/BoardPosition.h"
#include "solver/Solver.h"

namespace {

using solver::Position;
using solver::Winnable;

constexpr uint8_t KingHearts = 1 * 13 + 12;
constexpr uint8_t KingDiamonds = 0 * 13 + 12;
constexpr uint8_t JackSpades = 3 * 13 + 10;
constexpr uint8_t QueenSpades = 3 * 13 + 11;
constexpr uint8_t KingSpades = 3 * 13 + 12;
constexpr int Unlimited = solver::SolveLimits::kUnlimitedRedeals;

// The end of a game: everything home but both red kings and the spades jack and queen in the deck, and
// the spades king alone in a column. Drawing the queen onto the waste before the jack goes home buries
// the three cards it could go on.
Position EndGame(int wasteCount, int redealsLeft, bool drawOne) {
    Position p;
    p.home = {12, 12, 13, 10};
    p.deck = {KingHearts, KingDiamonds, JackSpades, QueenSpades};
    p.up[0] = {KingSpades};
    p.wasteCount = wasteCount;
    p.redealsLeft = redealsLeft;
    p.drawOne = drawOne;
    return p;
}

struct EndGameCase {
    const char* name;
    int wasteCount;
    int redealsLeft;
    bool drawOne;
    Winnable answer;
};

class EndGameTest : public ::testing::TestWithParam<EndGameCase> {};

TEST_P(EndGameTest, AnswersWhetherTheBuriedCardsComeBack) {
    const EndGameCase& c = GetParam();
    Position p = EndGame(c.wasteCount, c.redealsLeft, c.drawOne);
    ASSERT_TRUE(p.IsValid());
    solver::PlayResult result = solver::SearchWinnable(p, {});
    EXPECT_EQ(result.answer, c.answer);
    if (c.answer == Winnable::Yes) {
        // The line sends the five cards home, with the turns and redeals it takes.
        int home = 0;
        for (const solver::Record& r : result.records) {
            home += r.kind == 1 && r.to > 0 ? 1 : 0;
        }
        EXPECT_EQ(home, 5) << solver::SolutionLine(result.records);
    } else {
        EXPECT_TRUE(result.records.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EndGameTest,
    ::testing::Values(EndGameCase{"JackOnTopDrawThree", 3, 0, false, Winnable::Yes},
                      EndGameCase{"QueenDrawnOverIt", 4, 0, false, Winnable::No},
                      EndGameCase{"QueenDrawnOverItDrawOne", 4, 0, true, Winnable::No},
                      EndGameCase{"OneRedealLeft", 4, 1, false, Winnable::Yes},
                      EndGameCase{"RedealsNotCounted", 4, Unlimited, false, Winnable::Yes}),
    [](const auto& info) { return std::string(info.param.name); });

// Positions whose only win takes a card back off a foundation: the search must find it, never answer
// that no win is left.
constexpr uint8_t Code(int suit, int rank) {
    return uint8_t(suit * 13 + rank - 1);
}
constexpr int D = 0, H = 1, C = 2, S = 3;

// The spades jack lies under the queen and both red kings are home: a red king must come down into an
// empty column to take the queen.
Position KingFromHomeToAnEmptyColumn() {
    Position p;
    p.home = {13, 13, 13, 10};
    p.hidden[0] = {JackSpades};
    p.up[0] = {QueenSpades};
    p.up[1] = {KingSpades};
    return p;
}

// The diamonds two lies under the three, both black fours are home and the red fives are the hearts one
// (home) and the diamonds one (face down): the hearts five comes down onto a black six, a black four onto
// it, and then the three can leave.
Position FiveAndFourBackFromHome() {
    Position p;
    p.home = {1, 5, 4, 4};
    p.hidden[0] = {Code(D, 5), Code(D, 4), Code(D, 2)};
    p.up[0] = {Code(D, 3)};
    p.up[1] = {Code(S, 13), Code(H, 12), Code(C, 11), Code(H, 10), Code(C, 9), Code(H, 8), Code(C, 7), Code(H, 6), Code(C, 5)};
    p.up[2] = {Code(C, 13), Code(D, 12), Code(S, 11), Code(D, 10), Code(S, 9), Code(D, 8), Code(S, 7), Code(D, 6), Code(S, 5)};
    p.up[3] = {Code(H, 13), Code(C, 12), Code(H, 11), Code(C, 10), Code(H, 9), Code(C, 8), Code(H, 7), Code(C, 6)};
    p.up[4] = {Code(D, 13), Code(S, 12), Code(D, 11), Code(S, 10), Code(D, 9), Code(S, 8), Code(D, 7), Code(S, 6)};
    return p;
}

// Searches the position in both draw modes and expects a win whose line has a move `wanted` picks out.
template <typename Wanted>
void ExpectWinWithMove(Position (*make)(), solver::PlayLimits limits, Wanted wanted) {
    for (bool drawOne : {true, false}) {
        Position p = make();
        p.drawOne = drawOne;
        ASSERT_TRUE(p.IsValid());
        // States bound the search; time only guards it, slowed as the checked build is.
        limits.timeLimit = 30;
        const solver::PlayResult result = solver::SearchWinnable(p, limits);
        ASSERT_EQ(result.answer, Winnable::Yes) << "draw one " << drawOne << ", states " << result.states;
        bool found = false;
        for (const solver::Record& r : result.records) {
            found |= r.kind == 1 && wanted(r);
        }
        EXPECT_TRUE(found) << solver::SolutionLine(result.records);
    }
}

struct BackFromHomeCase {
    const char* name;
    Position (*make)();
    bool everySplit;
};

class BackFromHomeTest : public ::testing::TestWithParam<BackFromHomeCase> {};

TEST_P(BackFromHomeTest, IsWinnableWithTheLineThatWinsIt) {
    const BackFromHomeCase& c = GetParam();
    solver::PlayLimits limits;
    limits.everySplit = c.everySplit;
    // A move whose card the line takes from a foundation lands on a column.
    ExpectWinWithMove(c.make, limits, [](const solver::Record& r) {
        return r.from == solver::CodeToId(KingHearts) || r.from == solver::CodeToId(KingDiamonds) ||
               r.from == solver::CodeToId(Code(H, 5));
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, BackFromHomeTest,
                         ::testing::Values(BackFromHomeCase{"KingToEmptyColumn", KingFromHomeToAnEmptyColumn, false},
                                           BackFromHomeCase{"KingToEmptyColumnWide", KingFromHomeToAnEmptyColumn, true},
                                           BackFromHomeCase{"FiveAndFour", FiveAndFourBackFromHome, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WinnableSearch, AWonTableIsWinnableWithNothingToPlay) {
    Position p;
    p.home = {13, 13, 13, 13};
    solver::PlayResult result = solver::SearchWinnable(p, {});
    EXPECT_EQ(result.answer, Winnable::Yes);
    EXPECT_TRUE(result.records.empty());
}

TEST(WinnableSearch, AnInvalidPositionIsUnknown) {
    Position p = EndGame(3, 0, false);
    p.deck[0] = JackSpades;  // one card twice, one missing
    EXPECT_FALSE(p.IsValid());
    EXPECT_EQ(solver::SearchWinnable(p, {}).answer, Winnable::Unknown);
}

// A freshly dealt game needs far more states than these limits give.
struct LimitCase {
    const char* name;
    uint32_t states;
    std::size_t memory;
    bool cancelled;
};

class LimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitTest, AReachedLimitAnswersUnknownWithinItsMemory) {
    const LimitCase& c = GetParam();
    Position p = Position::FromDeal(solver::ShuffledDeal(7), false, Unlimited);
    std::atomic<bool> cancel{c.cancelled};
    solver::PlayLimits limits;
    limits.stateLimit = c.states;
    limits.completeStateLimit = c.states;
    limits.memoryLimit = c.memory;
    limits.timeLimit = 30;
    limits.cancel = &cancel;
    solver::PlayResult result = solver::SearchWinnable(p, limits);
    EXPECT_EQ(result.answer, Winnable::Unknown);
    EXPECT_EQ(result.cancelled, c.cancelled);
    EXPECT_LE(result.states, c.states);
    EXPECT_LE(result.peakBytes, c.memory + (std::size_t{64} << 10)) << "one table growth over at most";
}

INSTANTIATE_TEST_SUITE_P(Cases, LimitTest,
                         ::testing::Values(LimitCase{"States", 40, std::size_t{48} << 20, false},
                                           LimitCase{"Memory", 1000000, std::size_t{100} << 10, false},
                                           LimitCase{"Cancelled", 1000000, std::size_t{48} << 20, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Draw one with free redeals: positions whose only win lays a card from the deck on a column for a card
// one rank lower to follow, that card face up in a column, in the deck, or on top of its foundation.
// A complete search that leaves such a move to wait for a use it does not see answers no win.

// The hearts jack lies on the ten, the spades jack, the diamonds jack and the clubs queen, face down: only
// the spades queen from the deck, laid on a red king, can take it (it cannot go home and come back, its
// jack is not home).
Position DeckQueenTakesAFaceUpJack() {
    Position p;
    p.home = {10, 9, 11, 10};
    p.hidden[0] = {Code(C, 12), Code(D, 11), Code(S, 11), Code(H, 10)};
    p.up[0] = {Code(H, 11)};
    p.up[1] = {Code(D, 13)};
    p.deck = {Code(D, 12), Code(H, 12), Code(H, 13), Code(C, 13), Code(S, 13), Code(S, 12)};
    return p;
}

// The hearts ten lies on the nine, the spades ten, the clubs jack and the diamonds queen: only the spades
// jack from the deck takes it, and only the hearts queen from the deck, laid on a black king, takes the
// jack (neither can go home first).
Position DeckQueenTakesAJackFromTheDeck() {
    Position p;
    p.home = {11, 8, 10, 9};
    p.hidden[0] = {Code(D, 12), Code(C, 11), Code(S, 10), Code(H, 9)};
    p.up[0] = {Code(H, 10)};
    p.up[1] = {Code(C, 13)};
    p.deck = {Code(D, 13), Code(H, 11), Code(H, 12), Code(H, 13), Code(C, 12), Code(S, 11), Code(S, 12), Code(S, 13)};
    return p;
}

// The spades ten lies on the nine, the hearts jack and the clubs queen: only the diamonds jack, back off
// its foundation, takes it, and only the spades queen from the deck, laid on a red king, takes the jack.
Position DeckQueenTakesAJackFromHome() {
    Position p;
    p.home = {11, 10, 11, 8};
    p.hidden[0] = {Code(C, 12), Code(H, 11), Code(S, 9)};
    p.up[0] = {Code(S, 10)};
    p.up[1] = {Code(H, 13)};
    p.deck = {Code(S, 11), Code(S, 12), Code(S, 13), Code(H, 12), Code(C, 13), Code(D, 12), Code(D, 13)};
    return p;
}

struct DeckCardCase {
    const char* name;
    Position (*make)();
    uint8_t laid;  // the deck card the line must lay on a column
};

class DeckCardTest : public ::testing::TestWithParam<DeckCardCase> {};

TEST_P(DeckCardTest, TheCompleteSearchLaysTheDeckCardAndWins) {
    const DeckCardCase& c = GetParam();
    const Position p = c.make();
    ASSERT_TRUE(p.IsValid());
    solver::PlayLimits limits;
    limits.stateLimit = 1;  // the narrow search stops at once: the complete one must find the win
    limits.timeLimit = 30;
    const solver::PlayResult result = solver::SearchWinnable(p, limits);
    ASSERT_EQ(result.answer, Winnable::Yes) << "states " << result.states;
    bool laid = false;
    for (const solver::Record& r : result.records) {
        laid |= r.kind == 1 && r.from == solver::CodeToId(c.laid) && r.to > 0 && r.to != solver::CodeToId(c.laid - 1);
    }
    EXPECT_TRUE(laid) << solver::SolutionLine(result.records);
}

// The complete search keeps its own budget: a narrow search stopped by its state limit does not stop it.
TEST(WinnableSearch, ALostTableIsProvedPastTheNarrowSearchsStateLimit) {
    for (bool drawOne : {true, false}) {
        solver::PlayLimits limits;
        limits.stateLimit = 1;
        limits.timeLimit = 30;
        const solver::PlayResult result = solver::SearchWinnable(EndGame(4, 0, drawOne), limits);
        EXPECT_EQ(result.answer, Winnable::No) << "draw one " << drawOne;
        EXPECT_GT(result.states, limits.stateLimit);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DeckCardTest,
                         ::testing::Values(DeckCardCase{"FaceUp", DeckQueenTakesAFaceUpJack, Code(S, 12)},
                                           DeckCardCase{"InTheDeck", DeckQueenTakesAJackFromTheDeck, Code(H, 12)},
                                           DeckCardCase{"OnItsFoundation", DeckQueenTakesAJackFromHome, Code(S, 12)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The spades four lies on the three and the diamonds five, face down, and only the hearts five can take
// it: the hearts five has to be on the table when the four leaves, though it could go home at once. It
// lies on the clubs six, or in the deck with the six a column top.
Position FourNeedsTheHeartsFive(bool fiveInTheDeck) {
    Position p;
    p.home = {4, 4, 5, 2};
    p.hidden[0] = {Code(D, 5), Code(S, 3)};
    p.up[0] = {Code(S, 4)};
    p.up[1] = {Code(C, 6)};
    p.up[2] = {Code(H, 13), Code(S, 12), Code(H, 11), Code(S, 10), Code(H, 9), Code(S, 8), Code(H, 7), Code(S, 6)};
    p.up[3] = {Code(C, 13), Code(H, 12)};
    for (int r = 6; r <= 13; ++r) {
        p.deck.push_back(Code(D, r));
    }
    for (int r = 7; r <= 12; ++r) {
        p.deck.push_back(Code(C, r));
    }
    for (int r : {6, 8, 10}) {
        p.deck.push_back(Code(H, r));
    }
    for (int r : {5, 7, 9, 11, 13}) {
        p.deck.push_back(Code(S, r));
    }
    if (fiveInTheDeck) {
        p.deck.push_back(Code(H, 5));
    } else {
        p.up[1].push_back(Code(H, 5));
    }
    return p;
}

TEST(WinnableSearch, ACardThatCouldGoHomeStaysOrComesBackForTheCardThatMustLieOnIt) {
    for (bool fiveInTheDeck : {false, true}) {
        for (bool drawOne : {true, false}) {
            Position p = FourNeedsTheHeartsFive(fiveInTheDeck);
            p.drawOne = drawOne;
            ASSERT_TRUE(p.IsValid());
            solver::PlayLimits limits;
            limits.stateLimit = 1;  // the narrow search stops at once: the complete one must find the win
            limits.timeLimit = 30;
            const solver::PlayResult result = solver::SearchWinnable(p, limits);
            ASSERT_EQ(result.answer, Winnable::Yes)
                << "five in the deck " << fiveInTheDeck << ", draw one " << drawOne << ", states " << result.states;
            bool laid = false;
            for (const solver::Record& r : result.records) {
                laid |= r.kind == 1 && r.from == solver::CodeToId(Code(S, 4)) && r.to == solver::CodeToId(Code(H, 5));
            }
            EXPECT_TRUE(laid) << solver::SolutionLine(result.records);
        }
    }
}

// Positions whose only win moves the diamonds jack, alone in a column, onto the clubs queen, so that a
// king can take the emptied column and free the four sixes under column 0: every card above five waits
// for them, and every other column stands on a king or on a face-down card. The complete search leaves
// such a move out unless a king could follow; here the king lies on the sixes, or in the deck with the
// hearts queen on the sixes waiting for it.
Position SixesUnderColumnZero(bool kingInTheDeck) {
    Position p;
    p.home = {5, 5, 5, 5};
    p.hidden[0] = {Code(D, 6), Code(H, 6), Code(C, 6), Code(S, 6)};
    p.up[0] = {kingInTheDeck ? Code(H, 12) : Code(S, 13)};
    p.up[1] = {Code(D, 11)};
    p.up[2] = {Code(D, 13), Code(C, 12)};
    p.up[3] = {Code(H, 13), Code(S, 12), Code(H, 11), Code(C, 10), Code(H, 9), Code(C, 8), Code(H, 7)};
    p.up[4] = {Code(C, 13), kingInTheDeck ? Code(D, 12) : Code(H, 12), Code(S, 11), Code(H, 10), Code(S, 9),
               Code(H, 8), Code(S, 7)};
    p.hidden[5] = {Code(C, 11), Code(D, 10)};
    if (!kingInTheDeck) {
        p.hidden[5].insert(p.hidden[5].begin(), Code(D, 12));
    }
    p.up[5] = {Code(S, 10), Code(D, 9), Code(S, 8), Code(D, 7)};
    p.hidden[6] = {Code(C, 9)};
    p.up[6] = {Code(D, 8), Code(C, 7)};
    if (kingInTheDeck) {
        p.deck = {Code(S, 13)};
    }
    return p;
}
Position KingFromUnderAFaceDownCard() {
    return SixesUnderColumnZero(false);
}
Position KingFromTheDeck() {
    return SixesUnderColumnZero(true);
}

// The hearts queen lies face down on the two, under the spades jack: the queen has to move onto a black
// king before the two, and every heart after it, can go home.
Position QueenOverItsOwnTwo() {
    Position p;
    p.home = {13, 1, 13, 10};
    p.hidden[0] = {Code(H, 2), Code(H, 12)};
    p.up[0] = {Code(S, 11)};
    p.up[1] = {Code(S, 13)};
    for (int r : {3, 4, 5, 6, 7, 8, 9, 10, 11, 13}) {
        p.deck.push_back(Code(H, r));
    }
    p.deck.push_back(Code(S, 12));
    return p;
}

TEST(WinnableSearch, AFaceDownCardOverALowerCardOfItsSuitMovesAwayForIt) {
    solver::PlayLimits limits;
    limits.stateLimit = 1;  // the narrow search stops at once: the complete one must find the win
    ExpectWinWithMove(QueenOverItsOwnTwo, limits, [](const solver::Record& r) {
        return r.from == solver::CodeToId(Code(H, 12)) && r.to != solver::CodeToId(Code(H, 11));
    });
}

struct EmptiedColumnCase {
    const char* name;
    Position (*make)();
};

class EmptiedColumnTest : public ::testing::TestWithParam<EmptiedColumnCase> {};

TEST_P(EmptiedColumnTest, TheCompleteSearchEmptiesTheColumnForTheKingAndWins) {
    solver::PlayLimits limits;
    limits.stateLimit = 1;  // the narrow search stops at once: the complete one must find the win
    ExpectWinWithMove(GetParam().make, limits, [](const solver::Record& r) {
        return r.from == solver::CodeToId(Code(D, 11)) && r.to == solver::CodeToId(Code(C, 12));
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptiedColumnTest,
                         ::testing::Values(EmptiedColumnCase{"FromUnderAFaceDownCard", KingFromUnderAFaceDownCard},
                                           EmptiedColumnCase{"FromTheDeck", KingFromTheDeck}),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<Card> DeckOf(const solver::Deal& deal) {
    std::vector<Card> deck;
    for (uint8_t code : deal.DealOrder()) {
        deck.emplace_back(solver::CodeToId(code), solver::CodeRank(code), solver::CodeSuit(code));
    }
    return deck;
}

TEST(BoardPosition, TheDealtBoardIsTheDealsPositionAndATurnMovesTheStockFrontToTheWaste) {
    solver::Deal deal = solver::ShuffledDeal(11);
    GameLogic logic(DeckOf(deal), {});
    EXPECT_EQ(solver::PositionFromBoard(logic.board, false, 2), Position::FromDeal(deal, false, 2));
    logic.TurnOne();
    Position turned = solver::PositionFromBoard(logic.board, false, 2);
    EXPECT_EQ(turned.wasteCount, 1);
    EXPECT_EQ(turned.deck, Position::FromDeal(deal, false, 2).deck) << "the waste comes first, the stock after";
    EXPECT_TRUE(turned.IsValid());
}

// ---- Positions a player reaches ----

// A shipped deal played on the logic by a random player (a card with a place goes to one of them, else
// the stock turns), as the benchmark plays it.
struct PlayedGame : PlayedDeal {
    PlayedGame(int deal, bool drawOne, int moves)
        : PlayedDeal(DealLibrary(platform::Resources::LoadText(drawOne ? "deals/draw1.txt" : "deals/draw3.txt"),
                                 drawOne)
                         .GetDeal(deal)[0],
                     uint32_t(deal + 1), drawOne) {
        for (int m = 0; m < moves; ++m) {
            Move();
        }
    }

    Position Here() const {
        return solver::PositionFromBoard(logic->board, drawOne, solver::SolveLimits::kUnlimitedRedeals);
    }

    // Plays the line on the logic record by record, each checked legal first; empty when it wins.
    std::string Replay(const std::vector<solver::Record>& line) {
        const std::vector<MoveRecord> records = DealParser::ParseSolution(solver::SolutionLine(line));
        for (std::size_t i = 0; i < records.size(); ++i) {
            const MoveRecord& r = records[i];
            if (r.Kind == MoveKind::Move) {
                const CardItemBase* card = mirror.FindCardItem(r.FromId);
                if (card == nullptr || !card->isOppened || !logic->CanDrop(r.FromId, r.ToId)) {
                    return "record " + std::to_string(i + 1) + " is not a legal move";
                }
            } else if (r.Kind == MoveKind::ReverseDeck && !logic->IsStockEmpty()) {
                return "record " + std::to_string(i + 1) + " redeals a stock that is not empty";
            } else if (r.Kind >= MoveKind::ShiftDeckOnece && r.Kind <= MoveKind::ShiftDeckThird &&
                       logic->IsStockEmpty()) {
                return "record " + std::to_string(i + 1) + " turns an empty stock";
            }
            for (const GameCommandPtr& command : factory->CreateSolutionCommands({r}, drawOne)) {
                command->Execute();
            }
        }
        return logic->IsWon() ? "" : "the line ends without a won table";
    }
};

struct PlayedCase {
    bool drawOne;
    int deal;
    int moves;
};

class PlayedPositionTest : public ::testing::TestWithParam<PlayedCase> {};

// The cut search against the plain one over every legal move: where both answer they agree (a cut that
// loses a win shows as its "not winnable" against the plain "winnable"), and a winning line wins when
// played on the logic from the position.
TEST_P(PlayedPositionTest, TheCutSearchAgreesWithThePlainOneAndItsLineWins) {
    const PlayedCase& c = GetParam();
    PlayedGame game(c.deal, c.drawOne, c.moves);
    const Position here = game.Here();
    ASSERT_TRUE(here.IsValid());
    solver::PlayLimits limits;
    limits.stateLimit = 40000;
    limits.timeLimit = 600;  // the state limit decides
    const solver::PlayResult cut = solver::SearchWinnable(here, limits);
    limits.cutWaiting = false;
    const solver::PlayResult plain = solver::SearchWinnable(here, limits);
    ASSERT_NE(cut.answer, Winnable::Unknown) << "a case the cut search answers within its limits";
    if (plain.answer != Winnable::Unknown) {
        EXPECT_EQ(cut.answer, plain.answer);
    }
    if (cut.answer == Winnable::Yes) {
        EXPECT_EQ(game.Replay(cut.records), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayedPositionTest, ::testing::ValuesIn(std::vector<PlayedCase>{
                                                        // Lost: the cut search has to see everything too, with its cuts.
                                                        PlayedCase{true, 7, 50}, PlayedCase{true, 5, 30},
                                                        PlayedCase{true, 26, 30}, PlayedCase{false, 7, 30},
                                                        PlayedCase{false, 15, 50},
                                                        // Winnable; the first is beyond the plain search's limit.
                                                        PlayedCase{true, 22, 30}, PlayedCase{true, 0, 30},
                                                        PlayedCase{true, 1, 50}, PlayedCase{false, 13, 30},
                                                        PlayedCase{false, 24, 50},
                                                    }),
                         [](const auto& info) {
                             return std::string(info.param.drawOne ? "DrawOne" : "DrawThree") + "Deal" +
                                    std::to_string(info.param.deal) + "Moves" + std::to_string(info.param.moves);
                         });

// Lost positions whose every line the complete search would take millions of states to walk: the cards
// that can never get home show it within a few. In the last, no king can ever find an empty column; seen
// as free it would take 160,000 states.
TEST(WinnableSearch, APositionWithACardThatCanNeverGetHomeIsLostWithinAFewStates) {
    struct Case {
        PlayedCase position;
        uint32_t states;
    };
    for (const Case& c : {Case{{true, 56, 40}, 2000}, Case{{true, 13, 60}, 2000}, Case{{false, 10, 60}, 2000},
                          Case{{false, 2, 60}, 60000}}) {
        PlayedGame game(c.position.deal, c.position.drawOne, c.position.moves);
        solver::PlayLimits limits;
        limits.stateLimit = 1;
        limits.completeStateLimit = c.states;
        limits.timeLimit = 600;  // the state limit decides
        const solver::PlayResult result = solver::SearchWinnable(game.Here(), limits);
        EXPECT_EQ(result.answer, Winnable::No) << "draw one " << c.position.drawOne << " deal " << c.position.deal
                                               << " moves " << c.position.moves << ", states " << result.states;
    }
}

// ---- The worker ----

solver::PlayLimits WatchLimits() {
    solver::PlayLimits limits;
    limits.stateLimit = 200000;
    limits.timeLimit = 20;
    return limits;
}

TEST(WinnableWatch, ANewPositionCancelsTheSearchAndNoAnswerOfTheOldOneShows) {
    WinnableWatch watch(WatchLimits());
    // A search that would run a long while, then at once the lost end game.
    watch.Request(Position::FromDeal(solver::ShuffledDeal(3), false, 0));
    watch.Request(EndGame(4, 0, false));
    EXPECT_EQ(watch.Answer(), Winnable::Unknown) << "nothing is known of a position just handed over";
    watch.Wait();
    ASSERT_TRUE(watch.Poll());
    EXPECT_EQ(watch.Answer(), Winnable::No);
    EXPECT_EQ(*watch.Position(), EndGame(4, 0, false));

    // Undone: the position before the draw is winnable again, with its line.
    watch.Request(EndGame(3, 0, false));
    EXPECT_EQ(watch.Answer(), Winnable::Unknown);
    watch.Wait();
    ASSERT_TRUE(watch.Poll());
    EXPECT_EQ(watch.Answer(), Winnable::Yes);
    EXPECT_FALSE(watch.Line().empty());
    EXPECT_FALSE(watch.Poll()) << "an answer is taken once";
}

TEST(WinnableWatch, ClearedItForgetsThePositionAndItsAnswer) {
    WinnableWatch watch(WatchLimits());
    watch.Request(EndGame(3, 0, false));
    watch.Clear();
    watch.Wait();
    EXPECT_FALSE(watch.Poll());
    EXPECT_EQ(watch.Answer(), Winnable::Unknown);
    EXPECT_FALSE(watch.Position().has_value());
}

}  // namespace
