// The player's presses, taps and drags on cards, where a dragged card may land, and the auto-complete.
#include "table/SolitaireStageViewHelperClass.h"

#include <algorithm>
#include <utility>

#include "control/IViewEvents.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "table/CardHeader.h"
#include "table/CardItem.h"
#include "table/CardMove.h"
#include "table/ITableHud.h"
#include "table/Sound.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

void SolitaireStageViewHelperClass::NotifyUserAction() {
    if (viewEvents != nullptr) {
        viewEvents->OnUserAction();
    }
}

void SolitaireStageViewHelperClass::pressByDeck() {
    NotifyUserAction();
}

void SolitaireStageViewHelperClass::pressByVoid() {
    NotifyUserAction();
}

// Raises the card together with those lying on it at the press, before it is known whether a tap
// or a drag follows. Closed cards are raised too.
void SolitaireStageViewHelperClass::pressByCard(CardItem* card) {
    NotifyUserAction();
    BringStackToFront(card);
}

// Serves both the player's taps and those of AutoMoveCard, told apart by isAuto. Closed cards are
// ignored, and a card without a parent reports -1 as its parent id.
void SolitaireStageViewHelperClass::clickByCard(CardItem* card, bool isAuto) {
    if (card == nullptr || !card->isOppened) {
        return;
    }
    GameSettings::Instance().isSolutionMode = false;
    isBuilding = false;
    if (viewEvents != nullptr) {
        const int parentId = card->parentCard != nullptr ? card->parentCard->Id : -1;
        viewEvents->OnCardTapped(card->Id, parentId, isAuto);
    }
}

void SolitaireStageViewHelperClass::startDragCard(CardItem* card) {
    if (card == nullptr || !card->isOppened) {
        return;
    }
    isBuilding = false;
    GameSettings::Instance().isSolutionMode = false;
    card->allowClick(false);
    // Remembered now because the drop has to be reported together with the card it was lifted
    // from.
    dragOrigin = card->getParentCard();
    draggedCard = card;
    if (hud != nullptr) {
        hud->setTrigger(false, {});
    }
}

void SolitaireStageViewHelperClass::dragCard(Vector3 position) {
    if (draggedCard == nullptr) {
        return;
    }
    if (auto* move = draggedCard->GetComponent<CardMove>()) {
        // The drag state is entered on the first movement, not at the press; later calls only pass
        // the new position.
        if (move->state != CardMoveState::Drag) {
            move->MoveDragCard(true);
        }
        move->SetDragPosition(position);
    }
    if (touchPoint != nullptr) {
        touchPoint->Transform().SetPosition(position);
    }
}

// Works from draggedCard, not from its argument, so a call without a drag under way, such as a
// second one, does nothing.
void SolitaireStageViewHelperClass::endDragCard(CardItem* /*card*/) {
    if (draggedCard == nullptr || !draggedCard->isOppened) {
        return;
    }
    CardItem* dragged = draggedCard;
    dragged->allowClick(true);
    RefreshWasteClicks(dragged);
    if (auto* move = dragged->GetComponent<CardMove>()) {
        move->MoveDragCard(false);
    }
    if (hud != nullptr) {
        hud->HideTriggers();
    }
    // Measured where the card was let go, before the listener below can move it.
    const std::vector<int> near = FindNearCardIds(dragged);
    const int originId = dragOrigin != nullptr ? dragOrigin->Id : -1;
    // Cleared before the event goes out, so a listener that looks at the drag or starts another
    // finds none under way.
    draggedCard = nullptr;
    if (viewEvents != nullptr) {
        viewEvents->OnCardDropped(dragged->Id, originId, near, dragged, true);
    }
}

// An empty pile contributes its root, which makes it a possible landing place. Foundations come
// before columns, and FindNearCardIds keeps that order between equal distances.
std::vector<CardItem*> SolitaireStageViewHelperClass::GetTopCards() const {
    std::vector<CardItem*> tops;
    for (CardItem* root : foundationStacks) {
        tops.push_back(root->getChildestItem());
    }
    for (CardItem* root : tableuStacks) {
        tops.push_back(root->getChildestItem());
    }
    return tops;
}

// Gives the ids of the pile tops within the drop radius, nearest first. With a radius of 60 and
// tops at distances 45, 75 and 20, the result is the one at 20, then the one at 45.
std::vector<int> SolitaireStageViewHelperClass::FindNearCardIds(CardItem* dragged) const {
    CardItem* ownRoot = dragged->getRootItem();
    const Vector3 at = dragged->rect().Position();
    std::vector<std::pair<float, int>> found;
    for (CardItem* top : GetTopCards()) {
        // The card's own pile is left out, or it would usually be the nearest and the drop would
        // lead back to it.
        if (top->getRootItem() == ownRoot) {
            continue;
        }
        const Vector3 p = top->rect().Position();
        // Measured in x and y only, so cards lying at different depths are compared fairly.
        const float d = Vector2::Distance({at.x, at.y}, {p.x, p.y});
        if (d < dropRadius) {
            found.emplace_back(d, top->Id);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> ids;
    ids.reserve(found.size());
    for (const auto& entry : found) {
        ids.push_back(entry.second);
    }
    return ids;
}

// Only the last card of each column is offered; an empty column, whose deepest item is its root,
// gives none.
std::vector<CardItem*> SolitaireStageViewHelperClass::CollectAutoMoveCards() const {
    std::vector<CardItem*> cards;
    for (CardItem* root : tableuStacks) {
        CardItem* top = root->getChildestItem();
        if (top != root) {
            cards.push_back(top);
        }
    }
    return cards;
}

// Taps the column tops pass after pass until a pass changes nothing. If tapping tops 3, 8 and 12
// sends 3 away and bares 6, the next list is 6, 8, 12 and another pass follows; if the list stays
// 3, 8, 12, the routine ends.
platform::Routine SolitaireStageViewHelperClass::AutoMoveCard() {
    isAutoMoving = true;
    std::vector<CardItem*> lastTops;
    while (isAutoMoving) {
        autoMoveCards = CollectAutoMoveCards();
        // No card left to tap, or the same tops as before the last pass: nothing went up, and nothing will.
        if (autoMoveCards.empty() || autoMoveCards == lastTops) {
            isAutoMoving = false;
            break;
        }
        lastTops = autoMoveCards;
        co_await platform::WaitSeconds(0.02f);
        // The pass works on its own copy of testable references, since a tap can change the table
        // and a card may be destroyed during the waits.
        std::vector<platform::Ref<CardItem>> pass(autoMoveCards.begin(), autoMoveCards.end());
        for (const platform::Ref<CardItem>& card : pass) {
            co_await platform::WaitSeconds(0.05f);
            // Tested again after the wait because Reset and RemoveCards clear the flag to end this
            // routine; no handle to it is kept here.
            if (!isAutoMoving) {
                break;
            }
            if (!card) {
                continue;
            }
            if (GameSettings::Instance().isSoundSet) {
                Sound::Instance()->TouchCard();
            }
            clickByCard(card.Get(), true);
        }
    }
}

// True only for a card that carries another and has a CardHasChild marker somewhere above it in
// the object tree. The search begins at the parent, so a marker on the card itself does not count.
bool SolitaireStageViewHelperClass::DraggedFromMarkedParent(CardItem* dragged) const {
    if (dragged == nullptr || !dragged->hasChildCard()) {
        return false;
    }
    for (GameObject* node = dragged->Owner().Parent(); node != nullptr; node = node->Parent()) {
        if (node->GetComponent<CardHasChild>() != nullptr) {
            return true;
        }
    }
    return false;
}
