#pragma once

#include "platform/Math.h"

class CardItem;

// What a card's touch handler tells the table view.
class ICardInputListener {
public:
    virtual ~ICardInputListener() = default;
    virtual void pressByCard(CardItem* card) = 0;
    virtual void clickByCard(CardItem* card, bool isAuto) = 0;
    virtual void startDragCard(CardItem* card) = 0;
    // Pointer position in world space.
    virtual void dragCard(platform::Vector3 position) = 0;
    virtual void endDragCard(CardItem* card) = 0;
};
