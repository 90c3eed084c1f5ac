/*
 * These tests pin down how Board deals a deck into zones, finds cards and zones by id, moves cards
 * and returns to the deal. Zone 0 is the deck, 1 to 4 the foundations and 5 to 11 the tableau
 * columns, and a zone's id is -100 minus its index, so column 3 is zone 7 with id -107. Board
 * keeps the live Zones beside the InitialZones of the deal, and several tests change the first to
 * show that the second stays put. Moves here ignore the rules of the game: Board checks only ids
 * and places. The last test fixes the text forms of cards and moves.
 */
#include <gtest/gtest.h>

#include "TestTable.h"
#include "logic/Board.h"

namespace {

// Reduces cards to their ids so that only the order is compared; dealing opens the column tops, so
// their open state can differ from the deck's.
std::vector<int> IdsOf(const std::vector<Card>& cards) {
    std::vector<int> ids;
    for (const Card& card : cards) {
        ids.push_back(card.Id);
    }
    return ids;
}

TEST(Board, DealsColumnByColumnAndOpensOnlyTheColumnTops) {
    std::vector<Card> deck = ShuffledDeck(7);
    // Column 1 takes deck card 0, so card 1 is the first of column 2.
    deck[1].IsOpened = true;   // column 2, bottom: stays face up
    deck[30].IsOpened = true;  // stock card: stays face up
    const Board board(deck);
    for (int t = 0; t < 7; ++t) {
        const std::vector<Card>& column = board.Zones[Board::FirstTableauIndex + t].Cards;
        ASSERT_EQ(column.size(), static_cast<std::size_t>(t + 1));
        EXPECT_EQ(board.Zones[Board::FirstTableauIndex + t].Id, -105 - t);
        // The columns before t hold 1 + 2 + ... + t cards. The third column (t = 2) starts at deck
        // card 3 and the seventh at 21, ending at 27, which leaves cards 28 to 51 for the stock.
        const int first = t * (t + 1) / 2;
        for (int k = 0; k <= t; ++k) {
            EXPECT_EQ(column[k].Id, deck[first + k].Id);
            // Open cards are the top of each column and the one opened in the deck beforehand, at
            // deck index 1.
            EXPECT_EQ(column[k].IsOpened, k == t || first + k == 1) << "column " << t << " card " << k;
        }
    }
    for (int f = 0; f < 4; ++f) {
        EXPECT_TRUE(board.Zones[Board::FirstFoundationIndex + f].Cards.empty());
        EXPECT_EQ(board.Zones[Board::FirstFoundationIndex + f].Id, -101 - f);
    }
    const std::vector<Card>& stock = board.Zones[Board::DeckZoneIndex].Cards;
    ASSERT_EQ(stock.size(), 24u);
    EXPECT_EQ(board.Zones[Board::DeckZoneIndex].Id, -100);
    // The stock keeps the deck's order from front to back, and no card in it is opened by the
    // deal.
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(stock[i].Id, deck[28 + i].Id);
        EXPECT_EQ(stock[i].IsOpened, 28 + i == 30);
    }
}

TEST(Board, InitialCardsGiveBackTheDealtOrderAfterMoves) {
    const std::vector<Card> deck = ShuffledDeck(11);
    Board board(deck);
    // Takes the upper four cards of column 7, positions 3 to 6, to the first foundation, so the
    // live table no longer matches the deal.
    ASSERT_TRUE(board.MoveStack(board.Zones[11].Cards[3].Id, -101));
    ASSERT_TRUE(board.MoveCardToEnd(board.Zones[0].Cards[0].Id));
    EXPECT_EQ(IdsOf(board.GetInitialCards()), IdsOf(deck));
    EXPECT_EQ(board.GetInitialIds(), IdsOf(deck));
    // Dealing the initial cards again gives the same table.
    const Board again(board.GetInitialCards());
    // The comparison is with InitialZones because the live zones have been moved about.
    for (int z = 0; z < Board::ZoneCount; ++z) {
        EXPECT_EQ(again.Zones[z].Cards, board.InitialZones[z].Cards);
    }
}

