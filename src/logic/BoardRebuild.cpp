/*
 * Refills the board's zones by walking the view's childCard chains from each pile root and
 * matching the items by id against copies of the board's cards. Zone ids and the initial snapshot
 * stay as they were.
 */
#include "logic/BoardRebuild.h"

#include <unordered_map>
#include <vector>

#include "logic/Board.h"
#include "logic/CardTable.h"

void RebuildBoardFromTable(Board& board, ICardTable& table) {
    ICardTable* cards = &table;
    std::unordered_map<int, Card> known;
    // Must run before any zone is overwritten, because pile takes ranks, suits and flags from
    // these copies.
    for (Zone& zone : board.Zones) {
        for (Card& card : zone.Cards) {
            known.emplace(card.Id, card);
        }
    }
    auto pile = [&known](CardItemBase* root) {
        std::vector<Card> out;
        // The walk starts at the root's child, so the root itself is not added; a null root gives
        // an empty pile.
        for (CardItemBase* item = root ? root->childCard() : nullptr; item != nullptr;
             item = item->childCard()) {
            auto it = known.find(item->Id);
            if (it == known.end()) {
                continue;
            }
            Card card = it->second.Clone();
            card.IsOpened = item->isOppened;
            out.push_back(card);
        }
        return out;
    };
    for (int f = 0; f < Board::FoundationCount; ++f) {
        board.Zones[Board::FirstFoundationIndex + f].Cards = pile(cards->GetFoundationStack(f));
        for (Card& card : board.Zones[Board::FirstFoundationIndex + f].Cards) {
            card.IsThronScored = true;
        }
    }
    for (int t = 0; t < Board::TableauCount; ++t) {
        board.Zones[Board::FirstTableauIndex + t].Cards = pile(cards->GetTableuStack(t));
    }
    std::vector<Card> stock = pile(cards->GetStockStack());
    std::vector<Card> waste = pile(cards->GetDeckStack());
    // A stock chain of 1, 2, 3 with a waste chain of 4, 5 becomes 3, 2, 1, 4, 5.
    std::vector<Card> deck(stock.rbegin(), stock.rend());
    for (Card& card : deck) {
        card.IsOpened = false;
    }
    for (Card& card : waste) {
        card.IsOpened = true;
        deck.push_back(card);
    }
    board.Zones[Board::DeckZoneIndex].Cards = std::move(deck);
}
