/*
 * Checks the view side of the table: dealing, drawing, turning the deck over, restarting, and
 * refusing bad placements or cards. Cards hang from a pile's root as a chain, and PileIds reads
 * that chain from the bottom card to the top one. The mirror and the logic do not follow each
 * other here, so a test that compares them has to bring both to the same state itself.
 */
#include <gtest/gtest.h>

#include "TestTable.h"

namespace {

std::vector<int> IdsOf(const std::vector<Card>& cards) {
    std::vector<int> ids;
    for (const Card& card : cards) {
        ids.push_back(card.Id);
    }
    return ids;
}

TEST(TableMirror, InitBoardDealsColumnByColumnAndKeepsTheStockInListOrder) {
    const std::vector<Card> deck = ShuffledDeck(31);
    TestTable table(deck);
    for (int column = 0; column < 7; ++column) {
        const CardItemBase& root = *table.mirror.GetTableuStack(column);
        EXPECT_EQ(root.Id, -105 - column);
        const std::vector<int> pile = TableMirror::PileIds(root);
        ASSERT_EQ(pile.size(), static_cast<std::size_t>(column + 1));
        for (int k = 0; k <= column; ++k) {
            // The shorter columns before this one hold column * (column + 1) / 2 cards, so column
            // 3 starts at deck[6] and ends with deck[9]. All seven columns use up 28 cards.
            EXPECT_EQ(pile[k], deck[column * (column + 1) / 2 + k].Id);
            EXPECT_EQ(table.mirror.getCardById(pile[k]).isOppened, k == column);
        }
    }
    std::vector<int> stockTopFirst = TableMirror::PileIds(*table.mirror.GetStockStack());
    // PileIds gives the bottom card first; reversed, the list begins with the top of the stock,
    // which is deck[28].
    std::reverse(stockTopFirst.begin(), stockTopFirst.end());
    const std::vector<int> ids = IdsOf(deck);
    EXPECT_EQ(stockTopFirst, std::vector<int>(ids.begin() + 28, ids.end()));
    EXPECT_EQ(CardListDifferences(*table.logic, table.mirror), "");
    // Registry order: the cards from the last of the list to the first.
    const std::vector<CardInfo> infos = table.mirror.GetCardInfos();
    ASSERT_EQ(infos.size(), 52u);
    EXPECT_EQ(infos.front().Id, deck.back().Id);
    EXPECT_EQ(infos.back().Id, deck.front().Id);
}

TEST(TableMirror, RestartGathersEveryCardFaceDownIntoTheStock) {
    const std::vector<Card> deck = ShuffledDeck(32);
    TestTable table(deck);
    GameLogic& logic = *table.logic;
    logic.TurnOne();
    table.mirror.ShiftDeck(true);
    const int top = TableMirror::PileIds(*table.mirror.GetTableuStack(6)).back();
    // The target is simply the top of column 1, whichever card the seed put there; no rule of the
    // game is asked.
    table.mirror.MoveCard(top, TableMirror::PileIds(*table.mirror.GetTableuStack(0)).back(), false, false);

    // With a pattern that deals nothing, the gathered table stays as Restart left it.
    TableauPattern none;
    for (auto& row : none) {
        row.fill(" ");
    }
    table.mirror.InitBoard(-1, -100, logic.GetZoneIdTable().FoundationIds, logic.GetZoneIdTable().TableauIds,
                           deck, none);
    // Without a card in the waste, the later check that the deck stack is empty would hold even if
    // Restart gathered nothing from it.
    table.mirror.ShiftDeck(true);
    bool done = false;
    table.mirror.Restart(logic.GetInitialIds(), [&] { done = true; });
    // The flag is read right after the call, so Restart has to run the callback before it returns.
    EXPECT_TRUE(done);
    std::vector<int> stockTopFirst = TableMirror::PileIds(*table.mirror.GetStockStack());
    std::reverse(stockTopFirst.begin(), stockTopFirst.end());
    EXPECT_EQ(stockTopFirst, IdsOf(deck));
    for (int id : stockTopFirst) {
        EXPECT_FALSE(table.mirror.getCardById(id).isOppened);
    }
    EXPECT_FALSE(table.mirror.GetDeckStack()->hasChildCard());
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(table.mirror.GetTableuStack(i)->hasChildCard());
    }

