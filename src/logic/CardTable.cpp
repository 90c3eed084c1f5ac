/*
 * Follows the parent and child links that chain items into piles, to find either end of a pile and
 * tell whether it is a foundation. The walks stop at a null link, so a chain must not form a loop.
 */
#include "logic/CardTable.h"

#include <stdexcept>

#include "logic/ZoneIds.h"

CardItemBase* CardItemBase::getRootCard() {
    CardItemBase* item = this;
    while (item->parentCard != nullptr) {
        item = item->parentCard;
    }
    return item;
}

CardItemBase* CardItemBase::getChildestCard() {
    CardItemBase* item = this;
    while (item->_childCard != nullptr) {
        item = item->_childCard;
    }
    return item;
}

// Unlike getRootCard, this gives null for an item without a parent, not the item itself.
CardItemBase* CardItemBase::FirstCard() const {
    if (parentCard == nullptr) {
        return nullptr;
    }
    CardItemBase* item = parentCard;
    while (item->parentCard != nullptr) {
        item = item->parentCard;
    }
    return item;
}

bool CardItemBase::CardInFoundationStack() const {
    const CardItemBase* first = FirstCard();
    // A foundation's own root has no parent and so yields false.
    return first != nullptr && zone_ids::IsFoundation(first->Id);
}

void CardItemBase::CheckRankAndSuit() const {
    if (Rank < 1 || Rank > 13) {
        throw std::runtime_error("Can't parse card item rank!");
    }
    if (Suit < 0 || Suit > 3) {
        throw std::runtime_error("Can't parse card item suit!");
    }
}
