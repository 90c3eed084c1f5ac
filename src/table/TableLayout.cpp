// Pile placement: laying cards on piles, their offsets and the column spacing, card size by orientation,
// and the card looks that follow the settings.
#include "table/SolitaireStageViewHelperClass.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "control/IViewEvents.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Tween.h"
#include "table/BetweenDistanceCard.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/CardMove.h"
#include "table/CardShakerAnim.h"
#include "table/ITableHud.h"
#include "table/PileWalk.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Longer side over shorter side, so the result is at least 1 and does not depend on orientation:
// 1080x1920 and 1920x1080 both give about 1.78. The floor of 1 keeps a screen that reports no size
// from dividing by zero.
float SolitaireStageViewHelperClass::RatioResolution() {
    const float w = static_cast<float>(std::max(1, platform::Screen::Width()));
    const float h = static_cast<float>(std::max(1, platform::Screen::Height()));
    return std::max(w, h) / std::min(w, h);
}

// Moves the object and clears the old parent's link, but only if that parent still names this
// card; another card may have taken the place since. The card's own parentCard and rootCard stay
// as they were: the overload that takes a target card sets them.
void SolitaireStageViewHelperClass::attachCard(CardItem* card, GameObject* node) {
    if (card->parentCard != nullptr && card->parentCard->_childCard == card) {
        card->parentCard->_childCard = nullptr;
    }
    card->Owner().SetParent(node, true);
}

void SolitaireStageViewHelperClass::attachCard(CardItem* card, CardItem* target) {
    // Checked before any link changes, so a refused move leaves the pile as it was. A card laid on
    // its own run would close a ring of _childCard links, and the root loop below would never end.
    if (table_view::RestsOn(target, card)) {
        throw std::logic_error("Can't lay card " + std::to_string(card->Id) + " on itself or a card on it");
    }
    attachCard(card, &target->Owner());
    BringStackToFront(target);
    target->_childCard = card;
    // A pile's base counts as its own root. The new root is passed on to the whole run above the
    // card, so moving three cards updates three rootCard fields; a target without a root leaves
    // them unchanged.
    CardItemBase* root = target->isRoot ? target : target->rootCard;
    if (root != nullptr) {
        for (CardItemBase* item = card; item != nullptr; item = item->_childCard) {
            item->rootCard = root;
        }
    }
    card->parentCard = target;
    // Comes last, when the links and roots already describe the new pile.
    if (deckContainer != nullptr) {
        deckContainer->updateDeckOffsets(true);
    }
}

// The offset that a card lying on this one takes. A root gives zero, so the first card covers the
// base exactly; higher up it depends on whether the card beneath is face up.
Vector2 SolitaireStageViewHelperClass::GetChildOffset(const CardItem* card) {
    if (card->isRoot) {
        return {0, 0};
    }
    return card->isOppened ? card->offsetForAllChildsOpened : card->offsetForAllChilds;
}

void SolitaireStageViewHelperClass::BringStackToFront(CardItem* card) {
    if (card == nullptr) {
        return;
    }
    // Raises the pile's root and then each object above it, stopping short of this view's own
    // object. Raising the root alone would leave the pile behind the neighbours of its container.
    for (GameObject* node = &card->getRootItem()->Owner(); node != nullptr && node != &Owner();
         node = node->Parent()) {
        if (node->Parent() == nullptr) {
            break;
        }
        node->SetAsLastSibling();
    }
}

// The links change at once even when the move is animated; only the position, the spacing check
// and the save wait for arrival. The callback belongs to the animated path: a move placed directly
// returns without calling it.
void SolitaireStageViewHelperClass::MoveCard(CardItem* card, CardItem* target, bool animate,
                                             std::function<void()> callback) {
    // Both roots are read before the attach, which rewrites the card's root. Read afterwards, a
    // move from a column to a foundation would look like one inside the foundation and give no
    // salute.
    const CardItem* fromRoot = card->getRootItem();
    const CardItem* toRoot = target->getRootItem();
    const bool salute =
        !fromRoot->isFoundation && toRoot->isFoundation && GameSettings::Instance().isEffectSet;
    // An earlier tween or shake still running would go on writing to the rect that this move is
    // about to place.
    platform::Tween::Kill(&card->rect());
    if (auto* shaker = card->GetComponent<CardShakerAnim>()) {
        shaker->Stop();
    }
    // Taken before the attach, so that the waste fan the attach lays out has the last word.
    card->offsetForAllChilds = target->offsetForAllChilds;
    card->offsetForAllChildsOpened = target->offsetForAllChildsOpened;
    attachCard(card, target);
    const Vector2 offset = GetChildOffset(target);
    auto* move = card->GetComponent<CardMove>();
    if (!animate || move == nullptr) {
        if (move != nullptr) {
            // Cancels a flight still under way, so that its arrival handler cannot place the card
            // a second time.
            move->state = CardMoveState::None;
            move->request.onArrive = nullptr;
        }
        setOffset(card, target, offset);
        return;
    }
    BringStackToFront(card);
    // Held as Refs because either card may be destroyed during the flight; the arrival then does
    // nothing and the callback is not called.
    platform::Ref<CardItem> cardRef(card);
    platform::Ref<CardItem> targetRef(target);
    // The card lands where the target's offset is on arrival: the waste fan may have changed it in
    // flight (a draw of three, a faster playback).
    auto arrive = [this, cardRef, targetRef, salute, callback = std::move(callback)] {
        if (!cardRef || !targetRef) {
            return;
        }
        // The card is placed and the layout saved before the callback runs, so the callback finds
        // the move complete.
        setOffset(cardRef.Get(), targetRef.Get(), GetChildOffset(targetRef.Get()));
        if (salute) {
            cardRef->showSalute();
        }
        if (callback) {
            callback();
        }
    };
    move->Move(card->Id, &card->rect(), &target->rect(), offset, std::move(arrive));
}