    // With the usual pattern, a restart deals the same table as the first deal.
    TestTable fresh(deck);
    fresh.mirror.ShiftDeck(true);
    // An empty callback must be accepted as well.
    fresh.mirror.Restart(logic.GetInitialIds(), {});
    // The logic turned a card at the start of this test, so it has to return to the deal before it
    // can match the fresh mirror.
    logic.RestoreInitial();
    EXPECT_EQ(CardListDifferences(logic, fresh.mirror), "");
}

TEST(TableMirror, TurnDeckReversesThePile) {
    TestTable table(Layout{"AD 2D 3D", {}, {}});
    // The 3D on top of the waste becomes the bottom of the stock and AD its top, so the next pass
    // draws the cards in the same order as before.
    table.mirror.TurnDeck(true);
    EXPECT_EQ(TableMirror::PileIds(*table.mirror.GetStockStack()),
              (std::vector<int>{Id("3D"), Id("2D"), Id("AD")}));
    for (const char* card : {"AD", "2D", "3D"}) {
        EXPECT_FALSE(table.mirror.getCardById(Id(card)).isOppened);
    }
    table.mirror.TurnDeck(false);
    EXPECT_EQ(TableMirror::PileIds(*table.mirror.GetDeckStack()),
              (std::vector<int>{Id("AD"), Id("2D"), Id("3D")}));
    EXPECT_TRUE(table.mirror.getCardById(Id("AD")).isOppened);
}

TEST(TableMirror, ShiftDeckMovesTheTopCardBothWays) {
    TestTable table(Layout{"#2D #3D", {}, {}});
    EXPECT_EQ(table.mirror.ShiftDeck(true), Id("2D"));
    EXPECT_TRUE(table.mirror.getCardById(Id("2D")).isOppened);
    EXPECT_EQ(table.mirror.ShiftDeck(true), Id("3D"));
    // Both cards are in the waste by now, and drawing from an empty stock raises instead of
    // returning an id.
    EXPECT_THROW(table.mirror.ShiftDeck(true), std::logic_error);
    EXPECT_EQ(table.mirror.ShiftDeck(false), Id("3D"));
    EXPECT_FALSE(table.mirror.getCardById(Id("3D")).isOppened);
    // While loaded is false, ShiftDeck returns 0 and moves nothing: the stock keeps its one card,
    // the 3D put back just before.
    table.mirror.loaded = false;
    EXPECT_EQ(table.mirror.ShiftDeck(true), 0);
    EXPECT_EQ(TableMirror::PileIds(*table.mirror.GetStockStack()).size(), 1u);
}

TEST(TableMirror, RefusesToLayACardAnywhereButOnATop) {
    TestTable table(Layout{"", {}, {"#KD 9C", "TH", "", "", "", "", ""}});
    // KD is covered by 9C, so it is no top.
    EXPECT_THROW(table.mirror.MoveCard(Id("TH"), Id("KD"), false, false), std::logic_error);
    // 9C is a top, but it lies on KD itself; accepting the move would tie the pile into a loop.
    EXPECT_THROW(table.mirror.MoveCard(Id("KD"), Id("9C"), false, false), std::logic_error);
    EXPECT_EQ(TableMirror::PileIds(*table.mirror.GetTableuStack(0)), (std::vector<int>{Id("KD"), Id("9C")}));
    try {
        // An unknown id raises runtime_error, which is not related to the logic_error above, so
        // the catch below would not take one for the other.
        table.mirror.MoveCard(Id("9C"), 999, false, false);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Can't find card with id 999");
    }
}

TEST(TableMirror, CardListRejectsCardsOutOfRange) {
    struct Case {
        Card card;
        const char* message;
    };
    // The bad values lie just outside the accepted ranges: ranks run from 1 to 13 and suits from 0
    // to 3.
    const Case cases[] = {{Card(60, 0, 1), "Can't parse card item rank!"},
                          {Card(61, 14, 1), "Can't parse card item rank!"},
                          {Card(62, 5, 4), "Can't parse card item suit!"}};
    for (const Case& c : cases) {
        TableMirror mirror;
        const std::array<int, 4> foundations{-101, -102, -103, -104};
        const std::array<int, 7> tableau{-105, -106, -107, -108, -109, -110, -111};
        // This call stands outside the try block, so it must accept the bad card; the range is
        // checked only when the card list is read.
        mirror.InitBoard(-1, -100, foundations, tableau, {c.card}, MakeTableauPattern());
        try {
            mirror.GetCardInfos();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
