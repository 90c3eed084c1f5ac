/*
 * Checks the questions and changes the table logic offers, apart from any view. The board is a
 * list of twelve zones: 0 holds stock and waste together, 1 to 4 are the foundations and 5 to 11
 * the columns. Negative ids name the places where piles begin, and card ids name the cards, so one
 * lookup serves both. The tests deal known decks or small layouts and compare positions, parents,
 * scoring flags and zone numbers.
 */
#include <gtest/gtest.h>

#include "TestTable.h"

namespace {

TEST(GameLogic, CardInfosAfterTheDeal) {
    const std::vector<Card> deck = ShuffledDeck(21);
    GameLogic logic(deck, {});
    const std::vector<CardInfo> infos = logic.GetCardInfos();
    ASSERT_EQ(infos.size(), 52u);
    // The stock is listed first: the 24 cards left after the 28 dealt to the columns, in deck
    // order and closed.
    for (int i = 0; i < 24; ++i) {
        const CardInfo& info = infos[i];
        EXPECT_EQ(info.Id, deck[28 + i].Id);
        EXPECT_EQ(info.Zone, ZoneKind::Deck);
        EXPECT_EQ(info.ZoneIndex, 0);
        EXPECT_EQ(info.InStackIndex, i);
        EXPECT_FALSE(info.Open);
    }
    // Runs on through all columns from the end of the stock entries, and ends at 52.
    int next = 24;
    for (int column = 0; column < 7; ++column) {
        for (int k = 0; k <= column; ++k, ++next) {
            const CardInfo& info = infos[next];
            // Column c begins at c(c + 1) / 2 in the deck, as the columns before it hold 1 + 2 +
            // ... + c cards. Column 3 starts at 6 and takes cards 6 to 9.
            EXPECT_EQ(info.Id, deck[column * (column + 1) / 2 + k].Id);
            EXPECT_EQ(info.Zone, ZoneKind::Tableu);
            EXPECT_EQ(info.ZoneIndex, column);
            EXPECT_EQ(info.InStackIndex, k);
            EXPECT_EQ(info.Open, k == column);
            EXPECT_EQ(static_cast<int>(info.Rank), deck[column * (column + 1) / 2 + k].Rank);
            EXPECT_EQ(static_cast<int>(info.Suit), deck[column * (column + 1) / 2 + k].Suit);
        }
    }
}

TEST(GameLogic, TurnedCardsAreNumberedWithinTheWaste) {
    const std::vector<Card> deck = ShuffledDeck(22);
    GameLogic logic(deck, {});
    for (int i = 0; i < 3; ++i) {
        // Cards leave the stock in deck order, starting with the first one after the columns.
        EXPECT_EQ(logic.TurnOne(), deck[28 + i].Id);
    }
    const std::vector<CardInfo> infos = logic.GetCardInfos();
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(infos[i].Id, deck[31 + i].Id);
        EXPECT_EQ(infos[i].ZoneIndex, 0);
        EXPECT_EQ(infos[i].InStackIndex, i);
    }
    // The waste follows the 24 - 3 = 21 stock cards in the list. It shares their zone kind but has
    // index 1, and its positions start again at 0.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(infos[21 + i].Id, deck[28 + i].Id);
        EXPECT_EQ(infos[21 + i].Zone, ZoneKind::Deck);
        EXPECT_EQ(infos[21 + i].ZoneIndex, 1);
        EXPECT_EQ(infos[21 + i].InStackIndex, i);
        EXPECT_TRUE(infos[21 + i].Open);
    }
}

