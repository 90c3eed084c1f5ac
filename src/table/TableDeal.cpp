// Building the table from a deal, the dealing routine, and putting every card back for a new deal.
#include "table/SolitaireStageViewHelperClass.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "logic/ZoneIds.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Tween.h"
#include "table/CardItem.h"
#include "table/CardItemFactory.h"
#include "table/CardItemsDeck.h"
#include "table/CardMove.h"
#include "table/CardShakerAnim.h"
#include "table/ITableHud.h"
#include "table/SmoothMovementManager.h"
#include "table/Sound.h"

using platform::GameObject;
using platform::Vector3;

void SolitaireStageViewHelperClass::Init(int /*noneId*/, int stockId, std::span<const int, 4> foundationIds,
                                         std::span<const int, 7> tableauIds, const std::vector<Card>& cards,
                                         const TableauPattern& pattern) {
    // Stays true until the dealt cards have landed or a restore is about to load; a player's tap
    // or drag also ends it.
    isBuilding = true;
    if (std::any_of(registry_.begin(), registry_.end(), [](const CardItem* item) { return !item->isRoot; })) {
        // A new deal over an old one: the old cards go first, or they would stay on the table.
        RemoveCards();
    }
    UpdateViewSettings();
    // The factory works from this card, so it is switched on while the cards are created and off
    // again after the loop.
    if (originCard != nullptr) {
        originCard->Owner().SetActive(true);
    }
    factory_ = std::make_unique<CardItemFactory>(
        originCard, deckContainer != nullptr ? &deckContainer->Owner() : &Owner(), this);
    cardFactory = factory_.get();

    Register(deckContainer->initDeck(stockId));
    Register(deckContainer->initDeckFaceUp(zone_ids::Waste));
    const bool restoring = Restoring();
    // Goes from the back of the list because each card lands on top of the stock: ids 5, 9, 2 pile
    // up from the bottom as 2, 9, 5, and 5 is dealt first.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        CardItem* item = cardFactory->Create(it->Id, it->IsOpened, it->Suit, it->Rank);
        item->attachListener(this);
        // Each card starts face down, whatever its model says; the deal or the restore turns cards
        // up later.
        item->openCard(false);
        // A restore places the cards itself, so they are not stacked on the stock here.
        if (restoring) {
            item->rect().SetLocalPosition({0, 0, 0});
        } else {
            MoveCard(item, stockStack->getChildestItem(), false);
        }
        Register(item);
    }
    if (originCard != nullptr) {
        originCard->Owner().SetActive(false);
    }
    for (size_t f = 0; f < foundationStacks.size() && f < 4; ++f) {
        // The root of a pile is a card item with an id of its own, so an empty pile can be named
        // as the target of a move.
        foundationStacks[f]->initCard(foundationIds[f], false, -1, -1);
        Register(foundationStacks[f]);
    }
    for (size_t t = 0; t < tableuStacks.size() && t < 7; ++t) {
        tableuStacks[t]->initCard(tableauIds[t], false, -1, -1);
        Register(tableuStacks[t]);
    }
    if (tableuStacks.size() >= 2) {
        // The radius follows the layout: with a factor of 0.5 and columns 120 apart, it is 60.
        // With fewer than two columns it keeps its earlier value.
        dropRadius = dropRadiusPitches *
                     Vector3::Distance(tableuStacks[0]->rect().Position(), tableuStacks[1]->rect().Position());
    }
    dealPattern = pattern;
    if (restoring) {
        if (hud != nullptr) {
            hud->VisibleButtonComplete(false);
        }
        // The restore lays the cards out while loading, when nothing is saved; every change after it is.
        isBuilding = false;
        if (savedGame != nullptr) {
            savedGame->LoadContinueMatch();
        }
    } else {
        dealHandle_ = StartRoutine(DealRoutine(dealPattern, 0, {}));
    }
    if (IsLoaded()) {
        GameSettings::Instance().countDeckTurn = 0;
        PrefsStore::Save();
    }
}

// Deals the stock onto the columns over many frames, with the action buttons off until shortly
// after the last card. The pattern and the callback are taken by value because the routine
// outlives the call that starts it. Whoever stops it early through dealHandle_ must deal with
// dealing_ and isBuilding, since the lines that clear them are then not reached.
platform::Routine SolitaireStageViewHelperClass::DealRoutine(TableauPattern pattern, float waitTime,
                                                             std::function<void()> callback) {
    dealing_ = true;
    if (hud != nullptr) {
        hud->VisibleButtonsAction(false);
    }
    GameSettings::Instance().countDeckTurn = 0;
    if (movementManager != nullptr) {
        movementManager->SetMovingSpeed(MovementKind::Deal);
    }
    isAutoMoving = false;
    if (GameSettings::Instance().isSoundSet) {
        Sound::Instance()->StartNew();
    }
    if (hud != nullptr) {
        hud->VisibleButtonComplete(false);
    }
    if (hud != nullptr) {
        hud->UpdateGameMode();
    }
    co_await platform::WaitSeconds(waitTime);
    if (hud != nullptr) {
        hud->setTrigger(true, {});
    }
    // Fills one column from its first row to its last before going to the next. "1" is a card
    // dealt face up, "0" one left face down, and anything else is a gap that costs neither a card
    // nor a wait. A column reading "0", "0", "1" gets three cards, with the third turned up.
    for (int column = 0; column < 7; ++column) {
        for (int row = 0; row < 7; ++row) {
            const std::string& entry = pattern[static_cast<size_t>(row)][static_cast<size_t>(column)];
            if (entry != "0" && entry != "1") {
                continue;
            }
            CardItem* top = stockStack->getChildestItem();
            // When the stock runs out, its deepest item is the stock root itself, which must not
            // be dealt.
            if (top != stockStack && column < static_cast<int>(tableuStacks.size())) {
                DealCardTo(top, tableuStacks[static_cast<size_t>(column)]->getChildestItem(), entry == "1");
            }
            // The wait follows each filled cell, so 28 cards need at least 0.84 seconds to be sent
            // off.
            co_await platform::WaitSeconds(0.03f);
        }
    }
    if (hud != nullptr) {
        hud->HideTriggers();
    }
    if (callback) {
        callback();
    }
    co_await platform::WaitSeconds(0.1f);
    if (hud != nullptr) {
        hud->VisibleButtonsAction(true);
    }
    dealing_ = false;
    // Once the last dealt card has landed, every change of the table is the player's and is saved.
    co_await platform::WaitUntil([this] { return !AnyCardMoving(); });
    isBuilding = false;
}

