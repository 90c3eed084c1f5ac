#pragma once

#include "platform/Component.h"
#include "platform/PointerEvents.h"

class CardItem;
class CardItemsDeck;
class ICardInputListener;
class SolitaireStageViewHelperClass;

// Turns the event system's pointer events on a card into taps and drags for the table view.
class CardTouchHandler : public platform::Component,
                         public platform::IPointerDownHandler,
                         public platform::IPointerUpHandler,
                         public platform::IPointerClickHandler,
                         public platform::IBeginDragHandler,
                         public platform::IDragHandler,
                         public platform::IEndDragHandler {
public:
    CardItem* card = nullptr;
    ICardInputListener* listener = nullptr;
    // Handed with the listener from the card's view; each may be none.
    SolitaireStageViewHelperClass* view = nullptr;  // shakes a blocked card
    CardItemsDeck* deck = nullptr;                  // takes a press on a stock card
    bool tapPending = false;

    // A waste card with a card on it.
    bool IsBlocked() const;

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnPointerClick(platform::PointerEventData& data) override;
    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;
};