// Places the card, then refits the columns, then saves. While the table is loading or being built
// only the position is set.
void SolitaireStageViewHelperClass::setOffset(CardItem* card, CardItem* target, Vector2 offset) {
    card->rect().SetLocalPosition({offset.x, offset.y, 0});
    if (!IsLoaded() || isBuilding) {
        return;
    }
    for (CardItem* root : {card->RootItem(), target->RootItem()}) {
        if (root != nullptr && root->isTableu) {
            if (auto* spacing = root->GetComponent<BetweenDistanceCard>()) {
                spacing->CheckDistanceCard(false);
            }
        }
    }
    // A card without a root is reported to the save as -1.
    const int from = card->RootItem() != nullptr ? card->RootItem()->Id : -1;
    const int to = target->RootItem() != nullptr ? target->RootItem()->Id : -1;
    SaveLayout(from, to);
}

void SolitaireStageViewHelperClass::OnCardTurned(CardItem* card) {
    if (!IsLoaded() || isBuilding) {
        return;
    }
    // A turn moves nothing between piles, so the same root is given as source and destination.
    const int root = card->RootItem() != nullptr ? card->RootItem()->Id : -1;
    SaveLayout(root, root);
}

// The guard keeps a half-built table from overwriting the saved game. The cards are saved even
// without viewEvents; moves, time and score need it.
void SolitaireStageViewHelperClass::SaveLayout(int fromRootId, int toRootId) {
    if (savedGame == nullptr || !IsLoaded() || isBuilding) {
        return;
    }
    savedGame->SaveDataCardInMatch(false, fromRootId, toRootId);
    if (viewEvents != nullptr) {
        const GameStatus status = viewEvents->CurrentStatus();
        savedGame->SaveTimeAndMove(status.moves, status.seconds, status.score);
    }
}

// Puts a card back at the offset its parent now asks for, for use when the offsets change but the
// pile does not. Unlike setOffset it neither refits the column nor saves.
void SolitaireStageViewHelperClass::updateOffset(CardItem* card, bool animate) {
    CardItem* below = card->getParentCard();
    if (below == nullptr) {
        return;
    }
    const Vector2 offset = GetChildOffset(below);
    auto* move = card->GetComponent<CardMove>();
    if (!animate || move == nullptr) {
        card->rect().SetLocalPosition({offset.x, offset.y, 0});
        return;
    }
    move->Move(card->Id, &card->rect(), &below->rect(), offset, {});
}

// The uniform scale that brings a foundation's unscaled width to the width of the sizing rect: a
// rect 90 wide and a root 180 wide give 0.5. Without a foundation, or with one of no width yet,
// the scale is 1.
Vector2 SolitaireStageViewHelperClass::ConvertSizeCard(bool portrait) const {
    if (foundationStacks.empty() || foundationStacks[0] == nullptr) {
        return {1, 1};
    }
    const float rootWidth = foundationStacks[0]->rect().Size().x;
    if (rootWidth <= 0) {
        return {1, 1};
    }
    float s = 1;
    if (portrait) {
        if (sizeCardPortrait != nullptr) {
            const Vector2 size = sizeCardPortrait->Size();
            // The shorter side counts as the width, whichever way the sizing rect lies.
            s = std::min(size.x, size.y) / rootWidth;
        }
    } else if (sizeCardLandSpace != nullptr) {
        s = sizeCardLandSpace->Size().x / rootWidth;
        // Four foundation cards stacked down the side must fit the screen height.
        const float cardHeight = originCard != nullptr ? originCard->rect().Size().y : rootWidth * 1.4f;
        auto* canvasScale = &Owner().Transform();
        // Screen pixels over the canvas scale give the height in the units the cards use: 1080
        // pixels at a scale of 1.35 are 800 units. The small floor prevents a division by zero.
        const float unitsHigh =
            static_cast<float>(platform::Screen::Height()) / std::max(0.0001f, canvasScale->LossyScale().y);
        const float stacked = s * cardHeight * 4;
        // With s = 1, a card 200 high and 800 units of screen, four cards take 800 against a limit
        // of 680, so s drops to 0.85 and the four take exactly 680.
        if (stacked > 0.85f * unitsHigh) {
            s *= 0.85f * unitsHigh / stacked;
        }
        // The cap follows the height fit and holds in landscape alone.
        s = std::min(s, 1.2f);
    }
    return {s, s};
}

