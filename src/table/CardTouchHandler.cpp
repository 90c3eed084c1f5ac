/*
 * Follows one gesture on a card from press to release. An accepted press goes to the listener at
 * once and sets tapPending; the release then reports a click, unless a drag has begun in between
 * and cleared the flag. Presses on a stock card are handed to the deck, and a covered waste card
 * is only shaken, so neither of them sets the flag.
 */
#include "table/CardTouchHandler.h"

#include "persistence/GameSettings.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/ICardInputListener.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/Sound.h"
#include "logic/ZoneIds.h"

bool CardTouchHandler::IsBlocked() const {
    const CardItemBase* first = card->FirstCard();
    return first != nullptr && first->Id == zone_ids::Waste &&
           card->hasChildCard();
}

void CardTouchHandler::OnPointerDown(platform::PointerEventData& data) {
    if (card == nullptr || listener == nullptr) {
        return;
    }
    // A card of the stock is part of the stock's button.
    const CardItemBase* first = card->FirstCard();
    if (first != nullptr && first->isDeck && first->debugZoneIndex == 0) {
        if (deck != nullptr) {
            deck->OnPointerDown(data);
        }
        return;
    }
    if (IsBlocked()) {
        if (view != nullptr) {
            view->ShakeCard(card);
        }
        return;
    }
    listener->pressByCard(card);
    tapPending = true;
    if (GameSettings::Instance().isSoundSet) {
        Sound::Instance()->TouchCard();
    }
}

void CardTouchHandler::OnPointerUp(platform::PointerEventData& /*data*/) {
    if (tapPending && listener != nullptr) {
        // Cleared before the call, so a second release without a new press reports nothing.
        tapPending = false;
        listener->clickByCard(card, false);
    }
}

// The tap is already reported by OnPointerUp; acting here too would report it twice.
void CardTouchHandler::OnPointerClick(platform::PointerEventData& /*data*/) {}

void CardTouchHandler::OnBeginDrag(platform::PointerEventData& /*data*/) {
    if (card == nullptr || listener == nullptr) {
        return;
    }
    if (IsBlocked()) {
        if (view != nullptr) {
            view->ShakeCard(card);
        }
        return;
    }
    tapPending = false;
    listener->startDragCard(card);
}

void CardTouchHandler::OnDrag(platform::PointerEventData& data) {
    if (listener != nullptr) {
        listener->dragCard(platform::Vector3(data.position));
    }
}

void CardTouchHandler::OnEndDrag(platform::PointerEventData& /*data*/) {
    if (listener != nullptr) {
        listener->endDragCard(card);
    }
}
