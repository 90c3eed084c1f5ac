/*
 * Translates the game's board into the solver's position, reading the deck, the foundations and
 * then the columns. Whether a card is opened sorts it into waste or stock, face up or hidden.
 * Validity is left to Position::IsValid.
 */
#include "solver/BoardPosition.h"

namespace solver {

namespace {

// Ids start at 1 and codes at 0: id 14 becomes code 13.
uint8_t CodeOf(const Card& card) {
    return uint8_t(card.Id - 1);
}

}  // namespace

Position PositionFromBoard(const Board& board, bool drawOne, int redealsLeft) {
    Position p;
    p.drawOne = drawOne;
    p.redealsLeft = redealsLeft;
    // The deck zone holds the stock front first (the next card to turn), then the waste bottom to top.
    const std::vector<Card>& deck = board.Zones[Board::DeckZoneIndex].Cards;
    std::vector<uint8_t> stock;
    for (const Card& card : deck) {
        if (card.IsOpened) {
            p.deck.push_back(CodeOf(card));
        } else {
            stock.push_back(CodeOf(card));
        }
    }
    p.wasteCount = int(p.deck.size());
    // The waste must come first: 2 opened and 5 closed cards give wasteCount 2, with the stock at
    // indices 2 to 6.
    p.deck.insert(p.deck.end(), stock.begin(), stock.end());
    for (int f = Board::FirstFoundationIndex; f <= Board::LastFoundationIndex; ++f) {
        for (const Card& card : board.Zones[f].Cards) {
            // Counts by the card's own suit, not its zone; the range test keeps the index inside
            // home.
            if (card.Suit >= 0 && card.Suit < 4) {
                p.home[card.Suit]++;
            }
        }
    }
    for (int col = 0; col < Board::TableauCount; ++col) {
        for (const Card& card : board.Zones[Board::FirstTableauIndex + col].Cards) {
            (card.IsOpened ? p.up[col] : p.hidden[col]).push_back(CodeOf(card));
        }
    }
    return p;
}

}  // namespace solver