TEST(Board, LookupFindsZonesAndCards) {
    const std::vector<Card> deck = ShuffledDeck(3);
    Board board(deck);
    // One looked-up id with the fields its location must carry; -1 stands for no index, position
    // or parent.
    struct Case {
        int id;
        bool found, isZone, isFoundationZone, isTableauZone, isCard, inDeck, inTableau;
        int zoneIndex, position, parentId;
        bool isBottom, isTop;
    };
    // A bottom card's parent is its zone's id, any other card's parent the card beneath it. The
    // deck's id is not found by Lookup, although it is the parent of the deck's first card. Stock
    // positions count from deck card 28, so card 51 is at 23.
    const Case cases[] = {
        {-101, true, true, true, false, false, false, false, 1, -1, -1, false, false},
        {-111, true, true, false, true, false, false, false, 11, -1, -1, false, false},
        {-100, false, false, false, false, false, false, false, -1, -1, -1, false, false},
        {-300, false, false, false, false, false, false, false, -1, -1, -1, false, false},
        {999, false, false, false, false, false, false, false, -1, -1, -1, false, false},
        // column 3 holds deck cards 3, 4, 5
        {deck[3].Id, true, false, false, false, true, false, true, 7, 0, -107, true, false},
        {deck[4].Id, true, false, false, false, true, false, true, 7, 1, deck[3].Id, false, false},
        {deck[5].Id, true, false, false, false, true, false, true, 7, 2, deck[4].Id, false, true},
        {deck[28].Id, true, false, false, false, true, true, false, 0, 0, -100, true, false},
        {deck[51].Id, true, false, false, false, true, true, false, 0, 23, deck[50].Id, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CardLocation location = board.Lookup(c.id);
        EXPECT_EQ(location.Found, c.found);
        // An id that is not found is not echoed back; the location holds -1 instead.
        EXPECT_EQ(location.Id, c.found ? c.id : -1);
        EXPECT_EQ(location.IsZone, c.isZone);
        EXPECT_EQ(location.IsFoundationZone, c.isFoundationZone);
        EXPECT_EQ(location.IsTableauZone, c.isTableauZone);
        EXPECT_EQ(location.IsCard, c.isCard);
        EXPECT_EQ(location.InDeck, c.inDeck);
        EXPECT_EQ(location.InTableau, c.inTableau);
        EXPECT_FALSE(location.InFoundation);
        EXPECT_EQ(location.ZoneIndex, c.zoneIndex);
        EXPECT_EQ(location.Position, c.position);
        EXPECT_EQ(location.ParentId, c.parentId);
        EXPECT_EQ(location.IsBottom, c.isBottom);
        EXPECT_EQ(location.IsTop, c.isTop);
        // Card can be read even for a zone or an unknown id: it then points to a card whose id is
        // -1, not to null.
        ASSERT_NE(location.Card, nullptr);
        EXPECT_EQ(location.Card->Id, c.isCard ? c.id : -1);
    }
    // The location holds the live card, not a copy.
    board.Lookup(deck[5].Id).Card->IsThronScored = true;
    EXPECT_TRUE(board.Zones[7].Cards[2].IsThronScored);
}

TEST(Board, MoveStackCarriesTheRunInOrderAndRefusesBadIds) {
    const std::vector<Card> deck = ShuffledDeck(5);
    Board board(deck);
    // A copy, since the move below shortens the live column and the old order is needed for
    // comparison.
    const std::vector<Card> column7 = board.Zones[11].Cards;
    // From the middle of column 7 onto a card of column 2: lands on top of column 2, order kept.
    ASSERT_TRUE(board.MoveStack(column7[4].Id, board.Zones[6].Cards[0].Id));
    // Positions 4 to 6 leave, so column 7 drops from seven cards to four and column 2 grows from
    // two to five.
    ASSERT_EQ(board.Zones[11].Cards.size(), 4u);
    const std::vector<Card>& column2 = board.Zones[6].Cards;
    ASSERT_EQ(column2.size(), 5u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(column2[2 + k], column7[4 + k]);
    }

    // Copies all zones to show that a refused move changes nothing, not merely that it returns
    // false.
    const auto before = board.Zones;
    // Cards 0 and 3 of the copied column are still in column 7, as only 4 to 6 were moved; the
    // last pair is therefore a move within one zone.
    const std::pair<int, int> refused[] = {
        {999, -101},                     // unknown card
        {column7[0].Id, 999},            // unknown target
        {-105, -106},                    // from a zone, not a card
        {column7[0].Id, column7[0].Id},  // onto itself
        {column7[0].Id, -100},           // the deck zone id is not a target
        {column7[0].Id, column7[3].Id},  // within its own zone
    };
    for (const auto& [from, to] : refused) {
        EXPECT_FALSE(board.MoveStack(from, to)) << from << " -> " << to;
    }
    for (int z = 0; z < Board::ZoneCount; ++z) {
        EXPECT_EQ(board.Zones[z].Cards, before[z].Cards);
    }
    EXPECT_FALSE(board.MoveCardToEnd(999));
    EXPECT_FALSE(board.MoveCardToFront(-101));
}

// The deck's last card, taken off and put back by its origin (the deck zone), as an undo does.
TEST(Board, TheDecksLastCardGoesBackOntoTheEmptiedDeckZone) {
    const std::vector<Card> deck = ShuffledDeck(7);
    Board board(deck);
    // A reference to the live cards, so the size tested in the loop falls with each move.
    std::vector<Card>& stock = board.Zones[Board::DeckZoneIndex].Cards;
    // Taking the back card moves one card at a time, since nothing lies on top of it to be carried
    // along.
    while (stock.size() > 1) {
        ASSERT_TRUE(board.MoveStack(stock.back().Id, -101));
    }
    const Card last = stock.front();
    // The origin must be looked up before the move, because afterwards the card's parent is in
    // column 3.
    const CardLocation at = board.Lookup(last.Id);
    ASSERT_EQ(at.ParentId, -100);
    ASSERT_TRUE(board.MoveStack(last.Id, -107));
    ASSERT_TRUE(stock.empty());
    // The deck's id is accepted as a target here because the deck is empty; with cards in it, the
    // same id is refused in the test above.
    EXPECT_TRUE(board.MoveStack(last.Id, at.ParentId));
    ASSERT_EQ(stock.size(), 1u);
    EXPECT_EQ(stock.front(), last);
    EXPECT_EQ(board.Zones[7].Cards.size(), 3u) << "column 3 as dealt";
}

TEST(Board, MoveCardToEndAndToFrontStayInTheZone) {
    Board board(ShuffledDeck(9));
    // A copy of the dealt order, against which both moves are checked.
    const std::vector<Card> stock = board.Zones[0].Cards;
    ASSERT_TRUE(board.MoveCardToEnd(stock[0].Id));
    EXPECT_EQ(board.Zones[0].Cards.back(), stock[0]);
    EXPECT_EQ(board.Zones[0].Cards.front(), stock[1]);
    // Moving the same card to the front undoes the move to the end, so the whole stock must match
    // again, not just its ends.
    ASSERT_TRUE(board.MoveCardToFront(stock[0].Id));
    EXPECT_EQ(board.Zones[0].Cards, stock);
}

TEST(Board, RestoreInitialBringsBackTheDealIncludingFlags) {
    Board board(ShuffledDeck(13));
    // Taken before any change, so it would also reveal a change made to the initial zones
    // themselves.
    const auto dealt = board.InitialZones;
    board.ToggleOpened(board.Zones[11].Cards[0].Id);
    board.Zones[5].Cards[0].IsThronScored = true;
    board.Zones[6].Cards[1].IsCommunityScored = true;
    // Column 1 has a single card, so this empties the column and carries a scored flag to another
    // zone, which the restore has to undo as well.
    board.MoveStack(board.Zones[5].Cards[0].Id, -102);
    board.MoveCardToEnd(board.Zones[0].Cards[0].Id);
    board.RestoreInitial();
    for (int z = 0; z < Board::ZoneCount; ++z) {
        EXPECT_EQ(board.Zones[z].Id, dealt[z].Id);
        EXPECT_EQ(board.Zones[z].Cards, dealt[z].Cards);
        // The scored flags are checked by name, so the result does not rest on which fields card
        // equality compares.
        for (const Card& card : board.Zones[z].Cards) {
            EXPECT_FALSE(card.IsThronScored || card.IsCommunityScored);
        }
    }
    // The restored zones are copies: changing them leaves the initial table alone.
    board.ToggleOpened(board.Zones[11].Cards[0].Id);
    // The bottom card of column 7 was dealt closed; opening it in the live zone must not open it
    // here.
    EXPECT_FALSE(board.InitialZones[11].Cards[0].IsOpened);
}

TEST(Board, ZoneIdTableViewsTheBoardsArrays) {
    Board board(ShuffledDeck(1));
    const ZoneIdTable ids = board.GetZoneIdTable();
    EXPECT_EQ(ids.NoneId, -1);
    EXPECT_EQ(ids.DeckId, -100);
    EXPECT_EQ(std::vector<int>(ids.FoundationIds.begin(), ids.FoundationIds.end()),
              (std::vector<int>{-101, -102, -103, -104}));
    EXPECT_EQ(std::vector<int>(ids.TableauIds.begin(), ids.TableauIds.end()),
              (std::vector<int>{-105, -106, -107, -108, -109, -110, -111}));
    // The same address shows that the table refers to the board's own array and holds no copy, so
    // it must not outlive the board.
    EXPECT_EQ(ids.FoundationIds.data(), board.FoundationIds.data());
}

TEST(TextForms, CardAndCardInfoReadExactly) {
    // The whole string is compared, so a change to a field's order, spelling or spacing fails
    // here. Suit 1 reads as red and suit 3 as not red; a card built without the last argument is
    // closed.
    EXPECT_EQ(Card(40, 12, 1, true).ToString(),
              "[Card: Id=40, Rank=12, Suit=1, IsOpened=True, IsRed=True, IsAce=False, IsKing=False]");
    EXPECT_EQ(Card(7, 13, 3).ToString(),
              "[Card: Id=7, Rank=13, Suit=3, IsOpened=False, IsRed=False, IsAce=False, IsKing=True]");
    CardInfo info{40, true, Rank::Quen, Suit::Heart, ZoneKind::Tableu, 3, 5};
    EXPECT_EQ(info.ToString(),
              "Card Id: 40 Open: True Rank: Quen Suit: Heart Zone: Tableu ZoneIndex: 3 InStackIndex: 5");
    // Values outside the enums are printed as their numbers instead of a name.
    info = CardInfo{1, false, static_cast<Rank>(14), static_cast<Suit>(9), static_cast<ZoneKind>(7), 0, 0};
    EXPECT_EQ(info.ToString(),
              "Card Id: 1 Open: False Rank: 14 Suit: 9 Zone: 7 ZoneIndex: 0 InStackIndex: 0");
    EXPECT_EQ(ToString(MoveKind::ShiftDeckOnece), "ShiftDeckOnece");
}

}  // namespace
