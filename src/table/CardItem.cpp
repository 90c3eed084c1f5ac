/*
 * Keeps one card's face, turn-over animation and links to its neighbours on the table. initCard
 * sets the identity and look; openCardAnim then only records a target, and Update plays the turn
 * frame by frame, swaps the images halfway and reports the end to the view. The pile queries walk
 * the scene nodes rather than the logical links, except that a clear child link makes a card count
 * as having nothing on it.
 */
#include "table/CardItem.h"

#include <string>

#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "table/ImageSettings.h"
#include "table/CardHeader.h"
#include "table/CardItemsDeck.h"
#include "table/CardTouchHandler.h"
#include "table/SaluteAnimator.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "logic/ZoneIds.h"

using platform::GameObject;

namespace {

// Depth first over the card items below the node, the node itself excluded. A card lying on a card is
// always a direct child of its node, so the walk skips the pictures of each card.
template <class Fn>
void ForEachItemBelow(const GameObject& node, const Fn& fn) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        GameObject* child = node.Child(i);
        // A destroyed node can still be listed under its parent; it is skipped together with
        // everything below it.
        if (child->IsDestroyed()) {
            continue;
        }
        if (auto* item = child->GetComponent<CardItem>()) {
            // The card is visited before those lying on it, which gives the bottom to top order
            // that getChildCardsList and getChildestCard rely on.
            fn(item);
            ForEachItemBelow(*child, fn);
        }
    }
}

}  // namespace

platform::RectTransform& CardItem::rect() const {
    return Transform();
}

// isRoot and view must be set before this call: a root gets no back, face or scale, and a card
// without a view is not scaled.
void CardItem::initCard(int id, bool faceUp, int suit, int rank) {
    Id = id;
    isOppened = faceUp;
    Suit = suit;
    Rank = rank;
    if (!isRoot) {
        UpdateCardBack();
        openCard(faceUp);
    }
    if (auto* header = GetComponent<CardHeader>()) {
        header->Init(id, this);
    }
    Owner().SetName("Card id: " + std::to_string(id));
    if (!isRoot) {
        if (view != nullptr) {
            view->FitCardScale(*this, view->ConvertSizeCard(view->IsVertical()));
        }
    }
}

// Does not end a turn-over in progress, whose second half puts the target face back; call StopFlip
// first to keep this one.
void CardItem::openCard(bool up) {
    isOppened = up;
    if (faceImage != nullptr) {
        faceImage->Owner().SetActive(up);
    }
    if (backImage != nullptr) {
        backImage->Owner().SetActive(!up);
    }
}

void CardItem::openCardAnim(bool up) {
    if (isFlipping) {
        // The phase goes on from where it is. If the images have already been swapped, Update sees
        // that the face differs from the new target and swaps them again.
        flipToFaceUp = up;
        return;
    }
    isFlipping = true;
    flipToFaceUp = up;
    flipPhase = 1.0f;
}

// The view gets no OnCardTurned for a turn-over ended this way.
void CardItem::StopFlip() {
    if (!isFlipping) {
        return;
    }
    isFlipping = false;
    flipPhase = 1.0f;
    SetFlipWidth(1);
}

// The phase falls from 1 to -1 and its absolute value is the image width, so the card narrows to
// nothing and widens again. At speed 8 the whole way of 2 takes 0.25 s, with the face swapped
// after 0.125 s.
void CardItem::Update() {
    if (!isFlipping) {
        return;
    }
    const bool wasPositive = flipPhase > 0;
    flipPhase -= platform::Time::DeltaTime() * flipSpeed;
    if (flipPhase > 0) {
        SetFlipWidth(flipPhase);
        return;
    }
    // Swaps on the frame that reaches zero, and later only if the target was changed in the second
    // half.
    if (wasPositive || isOppened != flipToFaceUp) {
        openCard(flipToFaceUp);
    }
    if (flipPhase < -1) {
        // The turn is fully closed before the view is told, so a new turn-over started from
        // OnCardTurned is not overwritten here.
        flipPhase = 1;
        isFlipping = false;
        SetFlipWidth(1);
        if (view != nullptr) {
            view->OnCardTurned(this);
        }
        return;
    }
    SetFlipWidth(-flipPhase);
}

