// The view's lifetime, its state queries, the card registry and the move rules' view of the piles.
#include "table/SolitaireStageViewHelperClass.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "orientation/DeviceOrientationHandler.h"
#include "persistence/ContinueModeGame.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "table/CardItem.h"
#include "table/CardItemFactory.h"
#include "table/CardItemsDeck.h"
#include "table/DanceIniter.h"
#include "table/ITableHud.h"
#include "table/DanceManager.h"
#include "table/SmoothMovementManager.h"

using platform::GameObject;

SolitaireStageViewHelperClass* SolitaireStageViewHelperClass::instance_ = nullptr;

SolitaireStageViewHelperClass* SolitaireStageViewHelperClass::instance() {
    if (instance_ != nullptr) {
        return instance_;
    }
    if (GameObject* node = GameObject::FindGlobal("Stage Vew Helper")) {
        instance_ = node->GetComponent<SolitaireStageViewHelperClass>();
    }
    return instance_;
}

void SolitaireStageViewHelperClass::Awake() {
    instance_ = this;
    platform::Input::SetMultiTouchEnabled(false);
    if (GameObject* hud = GameObject::FindGlobal("HUD(Clone)")) {
        hud->SetName("HUD");
    }
}

void SolitaireStageViewHelperClass::Start() {
    platform::Application::SetTargetFrameRate(45);
}

SolitaireStageViewHelperClass::SolitaireStageViewHelperClass() = default;
SolitaireStageViewHelperClass::~SolitaireStageViewHelperClass() = default;

void SolitaireStageViewHelperClass::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

bool SolitaireStageViewHelperClass::IsVertical() const {
    return orientation == nullptr || orientation->isVertical;
}

bool SolitaireStageViewHelperClass::IsLoaded() const {
    return savedGame == nullptr || savedGame->loadSuccess;
}

bool SolitaireStageViewHelperClass::Restoring() const {
    return savedGame != nullptr && savedGame->isDataInMatch;
}

void SolitaireStageViewHelperClass::Register(CardItem* item) {
    if (cardsById.emplace(item->Id, item).second) {
        registry_.push_back(item);
    } else {
        cardsById[item->Id] = item;
    }
}

bool SolitaireStageViewHelperClass::hasCardById(int id) const {
    return cardsById.contains(id);
}

CardItem* SolitaireStageViewHelperClass::FindItem(int id) const {
    const auto found = cardsById.find(id);
    return found == cardsById.end() ? nullptr : found->second;
}

CardItem* SolitaireStageViewHelperClass::getCardById(int id) const {
    CardItem* item = FindItem(id);
    if (item == nullptr) {
        throw std::runtime_error("Can't find card with id " + std::to_string(id));
    }
    return item;
}

CardItemBase* SolitaireStageViewHelperClass::FindCardItem(int id) const {
    return FindItem(id);
}

CardItemBase* SolitaireStageViewHelperClass::GetFoundationStack(int index) const {
    return foundationStacks.at(static_cast<size_t>(index));
}

CardItemBase* SolitaireStageViewHelperClass::GetTableuStack(int index) const {
    return tableuStacks.at(static_cast<size_t>(index));
}

CardItemBase* SolitaireStageViewHelperClass::GetStockStack() const {
    return stockStack;
}

CardItemBase* SolitaireStageViewHelperClass::GetDeckStack() const {
    return containerStack;
}

void SolitaireStageViewHelperClass::RefreshWasteClicks(CardItem* card) {
    if (deckContainer != nullptr && card->FirstCard() == containerStack) {
        deckContainer->UpdateWasteClickable();
    }
}

void SolitaireStageViewHelperClass::SetDeckImage(bool canRecycle) {
    if (deckContainer != nullptr) {
        deckContainer->SetDeckImage(canRecycle);
    }
}

void SolitaireStageViewHelperClass::SetMovingSpeed(MovementKind kind) {
    if (movementManager != nullptr) {
        movementManager->SetMovingSpeed(kind);
    }
}

bool SolitaireStageViewHelperClass::HasDance() const {
    return dance != nullptr && dance->manager != nullptr;
}

void SolitaireStageViewHelperClass::ShowDance(std::function<void()> onDone) {
    if (!HasDance()) {
        if (onDone) {
            onDone();
        }
        return;
    }
    // A tap and the dance's own end may both come; the game goes on once, at the first.
    auto pending = std::make_shared<std::function<void()>>(std::move(onDone));
    auto goOn = [this, pending] {
        if (hud != nullptr) {
            hud->HideTriggers();
        }
        dance->Hide();
        if (!dance->manager->isRunning) {
            SetActiveCards(true);
        }
        if (*pending) {
            std::function<void()> next = std::move(*pending);
            *pending = nullptr;
            next();
        }
    };
    if (hud != nullptr) {
        hud->setTrigger(true, goOn);
    }
    SetActiveCards(false);
    // Play lifts piles to the front; the dance goes over all of them.
    dance->Owner().SetAsLastSibling();
    std::array<platform::RectTransform*, 4> nodes{};
    for (size_t f = 0; f < nodes.size() && f < foundationStacks.size(); ++f) {
        nodes[f] = &foundationStacks[f]->rect();
    }
    // Without a usable figure the table stays hidden under the catcher until the player taps.
    dance->Show(nodes, ConvertSizeCard(IsVertical()), [this, goOn] {
        goOn();
        // After a tap the cards scattered on; the table comes back once they are gone.
        SetActiveCards(true);
    });
}
