/*
 * Plays seeded random games through the command factory and history, and after each action
 * compares the logic board with the table mirror. Listener, factory and history work around the
 * one table a game owns, so a command that changes only one side shows up at that step. Afterwards
 * the history is undone to its start, and board, view, score and passes must be back at the deal.
 * Failure messages carry the seed and, during play, the step, which is enough to replay the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "TestTable.h"
#include "logic/CommandFactory.h"
#include "logic/CommandHistory.h"
#include "logic/LogicGameListener.h"
#include "logic/ViewCommands.h"

namespace {

// The fallback applies only when the variable is unset. Text that does not begin with a number
// reads as 0, and with 0 deals the closing check on the number of moves fails, because 0 is not
// greater than 0.
uint32_t EnvOr(const char* name, uint32_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? static_cast<uint32_t>(std::strtoul(value, nullptr, 10)) : fallback;
}

// Every card lies in exactly one pile of each side, and the mirror's links agree both ways.
std::string PlacementFaults(const GameLogic& logic, const TableMirror& mirror) {
    std::string faults;
    // Ids run 1..52 in the soak's deck.
    std::vector<int> onBoard;
    onBoard.reserve(52);
    for (const Zone& zone : logic.board.Zones) {
        for (const Card& card : zone.Cards) {
            onBoard.push_back(card.Id);
        }
    }
    // Slots 0 and 1 are the two deck piles, 2 to 5 the foundations and 6 to 12 the columns. Each
    // slot must be filled before the walk below, which dereferences them all.
    std::array<const CardItemBase*, 13> roots{mirror.GetStockStack(), mirror.GetDeckStack()};
    for (int i = 0; i < 4; ++i) {
        roots[static_cast<std::size_t>(2 + i)] = mirror.GetFoundationStack(i);
    }
    for (int i = 0; i < 7; ++i) {
        roots[static_cast<std::size_t>(6 + i)] = mirror.GetTableuStack(i);
    }
    std::vector<int> onTable;
    onTable.reserve(52);
    for (const CardItemBase* root : roots) {
        // The walk starts at the root but records only children, so the negative root ids never
        // enter the list.
        for (const CardItemBase* item = root; item->childCard() != nullptr; item = item->childCard()) {
            if (item->childCard()->parentCard != item) {
                faults += "broken link above " + std::to_string(item->Id) + "\n";
            }
            onTable.push_back(item->childCard()->Id);
        }
    }
    for (const std::vector<int>* ids : {&onBoard, &onTable}) {
        // 53 slots let the ids 1 to 52 serve directly as indexes; slot 0 stays unused.
        std::array<int, 53> seen{};
        bool distinct = ids->size() == 52;
        for (int id : *ids) {
            // The range tests must come before the lookup, since short-circuiting keeps an id such
            // as -101 from being used as an index. The post-increment yields 0 only at the first
            // sighting, so a duplicate fails. Together with the size of 52, this proves that each
            // card is present once.
            distinct = distinct && id >= 1 && id <= 52 && seen[static_cast<std::size_t>(id)]++ == 0;
        }
        if (!distinct) {
            faults += std::string(ids == &onBoard ? "board" : "table") + " holds " +
                      std::to_string(ids->size()) + " cards, not the 52 of the deck\n";
        }
    }
    return faults;
}

// Foundation tops then tableau tops, the dragged card's own pile left out: where a drop may land.
std::vector<int> DropCandidates(const TableMirror& mirror, const CardItemBase& card) {
    std::vector<int> candidates;
    const CardItemBase* ownRoot = const_cast<CardItemBase&>(card).getRootCard();
    for (int i = 0; i < 11; ++i) {
        // Indexes 0 to 3 are foundations and 4 to 10 are columns 0 to 6, so foundations are
        // offered first.
        CardItemBase* root = i < 4 ? mirror.GetFoundationStack(i) : mirror.GetTableuStack(i - 4);
        if (root != ownRoot) {
            candidates.push_back(root->getChildestCard()->Id);
        }
    }
    return candidates;
}

// What an action did, spelled out only when a check fails.
struct Action {
    // Fields left at -1 do not apply to the action.
    const char* what = "";
    int card = -1;
    int target = -1;
    std::string Text() const {
        return std::string(what) + " card " + std::to_string(card) + " target " + std::to_string(target);
    }
};

// The table must stay the first member: members are built in the order of declaration, and the
// listener and factory are constructed from it.
struct SoakGame {
    TestTable table;
    LogicGameListener listener;
    CommandFactory factory;
    CommandHistory history;
    std::mt19937 actions;
    bool drawOne;

    SoakGame(uint32_t seed, bool drawOne, bool standard)
        : table(ShuffledDeck(seed)),
          listener(table.logic.get()),
          factory(*table.logic, listener, table.mirror, standard),
          actions(seed ^ 0x5bd1e995u),
          drawOne(drawOne) {
        // Random targets are drawn from this generator, not from the one that picks actions, so it
        // needs the seed too or a game could not be replayed.
        table.logic->rules.random.Seed(seed);
    }

    // Gives 0 to n - 1 and needs n to be at least 1; Act therefore returns before rolling on an
    // empty list of cards.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(actions); }

    void PlayerMove(const CardItemBase& card, int target) {
        // The old parent and its face state are read while the command is being built, before
        // Execute can move the card away from it.
        history.Execute(
            factory.CreatePlayerMove(card.Id, target, card.parentCard->Id, card.parentCard->isOppened, true),
            true);
    }

    // One action as a player makes it.
    Action Act() {
        GameLogic& logic = *table.logic;
        TableMirror& mirror = table.mirror;
        // One roll decides the action: 0 to 14 undoes, 15 to 39 draws or recycles, 40 to 74 taps
        // and 75 to 99 drops.
        const int roll = Roll(100);
        if (roll < 15) {
            if (!history.CanUndo()) {
                return {"undo with nothing to undo"};
            }
            history.Undo();
            return {"undo"};
        }
        if (roll < 40) {
            // The waste is not looked at, so recycling with no cards at all is played too.
            if (logic.IsStockEmpty()) {
                history.Execute(factory.CreateReverseDeck(), true);
                return {"recycle"};
            }
            // With two cards left in the stock, a draw of three becomes a draw of two.
            const int count = drawOne ? 1 : std::min(logic.GetStockCount(), 3);
            history.Execute(drawOne ? factory.CreateShift() : factory.CreateShift(count), true);
            // The number of cards drawn travels in the card field, so "draw card 3" in a message
            // means three cards.
            return {"draw", count};
        }
        const std::vector<int> touchable = TouchableCards(mirror);
        if (touchable.empty()) {
            return {"nothing to touch"};
        }
        const CardItemBase& card =
            mirror.getCardById(touchable[static_cast<std::size_t>(Roll(static_cast<int>(touchable.size())))]);
        if (roll < 75) {
            if (!logic.HasTarget(card.Id)) {
                history.Execute(std::make_shared<ViewShakeCommand>(mirror, card.Id), false);
                return {"tap refused", card.Id};
            }
            const int target = logic.GetRandomTarget(card.Id);
            PlayerMove(card, target);
            return {"tap", card.Id, target};
        }
        for (int target : DropCandidates(mirror, card)) {
            if (logic.CanDrop(card.Id, target)) {
                PlayerMove(card, target);
                return {"drop", card.Id, target};
            }
        }
        // No candidate took the card, so the view moves it from its parent back to that same
        // parent. The command receives only the mirror, as the board has nothing to change.
        history.Execute(std::make_shared<ViewMoveCommand>(mirror, card.Id, card.parentCard->Id,
                                                          card.parentCard->Id, false),
                        false);
        return {"drop snapped back", card.Id};
    }
};

TEST(Soak, RandomPlayKeepsLogicAndViewInStepAndUndoesToTheDeal) {
    const uint32_t firstSeed = EnvOr("LOGIC_SOAK_SEED", 1);
    const uint32_t deals = EnvOr("LOGIC_SOAK_DEALS", 1000);
    const int maxActions = 300;
    long moves = 0;
    for (uint32_t seed = firstSeed; seed < firstSeed + deals; ++seed) {
        // Even seeds draw one card and odd seeds three, while seeds divisible by 3 pass false for
        // standard. Any six consecutive seeds therefore cover all four combinations; seed 6, for
        // example, draws one with standard false.
        SoakGame game(seed, seed % 2 == 0, seed % 3 != 0);
        GameLogic& logic = *game.table.logic;
        const std::vector<CardInfo> dealtView = game.table.mirror.GetCardInfos();
        std::string faults =
            CardListDifferences(logic, game.table.mirror) + PlacementFaults(logic, game.table.mirror);
        ASSERT_EQ(faults, "") << "seed " << seed << " after the deal";
        for (int step = 0; step < maxActions; ++step) {
            const Action action = game.Act();
            faults =
                CardListDifferences(logic, game.table.mirror) + PlacementFaults(logic, game.table.mirror);
            ASSERT_EQ(faults, "") << "seed " << seed << " (LOGIC_SOAK_SEED=" << seed
                                  << " LOGIC_SOAK_DEALS=1) step " << step << ": " << action.Text();
        }
        // Taken before the undo loop, which takes the game back. The final check wants an average
        // above 50 per deal, so more than 50000 for the default 1000 deals.
        moves += static_cast<long>(game.history.Count());
        while (game.history.CanUndo()) {
            game.history.Undo();
        }
        // The board is measured against its own stored deal, the view against the snapshot taken
        // before the first action.
        for (int z = 0; z < Board::ZoneCount; ++z) {
            ASSERT_EQ(logic.board.Zones[z].Cards, logic.board.InitialZones[z].Cards)
                << "seed " << seed << " zone " << z;
        }
        ASSERT_EQ(game.table.mirror.GetCardInfos(), dealtView) << "seed " << seed;
        ASSERT_EQ(game.listener.score, 0) << "seed " << seed;
        ASSERT_EQ(game.listener.passes, 0) << "seed " << seed;
    }
    // The games must have got somewhere for the check to mean anything.
    EXPECT_GT(moves, static_cast<long>(deals) * 50);
}

}  // namespace