TEST(GameLogic, ZoneQueries) {
    TestTable table(Layout{"#3D", {"", "AD", "", ""}, {"KS", "", "", "#5H 4C", "", "", ""}});
    GameLogic& logic = *table.logic;
    struct Case {
        int id;
        bool inFoundation, inTableau;
        int parent;
    };
    // The place ids belong to their own zone and have parent -1, as does the unknown 999. The
    // lowest card of a pile has the place as its parent, for instance KS has -105, and a card
    // above it has the card below, as 4C has 5H.
    const Case cases[] = {
        {-102, true, false, -1},           {-105, false, true, -1},        {-100, false, false, -1},
        {Id("AD"), true, false, -102},     {Id("KS"), false, true, -105},  {Id("5H"), false, true, -108},
        {Id("4C"), false, true, Id("5H")}, {Id("3D"), false, false, -100}, {999, false, false, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(logic.IsInFoundation(c.id), c.inFoundation) << c.id;
        EXPECT_EQ(logic.IsInTableau(c.id), c.inTableau) << c.id;
        EXPECT_EQ(logic.GetParentId(c.id), c.parent) << c.id;
    }
}

TEST(GameLogic, ScoringFlagsBelongToTheCard) {
    GameLogic logic(ShuffledDeck(23), {});
    // Zone 8 is the fourth column, and position 1 is a closed card in it with two more on top.
    const int id = logic.board.Zones[8].Cards[1].Id;
    logic.SetThronScored(id, true);
    EXPECT_TRUE(logic.IsThronScored(id));
    EXPECT_FALSE(logic.IsCommunityScored(id));
    logic.SetCommunityScored(id, true);
    // One flag is cleared while the other is set, which shows that they are stored separately.
    logic.SetThronScored(id, false);
    EXPECT_FALSE(logic.IsThronScored(id));
    EXPECT_TRUE(logic.IsCommunityScored(id));
    // The flag travels with the card.
    logic.MoveStack(id, -101);
    EXPECT_TRUE(logic.IsCommunityScored(id));
    // Ids that are no card read false and are not written.
    logic.SetThronScored(-101, true);
    EXPECT_FALSE(logic.IsThronScored(-101));
    EXPECT_FALSE(logic.IsCommunityScored(999));
}

TEST(GameLogic, SolutionIsKeptUnchanged) {
    // The list includes a Nothing record with ids of its own, to show that records are neither
    // dropped nor tidied.
    const std::vector<MoveRecord> solution = {
        MoveRecord(MoveKind::Move, 4, -101), MoveRecord(MoveKind::TurnCard, 9),
        MoveRecord(MoveKind::ShiftDeckThird), MoveRecord(MoveKind::Nothing, 7, 8)};
    EXPECT_EQ(GameLogic(ShuffledDeck(1), solution).solution, solution);
    EXPECT_TRUE(GameLogic(ShuffledDeck(1), {}).solution.empty());
}

TEST(GameLogic, ZoneConversionsRaiseOutsideTheBoard) {
    EXPECT_EQ(GameLogic::ZoneKindOf(0), ZoneKind::Deck);
    EXPECT_EQ(GameLogic::ZoneKindOf(4), ZoneKind::Foundation);
    EXPECT_EQ(GameLogic::ZoneKindOf(5), ZoneKind::Tableu);
    // The flag selects the waste half of zone 0, giving the same index 1 that turned cards report.
    // Foundations count from zone 1 and columns from zone 5, so zone 3 gives 2 and zone 11 gives
    // 6.
    EXPECT_EQ(GameLogic::ZoneIndexInKind(0, true), 1);
    EXPECT_EQ(GameLogic::ZoneIndexInKind(3, false), 2);
    EXPECT_EQ(GameLogic::ZoneIndexInKind(11, false), 6);
    // The nearest values on either side of the valid range 0 to 11.
    for (int bad : {-1, 12}) {
        try {
            GameLogic::ZoneKindOf(bad);
            // Reached only if nothing was thrown; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "no exception for " << bad;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Out of raange zone");
        }
        try {
            GameLogic::ZoneIndexInKind(bad, false);
            ADD_FAILURE() << "no exception for " << bad;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Out of range zone index");
        }
    }
}

}  // namespace