void CardItem::SetFlipWidth(float w) {
    for (platform::Image* image : {faceImage, backImage}) {
        if (image != nullptr) {
            image->Transform().SetLocalScale({w, 1, 1});
        }
    }
}

void CardItem::UpdateCardBack() {
    if (backImage == nullptr) {
        return;
    }
    const auto images = ImageSettings::instance();
    const auto& backs = images->cardbackHiResolurion;
    if (backs.empty()) {
        return;
    }
    // An index outside the list falls back to the first back.
    int index = GameSettings::Instance().visualCardBacksSet;
    if (index < 0 || index >= static_cast<int>(backs.size())) {
        index = 0;
    }
    backImage->SetSprite(backs[static_cast<size_t>(index)]);
}

// Calling it again reuses the handler and only replaces its links. The deck is read from the view
// now, so the view's deckContainer must be set beforehand.
void CardItem::attachListener(ICardInputListener* listener) {
    auto* handler = GetComponent<CardTouchHandler>();
    if (handler == nullptr) {
        handler = Owner().AddComponent<CardTouchHandler>();
    }
    handler->card = this;
    handler->listener = listener;
    handler->view = view;
    handler->deck = view != nullptr ? view->deckContainer : nullptr;
}

void CardItem::showSalute() {
    if (salute != nullptr) {
        salute->Show(Suit);
    }
}

std::vector<CardItem*> CardItem::getChildCardsList() const {
    std::vector<CardItem*> list;
    if (_childCard == nullptr) {
        return list;
    }
    ForEachItemBelow(Owner(), [&list](CardItem* item) { list.push_back(item); });
    return list;
}

CardItemBase* CardItem::getChildestCard() {
    if (_childCard == nullptr) {
        return this;
    }
    // The walk goes bottom to top, so the last card visited is the top one.
    CardItem* last = this;
    ForEachItemBelow(Owner(), [&last](CardItem* item) { last = item; });
    return last;
}

CardItem* CardItem::getParentCard() const {
    // Nodes without a card item are passed over, so the parent need not be the direct parent node.
    for (GameObject* node = Owner().Parent(); node != nullptr; node = node->Parent()) {
        if (auto* item = node->GetComponent<CardItem>()) {
            return item;
        }
    }
    return nullptr;
}

CardItemBase* CardItem::getRootCard() {
    CardItem* item = this;
    while (CardItem* up = item->getParentCard()) {
        item = up;
    }
    return item;
}

bool CardItem::CanClick() const {
    const CardItemBase* first = FirstCard();
    return first != nullptr && first->Id == zone_ids::Waste &&
           _childCard == nullptr;
}

bool CardItem::allowClick() const {
    return (faceImage != nullptr && faceImage->RaycastTarget()) ||
           (backImage != nullptr && backImage->RaycastTarget());
}

void CardItem::allowClick(bool allow) {
    for (platform::Image* image : {faceImage, backImage}) {
        if (image != nullptr) {
            image->SetRaycastTarget(allow);
        }
    }
}

// Spacing is negative, so the larger value is the tighter one. Upright with ratio 1.4, 20 items
// and spacing -30, an open card gets 13 * -30 * 1.1 / 20 = -21.45 and a closed one 13 * -30 / 40 =
// -9.75.
float CardItem::OffSetChildCard(int count, bool closed, bool vertical, float ratio, float spacing) {
    const int limit = ratio > 1.5f ? TallColumnLimit : ShortColumnLimit;
    if (count <= 10 || (vertical && count < limit)) {
        return spacing;
    }
    const float a = vertical ? (ratio <= 1.5f ? 13.0f : 50.0f) : 9.0f;
    const float n = static_cast<float>(count);
    const float d = closed ? a * spacing / (2 * n) : a * spacing * 1.1f / n;
    // Just past the limit the formula can come out wider than the plain spacing: 11 open items in
    // the same layout give -39, which is held at -30.
    return d < spacing ? spacing : d;
}
