/*
 * Runs the stock and the waste, two root cards whose piles hang below them as child nodes. A press
 * goes through OnPointerDown: the waste swallows its own, and any other becomes a stock tap,
 * passed to the view events, which decide what happens. ShiftDeck and TurnDeck carry out the moves
 * through the view, and after each of them the touch flags are set again so that only the waste's
 * top card answers. The counts are read from the scene each time, not stored.
 */
#include "table/CardItemsDeck.h"

#include <vector>

#include "control/IViewEvents.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "table/CardItem.h"
#include "table/CardMove.h"
#include "table/SolitaireStageViewHelperClass.h"

CardItemsDeck* CardItemsDeck::instance_ = nullptr;

CardItemsDeck* CardItemsDeck::instance() {
    return instance_;
}

void CardItemsDeck::Awake() {
    instance_ = this;
}

void CardItemsDeck::OnDestroy() {
    // Another deck may have registered itself since; its entry is left alone.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

// Suit and rank -1 mark a pile root, which has no face of its own.
CardItem* CardItemsDeck::initDeck(int id) {
    deckHiddenContainer->initCard(id, false, -1, -1);
    return deckHiddenContainer;
}

CardItem* CardItemsDeck::initDeckFaceUp(int id) {
    deckOpenedContainer->initCard(id, false, -1, -1);
    return deckOpenedContainer;
}

int CardItemsDeck::StockCount() const {
    return deckHiddenContainer != nullptr ? static_cast<int>(deckHiddenContainer->getChildCardsList().size())
                                          : 0;
}

int CardItemsDeck::WasteCount() const {
    return deckOpenedContainer != nullptr ? static_cast<int>(deckOpenedContainer->getChildCardsList().size())
                                          : 0;
}

int CardItemsDeck::ShiftDeck(bool forward) {
    CardItem* from = forward ? deckHiddenContainer : deckOpenedContainer;
    CardItem* to = forward ? deckOpenedContainer : deckHiddenContainer;
    CardItem* card = from->getChildestItem();
    // An empty pile returns its own root as the top card, so there is nothing to move and 0 comes
    // back instead of a card id.
    if (card == from) {
        return 0;
    }
    view->MoveCard(card, to->getChildestItem(), true);
    card->openCard(forward);
    if (forward) {
        UpdateWasteClickable();
    } else {
        // Touch is switched on here because UpdateWasteClickable reaches only cards still in the
        // waste.
        card->allowClick(true);
        UpdateWasteClickable();
    }
    return card->Id;
}

void CardItemsDeck::TurnDeck(bool back) {
    if (back) {
        MovePile(deckOpenedContainer, deckHiddenContainer, false);
    } else {
        MovePile(deckHiddenContainer, deckOpenedContainer, true);
        updateDeckOffsets(false);
    }
}

// Takes cards from the top and lays each on the one before, so the order is reversed: A, B, C
// bottom to top arrive as C, B, A. The reverse trip restores the order.
void CardItemsDeck::MovePile(CardItem* from, CardItem* to, bool faceUp) {
    CardItem* target = to->getChildestItem();
    // The loop ends only because MoveCard takes the card off the source pile at once, not on
    // arrival; otherwise the same top card would be found forever.
    for (CardItem* card = from->getChildestItem(); card != from; card = from->getChildestItem()) {
        view->MoveCard(card, target, true);
        card->openCard(faceUp);
        card->allowClick(true);
        target = card;
    }
    UpdateWasteClickable();
}

void CardItemsDeck::SetDeckImage(bool canRecycle) {
    if (image != nullptr) {
        image->SetSprite(canRecycle ? sprire_refresh : sprire_lock);
    }
}

void CardItemsDeck::UpdateStockVisibility() {
    if (deckHiddenContainer == nullptr) {
        return;
    }
    const std::vector<CardItem*> stock = deckHiddenContainer->getChildCardsList();
    const size_t count = stock.size();
    for (size_t i = 0; i < count; ++i) {
        CardItem* card = stock[i];
        if (card->backImage == nullptr) {
            continue;
        }
        // With five cards, indexes 0 to 2 are buried and only 3 and 4 show their backs.
        const bool buried = i + 2 < count;
        card->backImage->Owner().SetActive(!card->isOppened && !buried);
    }
}

// Run it after the waste changes, since the fan depends on how many cards lie above each one.
void CardItemsDeck::updateDeckOffsets(bool animate) {
    UpdateStockVisibility();
    if (deckOpenedContainer == nullptr) {
        return;
    }
    const std::vector<CardItem*> waste = deckOpenedContainer->getChildCardsList();
    const size_t count = waste.size();
    for (size_t i = 0; i < count; ++i) {
        // The offset stored on a card places the card lying on it. With five cards, 0 and 1 get
        // none and 2 to 4 get the fan, so cards 3 and 4 are shifted and card 2 stays square; the
        // top card's value is for the next one to land.
        const size_t above = count - 1 - i;
        waste[i]->offsetForAllChildsOpened = above > 2 ? platform::Vector2{0, 0} : platform::Vector2{wasteFan, 0};
    }
    for (CardItem* card : waste) {
        CardItem* below = card->getParentCard();
        if (below == nullptr) {
            continue;
        }
        const platform::Vector2 offset = SolitaireStageViewHelperClass::GetChildOffset(below);
        auto* move = card->GetComponent<CardMove>();
        if (animate && move != nullptr && move->IsMoving() && move->request.target == &below->rect()) {
            // Already on its way here: only the place it lands on changes, its arrival stays.
            move->request.offset = {offset.x, offset.y, 0};
            continue;
        }
        const platform::Vector3 at = card->rect().LocalPosition();
        // A resting card already in place is left alone, so no needless movement starts.
        if (move != nullptr && !move->IsMoving() && at.x == offset.x && at.y == offset.y) {
            continue;
        }
        if (view != nullptr) {
            view->updateOffset(card, animate);
        }
    }
    UpdateWasteClickable();
}

void CardItemsDeck::UpdateWasteClickable() {
    if (deckOpenedContainer == nullptr) {
        return;
    }
    // The list runs bottom to top, so the last card seen is the only one switched back on.
    CardItem* top = nullptr;
    for (CardItem* card : deckOpenedContainer->getChildCardsList()) {
        card->allowClick(false);
        top = card;
    }
    if (top != nullptr) {
        top->allowClick(true);
    }
}

// True for any press inside the waste, even one that shakes nothing, so the caller does not go on
// to draw from the stock.
bool CardItemsDeck::OnWastePress(const platform::PointerEventData& data) {
    if (deckOpenedContainer == nullptr || data.pressTarget == nullptr ||
        !data.pressTarget->IsChildOf(&deckOpenedContainer->Owner())) {
        return false;
    }
    // Only the waste's top card takes touch: a press here fell through a covered card or hit the empty
    // slot, and neither draws.
    const std::vector<CardItem*> waste = deckOpenedContainer->getChildCardsList();
    // Searching from the top down finds the uppermost card under the pointer. If that is the top
    // card itself, nothing shakes.
    for (auto it = waste.rbegin(); it != waste.rend(); ++it) {
        if ((*it)->rect().ContainsWorldPoint(data.pressPosition)) {
            if (it != waste.rbegin() && view != nullptr) {
                view->ShakeCard(*it);
            }
            break;
        }
    }
    return true;
}

void CardItemsDeck::OnPointerDown(platform::PointerEventData& data) {
    if (OnWastePress(data)) {
        return;
    }
    TapStock();
}

void CardItemsDeck::TapStock() {
    // Taken from the view on the first tap and kept from then on.
    if (viewEvents == nullptr && view != nullptr) {
        viewEvents = view->viewEvents;
    }
    // The user action is reported once, through the view when there is one, and even if the tap
    // then leads to nothing.
    if (view != nullptr) {
        view->NotifyUserAction();
    } else if (viewEvents != nullptr) {
        viewEvents->OnUserAction();
    }
    if (viewEvents == nullptr) {
        return;
    }
    // The return matters: turning the waste back refills the stock, and going on would also draw
    // from it in the same tap.
    if (StockCount() == 0) {
        viewEvents->OnEmptyStockTapped();
        return;
    }
    viewEvents->OnStockTapped();
    // The count is read again because the tap may have drawn the last card. In cumulative Vegas
    // play the empty stock then shows the lock at once.
    if (GameSettings::Instance().isCumulativeVegasSet && StockCount() == 0) {
        SetDeckImage(false);
    }
}
