#pragma once

// Helpers shared by the tests and benchmarks that deal seeded decks and play them like a player.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "logic/Card.h"
#include "logic/TableMirror.h"

// 52 face-down cards, ids suit * 13 + rank, in an order fixed by the seed.
inline std::vector<Card> ShuffledDeck(uint32_t seed) {
    std::vector<Card> deck;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            deck.emplace_back(suit * 13 + rank, rank, suit);
        }
    }
    std::mt19937 random(seed);
    std::shuffle(deck.begin(), deck.end(), random);
    return deck;
}

// A player's view of the table: the cards that can be touched (face up, and only the waste's top).
inline std::vector<int> TouchableCards(const TableMirror& mirror) {
    std::vector<int> cards;
    const CardItemBase* wasteTop = mirror.GetDeckStack()->getChildestCard();
    if (!wasteTop->isRoot) {
        cards.push_back(wasteTop->Id);
    }
    for (int i = 0; i < 4; ++i) {
        const CardItemBase* top = mirror.GetFoundationStack(i)->getChildestCard();
        if (!top->isRoot) {
            cards.push_back(top->Id);
        }
    }
    for (int i = 0; i < 7; ++i) {
        for (const CardItemBase* item = mirror.GetTableuStack(i)->childCard(); item != nullptr;
             item = item->childCard()) {
            if (item->isOppened) {
                cards.push_back(item->Id);
            }
        }
    }
    return cards;
}
