// The view's lifetime, its state queries, the card registry and the move rules' view of the piles.
#include "table/SolitaireStageViewHelperClass.h"

#include <algorithm>
#include <array>
#include <cmath>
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

namespace {
// Fits the dance area to the table as it lies now, for dance cards of the given scale: upright, the
// figure keeps below the top row and above the floor, so no dance card covers what stays on the screen.
void FitDanceArea(SolitaireStageViewHelperClass& view, platform::Vector2 cardScale) {
    if (!view.HasDance() || view.dance->manager->dancePlace == nullptr) {
        return;
    }
    platform::RectTransform& area = *view.dance->manager->dancePlace;
    platform::GameObject* stage = area.Owner().Parent();
    if (stage == nullptr) {
        return;
    }
    platform::RectTransform& around = stage->Transform();
    const float unit = around.LossyScale().y;  // world pixels per unit of the area's offsets
    const platform::Vector2 card =
        view.dance->manager->cardRT.empty() ? platform::Vector2{} : view.dance->manager->cardRT[0]->Size();
    const platform::Vector2 half{card.x * cardScale.x / 2, card.y * cardScale.y / 2};
    // A card centred on an edge of the area still shows whole, with a little room.
    float left = card.x * 0.6f;
    float right = card.x * 0.6f;
    float top = card.y * 0.6f;
    float bottom = card.y * 0.6f;
    auto worldBox = [](const platform::RectTransform& rt, float& low, float& high) {
        platform::Vector2 c[4];
        rt.GetWorldCorners(c);
        low = high = c[0].y;
        for (const platform::Vector2& p : c) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
    };
    auto worldSpan = [](const platform::RectTransform& rt, float& low, float& high) {
        platform::Vector2 c[4];
        rt.GetWorldCorners(c);
        low = high = c[0].x;
        for (const platform::Vector2& p : c) {
            low = std::min(low, p.x);
            high = std::max(high, p.x);
        }
    };
    float stageLow = 0, stageHigh = 0, stageLeft = 0, stageRight = 0;
    worldBox(around, stageLow, stageHigh);
    worldSpan(around, stageLeft, stageRight);
    // The layout the player sees decides, not the window's shape: a portrait table held in a landscape
    // window is fitted into a column in its middle, and the figure stays over that column.
    const bool upright = view.IsVertical();
    if (upright && unit > 0) {
        constexpr float kGap = 10;
        std::vector<CardItem*> topRow(view.foundationStacks.begin(), view.foundationStacks.end());
        topRow.push_back(view.stockStack);
        topRow.push_back(view.containerStack);
        float rowLeft = stageRight, rowRight = stageLeft;
        for (CardItem* root : topRow) {
            if (root == nullptr) {
                continue;
            }
            float low = 0, high = 0;
            worldBox(root->rect(), low, high);
            top = std::max(top, (stageHigh - low) / unit + kGap + half.y);
            float rootLeft = 0, rootRight = 0;
            worldSpan(root->rect(), rootLeft, rootRight);
            rowLeft = std::min(rowLeft, rootLeft);
            rowRight = std::max(rowRight, rootRight);
        }
        if (rowLeft < rowRight) {
            left = std::max(left, (rowLeft - stageLeft) / unit);
            right = std::max(right, (stageRight - rowRight) / unit);
        }
        if (view.tableFloor != nullptr) {
            float low = 0, high = 0;
            worldBox(*view.tableFloor, low, high);
            bottom = std::max(bottom, (high - stageLow) / unit + kGap + half.y);
        }
    }
    const platform::Vector2 offsetMin{left, bottom};
    const platform::Vector2 offsetMax{-right, -top};
    auto differs = [](platform::Vector2 a, platform::Vector2 b) {
        return std::abs(a.x - b.x) > 0.01f || std::abs(a.y - b.y) > 0.01f;
    };
    if (differs(area.OffsetMin(), offsetMin)) {
        area.SetOffsetMin(offsetMin);
    }
    if (differs(area.OffsetMax(), offsetMax)) {
        area.SetOffsetMax(offsetMax);
    }
}
}  // namespace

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
    dance->manager->layOut = [this] {
        const platform::Vector2 scale = ConvertSizeCard(IsVertical());
        FitDanceArea(*this, scale);
        return scale;
    };
    FitDanceArea(*this, ConvertSizeCard(IsVertical()));
    // Without a usable figure the table stays hidden under the catcher until the player taps.
    dance->Show(nodes, ConvertSizeCard(IsVertical()), [this, goOn] {
        goOn();
        // After a tap the cards scattered on; the table comes back once they are gone.
        SetActiveCards(true);
    });
}