// The tableu and foundation lists must hold no null entries, since they are used unchecked here;
// the stock and the waste may be missing.
void SolitaireStageViewHelperClass::ScaleCard(bool portrait) {
    const Vector2 s = ConvertSizeCard(portrait);
    const Vector3 scale{s.x, s.y, 1};
    for (CardItem* root : tableuStacks) {
        root->rect().SetLocalScale(scale);
    }
    for (CardItem* root : foundationStacks) {
        root->rect().SetLocalScale(scale);
    }
    if (containerStack != nullptr) {
        containerStack->rect().SetLocalScale(scale);
    }
    if (stockStack != nullptr) {
        stockStack->rect().SetLocalScale(scale);
    }
    // The cards follow their roots: one dealt under a root scaled since would carry both scales.
    for (CardItem* card : registry_) {
        if (card != nullptr && !card->isRoot) {
            FitCardScale(*card, s);
        }
    }
}

// Here s is the local scale given to the pile roots. The aim is that a card looks the same size
// wherever it hangs, so the local scale depends on its parent.
void SolitaireStageViewHelperClass::FitCardScale(CardItem& card, Vector2 s) const {
    const platform::GameObject* parent = card.Owner().Parent();
    if (parent != nullptr && parent->GetComponent<CardItem>() != nullptr) {
        card.rect().SetLocalScale({1, 1, 1});  // on a root or a card: it follows the root
        return;
    }
    // The first foundation's parent stands for the space the piles are drawn in. Without it, or
    // without a parent of the card, the plain pile scale is used.
    const platform::GameObject* table =
        !foundationStacks.empty() && foundationStacks[0] != nullptr ? foundationStacks[0]->Owner().Parent() : nullptr;
    if (table == nullptr || parent == nullptr) {
        card.rect().SetLocalScale({s.x, s.y, 1});
        return;
    }
    // Elsewhere the piles' scale on screen over its parent's.
    const Vector3 tableScale = table->Transform().LossyScale();
    const Vector3 parentScale = parent->Transform().LossyScale();
    // A parent scaled to zero gives a ratio of 1 instead of a division by zero.
    auto ratio = [](float pile, float under) { return under != 0 ? pile / under : 1.0f; };
    // With s = 0.5, a table scale of 2 and a parent scale of 4 the card gets 0.25; on screen that
    // is 0.25 * 4 = 1, the same as a pile's 0.5 * 2.
    card.rect().SetLocalScale({s.x * ratio(tableScale.x, parentScale.x), s.y * ratio(tableScale.y, parentScale.y), 1});
}

void SolitaireStageViewHelperClass::SetDistanceBetweenCard(bool reset) {
    for (CardItem* root : tableuStacks) {
        if (auto* spacing = root->GetComponent<BetweenDistanceCard>()) {
            spacing->CheckDistanceCard(reset);
        }
    }
}

// The height left between the root card's lower edge and the top of the floor, in the root's local
// units. -1 means it cannot be measured, while 0 means there is no room, so callers must tell the
// two apart.
float SolitaireStageViewHelperClass::ColumnRoom(const CardItem* root) const {
    if (tableFloor == nullptr || root == nullptr) {
        return -1;
    }
    const float scale = root->rect().LossyScale().y;
    if (scale <= 0) {
        return -1;
    }
    Vector2 floor[4];
    tableFloor->GetWorldCorners(floor);
    Vector2 card[4];
    root->rect().GetWorldCorners(card);
    // Taking the extremes of all four corners makes the result independent of the order in which
    // they are returned.
    float floorTop = floor[0].y;
    float cardBottom = card[0].y;
    for (int i = 1; i < 4; ++i) {
        floorTop = std::max(floorTop, floor[i].y);
        cardBottom = std::min(cardBottom, card[i].y);
    }
    // Dividing by the scale turns world distance into local units: a card bottom at 300, a floor
    // top at 100 and a scale of 0.5 leave room for 400.
    return std::max(0.0f, (cardBottom - floorTop) / scale);
}

void SolitaireStageViewHelperClass::UpdateViewSettings() {
    bool any = false;
    for (CardItem* item : registry_) {
        if (!item->isRoot) {
            item->UpdateCardBack();
            any = true;
        }
    }
    // While the registry holds nothing but roots, the new back goes to originCard instead.
    if (!any && originCard != nullptr) {
        originCard->UpdateCardBack();
    }
    if (hud != nullptr) {
        hud->RefreshLayout();
    }
}

void SolitaireStageViewHelperClass::ChangeCardFace() {
    for (CardItem* item : registry_) {
        if (item->isRoot) {
            continue;
        }
        if (auto* image = item->Owner().GetComponentInChildren<CardImage>(true)) {
            // Rank counts from 1 and the image index from 0, so rank 1 is passed as 0.
            image->SetCard(item->Suit, item->Rank - 1);
        }
    }
}