bool SolitaireStageViewHelperClass::AnyCardGliding() const {
    for (const CardItem* item : registry_) {
        if (const auto* move = item->GetComponent<CardMove>(); move != nullptr && move->IsMoving()) {
            return true;
        }
    }
    return false;
}

// Turning over counts as moving too, so the deal is not taken as finished while its last card is
// still flipping.
bool SolitaireStageViewHelperClass::AnyCardMoving() const {
    return AnyCardGliding() ||
           std::any_of(registry_.begin(), registry_.end(), [](const CardItem* item) { return item->isFlipping; });
}

void SolitaireStageViewHelperClass::DealCardTo(CardItem* card, CardItem* target, bool faceUp) {
    // The link is cut only if the parent still points at this card; otherwise it belongs to
    // another card by now.
    if (card->parentCard != nullptr && card->parentCard->_childCard == card) {
        card->parentCard->_childCard = nullptr;
    }
    // The turn runs later, when the card may already be destroyed, so the callback holds a
    // reference it can test instead of a bare pointer.
    platform::Ref<CardItem> ref(card);
    std::function<void()> turn;
    if (faceUp) {
        turn = [ref] {
            if (ref) {
                ref->openCardAnim(true);
            }
        };
    }
    MoveCard(card, target, true, std::move(turn));
}

// Deals again with the card objects and the pattern of the last Init; nothing is created or
// destroyed.
void SolitaireStageViewHelperClass::Reset(const std::vector<int>& cardIds, std::function<void()> callback) {
    isBuilding = true;
    isAutoMoving = false;
    // The running deal has to stop first, or it would go on taking cards from the stock while they
    // are being gathered.
    if (dealHandle_) {
        StopRoutine(dealHandle_);
        dealHandle_ = {};
    }
    // The heap comes first because it cuts the old links, so that the deck can be stacked in the
    // new order. A card whose id is not in the list stays in the heap.
    MoveToHeap();
    MoveToDeck(cardIds);
    SetActiveCards(true);
    dealHandle_ = StartRoutine(DealRoutine(dealPattern, 0, std::move(callback)));
}

void SolitaireStageViewHelperClass::ResetView() {
    highlightedCards.clear();
    if (hud != nullptr) {
        hud->SetSolutionLayout(false);
    }
}

void SolitaireStageViewHelperClass::RemoveCards() {
    // Nothing of the old deal acts on the next one.
    isAutoMoving = false;
    if (dealHandle_) {
        StopRoutine(dealHandle_);
        dealHandle_ = {};
        // A stopped routine never reaches its own reset of this flag.
        dealing_ = false;
    }
    for (CardItem* item : registry_) {
        // The roots outlive the deal and only lose their link to the cards. They leave the
        // registry as well, and Init registers them again.
        if (item->isRoot) {
            item->childCardNull();
        } else {
            GameObject::Destroy(&item->Owner());
        }
    }
    // These still point at cards just marked for destruction, so they are emptied together with
    // the registry.
    draggedCard = nullptr;
    dragOrigin = nullptr;
    autoMoveCards.clear();
    cardsById.clear();
    registry_.clear();
}

void SolitaireStageViewHelperClass::SetActiveCards(bool active) {
    for (CardItem* item : registry_) {
        if (!item->isRoot) {
            item->Owner().SetActive(active);
        }
    }
}

// Stacks from the back of the list, as Init does, so the first id ends on top. Ids without a card
// are skipped.
void SolitaireStageViewHelperClass::MoveToDeck(const std::vector<int>& cardIds) {
    for (auto it = cardIds.rbegin(); it != cardIds.rend(); ++it) {
        if (CardItem* card = FindItem(*it)) {
            MoveCard(card, stockStack->getChildestItem(), false);
        }
    }
}

void SolitaireStageViewHelperClass::MoveToHeap() {
    for (CardItem* item : registry_) {
        if (item->isRoot) {
            continue;
        }
        if (auto* move = item->GetComponent<CardMove>()) {
            move->state = CardMoveState::None;
            // Dropped so that a glide from the old deal cannot run its ending, such as a
            // turn-over, on a card that has been reset.
            move->request.onArrive = nullptr;
        }
        platform::Tween::Kill(&item->rect());
        if (auto* shaker = item->GetComponent<CardShakerAnim>()) {
            shaker->Stop();
        }
        attachCard(item, bg != nullptr ? bg : &Owner());
        item->isFlipping = false;
        item->flipPhase = 1;
        item->SetFlipWidth(1);
        item->openCard(false);
        item->allowClick(true);
        // Parked far to the side of its container until MoveToDeck fetches it.
        item->rect().SetLocalPosition({10000, 0, 0});
        item->childCardNull();
        item->parentCard = nullptr;
    }
    // With its link gone, a root is its own deepest item, which is how the other methods recognise
    // an empty pile.
    for (CardItem* item : registry_) {
        if (item->isRoot) {
            item->childCardNull();
        }
    }
}
