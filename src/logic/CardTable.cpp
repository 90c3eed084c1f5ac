#include "logic/CardTable.h"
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
    return first != nullptr && zone_ids::IsFoundation(first->Id);
}
