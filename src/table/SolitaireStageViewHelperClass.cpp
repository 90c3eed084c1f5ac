#include "table/SolitaireStageViewHelperClass.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "control/IViewEvents.h"
#include "logic/ZoneIds.h"
#include "orientation/DeviceOrientationHandler.h"
#include "daily/CalendarStore.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Tween.h"
#include "table/BetweenDistanceCard.h"
#include "table/CardHeader.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/CardItemFactory.h"
#include "table/CardItemsDeck.h"
#include "table/CardMove.h"
#include "table/CardShakerAnim.h"
#include "table/ITableHud.h"
#include "table/SmoothMovementManager.h"
#include "table/Sound.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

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

float SolitaireStageViewHelperClass::RatioResolution() {
    const float w = static_cast<float>(std::max(1, platform::Screen::Width()));
    const float h = static_cast<float>(std::max(1, platform::Screen::Height()));
    return std::max(w, h) / std::min(w, h);
}

void SolitaireStageViewHelperClass::attachCard(CardItem* card, GameObject* node) {
    if (card->parentCard != nullptr && card->parentCard->_childCard == card) {
        card->parentCard->_childCard = nullptr;
    }
    card->Owner().SetParent(node, true);
}

void SolitaireStageViewHelperClass::attachCard(CardItem* card, CardItem* target) {
    for (const CardItemBase* item = target; item != nullptr; item = item->parentCard) {
        if (item == card) {
            throw std::logic_error("Can't lay card " + std::to_string(card->Id) +
                                   " on itself or a card on it");
        }
    }
    attachCard(card, &target->Owner());
    BringStackToFront(target);
    target->_childCard = card;
    CardItemBase* root = target->isRoot ? target : target->rootCard;
    if (root != nullptr) {
        for (CardItemBase* item = card; item != nullptr; item = item->_childCard) {
            item->rootCard = root;
        }
    }
    card->parentCard = target;
    if (deckContainer != nullptr) {
        deckContainer->updateDeckOffsets(true);
    }
}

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
    for (GameObject* node = &card->getRootItem()->Owner(); node != nullptr && node != &Owner();
         node = node->Parent()) {
        if (node->Parent() == nullptr) {
            break;
        }
        node->SetAsLastSibling();
    }
}

void SolitaireStageViewHelperClass::MoveCard(CardItem* card, CardItem* target, bool animate,
                                             std::function<void()> callback) {
    const CardItem* fromRoot = card->getRootItem();
    const CardItem* toRoot = target->getRootItem();
    const bool salute =
        !fromRoot->isFoundation && toRoot->isFoundation && GameSettings::Instance().isEffectSet;
    platform::Tween::Kill(&card->rect());
    if (auto* shaker = card->GetComponent<CardShakerAnim>()) {
        shaker->Stop();
    }
    attachCard(card, target);
    card->offsetForAllChilds = target->offsetForAllChilds;
    card->offsetForAllChildsOpened = target->offsetForAllChildsOpened;
    const Vector2 offset = GetChildOffset(target);
    auto* move = card->GetComponent<CardMove>();
    if (!animate || move == nullptr) {
        if (move != nullptr) {
            move->state = CardMoveState::None;
            move->request.onArrive = nullptr;
        }
        setOffset(card, target, offset);
        return;
    }
    BringStackToFront(card);
    platform::Ref<CardItem> cardRef(card);
    platform::Ref<CardItem> targetRef(target);
    auto arrive = [this, cardRef, targetRef, offset, salute, callback = std::move(callback)] {
        if (!cardRef || !targetRef) {
            return;
        }
        setOffset(cardRef.Get(), targetRef.Get(), offset);
        if (salute) {
            cardRef->showSalute();
        }
        if (callback) {
            callback();
        }
    };
    move->Move(card->Id, &card->rect(), &target->rect(), offset, std::move(arrive));
}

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
    const int from = card->RootItem() != nullptr ? card->RootItem()->Id : -1;
    const int to = target->RootItem() != nullptr ? target->RootItem()->Id : -1;
    if (savedGame != nullptr) {
        savedGame->SaveDataCardInMatch(false, from, to);
        if (viewEvents != nullptr) {
            const GameStatus status = viewEvents->CurrentStatus();
            savedGame->SaveTimeAndMove(status.moves, status.seconds, status.score);
        }
    }
}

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
            s = std::min(size.x, size.y) / rootWidth;
        }
    } else if (sizeCardLandSpace != nullptr) {
        s = sizeCardLandSpace->Size().x / rootWidth;
        // Four foundation cards stacked down the side must fit the screen height.
        const float cardHeight = originCard != nullptr ? originCard->rect().Size().y : rootWidth * 1.4f;
        auto* canvasScale = &Owner().Transform();
        const float unitsHigh =
            static_cast<float>(platform::Screen::Height()) / std::max(0.0001f, canvasScale->LossyScale().y);
        const float stacked = s * cardHeight * 4;
        if (stacked > 0.85f * unitsHigh) {
            s *= 0.85f * unitsHigh / stacked;
        }
        s = std::min(s, 1.2f);
    }
    return {s, s};
}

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
}

void SolitaireStageViewHelperClass::SetDistanceBetweenCard(bool reset) {
    for (CardItem* root : tableuStacks) {
        if (auto* spacing = root->GetComponent<BetweenDistanceCard>()) {
            spacing->CheckDistanceCard(reset);
        }
    }
}

void SolitaireStageViewHelperClass::UpdateViewSettings() {
    bool any = false;
    for (CardItem* item : registry_) {
        if (!item->isRoot) {
            item->UpdateCardBack();
            any = true;
        }
    }
    if (!any && originCard != nullptr) {
        originCard->UpdateCardBack();
    }
    const GameSettings& settings = GameSettings::Instance();
    if (hud != nullptr) {
        hud->SetBarsVisibility(settings.isMoveTimeSet, settings.isMoveTimeSet, settings.isScoreSet);
    }
}

void SolitaireStageViewHelperClass::ChangeCardFace() {
    for (CardItem* item : registry_) {
        if (item->isRoot) {
            continue;
        }
        if (auto* image = item->Owner().GetComponentInChildren<CardImage>(true)) {
            image->SetCard(item->Suit, item->Rank - 1);
        }
    }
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

std::vector<CardInfo> SolitaireStageViewHelperClass::GetCardInfos() {
    std::vector<CardInfo> infos;
    infos.reserve(registry_.size());
    // One walk per pile gives every card its place.
    std::unordered_map<const CardItem*, std::pair<CardItem*, int>> places;
    for (CardItem* root : registry_) {
        if (!root->isRoot) {
            continue;
        }
        const std::vector<CardItem*> pile = root->getChildCardsList();
        const bool fromTop = root->isDeck && root->debugZoneIndex == 0;
        for (size_t i = 0; i < pile.size(); ++i) {
            places[pile[i]] = {root, fromTop ? static_cast<int>(pile.size() - 1 - i) : static_cast<int>(i)};
        }
    }
    for (CardItem* item : registry_) {
        if (item->isRoot) {
            continue;
        }
        if (item->Rank < 1 || item->Rank > 13) {
            throw std::runtime_error("Can't parse card item rank!");
        }
        if (item->Suit < 0 || item->Suit > 3) {
            throw std::runtime_error("Can't parse card item suit!");
        }
        const auto place = places.find(item);
        CardItem* root = place != places.end() ? place->second.first : item->getRootItem();
        CardInfo info;
        info.Id = item->Id;
        info.Open = item->isOppened;
        info.Rank = static_cast<::Rank>(item->Rank);
        info.Suit = static_cast<::Suit>(item->Suit);
        info.Zone =
            root->isFoundation ? ZoneKind::Foundation : (root->isDeck ? ZoneKind::Deck : ZoneKind::Tableu);
        info.ZoneIndex = root->debugZoneIndex;
        info.InStackIndex = place != places.end() ? place->second.second : -1;
        infos.push_back(info);
    }
    return infos;
}

void SolitaireStageViewHelperClass::Init(int /*noneId*/, int stockId, std::span<const int, 4> foundationIds,
                                         std::span<const int, 7> tableauIds, const std::vector<Card>& cards,
                                         const TableauPattern& pattern) {
    isBuilding = true;
    if (std::any_of(registry_.begin(), registry_.end(), [](const CardItem* item) { return !item->isRoot; })) {
        // A new deal over an old one: the old cards go first, or they would stay on the table.
        RemoveCards();
    }
    UpdateViewSettings();
    if (originCard != nullptr) {
        originCard->Owner().SetActive(true);
    }
    factory_ = std::make_unique<CardItemFactory>(
        originCard, deckContainer != nullptr ? &deckContainer->Owner() : &Owner());
    cardFactory = factory_.get();

    Register(deckContainer->initDeck(stockId));
    Register(deckContainer->initDeckFaceUp(zone_ids::Waste));
    const bool restoring = Restoring();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        CardItem* item = cardFactory->Create(it->Id, it->IsOpened, it->Suit, it->Rank);
        item->attachListener(this);
        item->openCard(false);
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
        foundationStacks[f]->initCard(foundationIds[f], false, -1, -1);
        Register(foundationStacks[f]);
    }
    for (size_t t = 0; t < tableuStacks.size() && t < 7; ++t) {
        tableuStacks[t]->initCard(tableauIds[t], false, -1, -1);
        Register(tableuStacks[t]);
    }
    if (tableuStacks.size() >= 2) {
        dropRadius =
            1.5f * Vector3::Distance(tableuStacks[0]->rect().Position(), tableuStacks[1]->rect().Position());
    }
    dealPattern = pattern;
    if (restoring) {
        if (hud != nullptr) {
            hud->VisibleButtonComplete(false);
        }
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
    for (int column = 0; column < 7; ++column) {
        for (int row = 0; row < 7; ++row) {
            const std::string& entry = pattern[static_cast<size_t>(row)][static_cast<size_t>(column)];
            if (entry != "0" && entry != "1") {
                continue;
            }
            CardItem* top = stockStack->getChildestItem();
            if (top != stockStack && column < static_cast<int>(tableuStacks.size())) {
                DealCardTo(top, tableuStacks[static_cast<size_t>(column)]->getChildestItem(), entry == "1");
            }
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
}

void SolitaireStageViewHelperClass::DealCardTo(CardItem* card, CardItem* target, bool faceUp) {
    if (card->parentCard != nullptr && card->parentCard->_childCard == card) {
        card->parentCard->_childCard = nullptr;
    }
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

void SolitaireStageViewHelperClass::Reset(const std::vector<int>& cardIds, std::function<void()> callback) {
    isBuilding = true;
    if (dealHandle_) {
        StopRoutine(dealHandle_);
        dealHandle_ = {};
    }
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
    if (dealHandle_) {
        StopRoutine(dealHandle_);
        dealHandle_ = {};
        dealing_ = false;
    }
    for (CardItem* item : registry_) {
        if (item->isRoot) {
            item->childCardNull();
        } else {
            GameObject::Destroy(&item->Owner());
        }
    }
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
        item->rect().SetLocalPosition({10000, 0, 0});
        item->childCardNull();
        item->parentCard = nullptr;
    }
    for (CardItem* item : registry_) {
        if (item->isRoot) {
            item->childCardNull();
        }
    }
}

void SolitaireStageViewHelperClass::SaveAllCardInMatch() {
    if (savedGame == nullptr) {
        return;
    }
    savedGame->ClearDataGroup();
    std::vector<CardItem*> roots(tableuStacks.begin(), tableuStacks.end());
    roots.insert(roots.end(), foundationStacks.begin(), foundationStacks.end());
    roots.push_back(stockStack);
    roots.push_back(containerStack);
    for (CardItem* root : roots) {
        if (root == nullptr) {
            continue;
        }
        if (auto* header = root->GetComponent<CardHeader>()) {
            savedGame->AddDataGroup(header->GetAllChildCard());
        }
    }
}

void SolitaireStageViewHelperClass::ResetDeckForResume() {
    if (containerStack != nullptr) {
        const std::vector<CardItem*> waste = containerStack->getChildCardsList();
        for (size_t i = 0; i + 2 < waste.size(); ++i) {
            waste[i]->rect().SetLocalPosition({0, 0, 0});
        }
    }
    if (stockStack != nullptr) {
        for (CardItem* card : stockStack->getChildCardsList()) {
            card->openCard(false);
        }
    }
}

bool SolitaireStageViewHelperClass::PlaceCardForResume(int cardId, int onId, bool faceUp) {
    CardItem* card = FindItem(cardId);
    CardItem* target = FindItem(onId);
    if (card == nullptr || target == nullptr || card->isRoot || card == target) {
        return false;
    }
    for (const CardItemBase* item = target; item != nullptr; item = item->parentCard) {
        if (item == card) {
            return false;
        }
    }
    if (target->hasChildCard() && target->childCard() != card) {
        // Something else lies there: lay the card on the pile's top instead of splitting it.
        target = target->getChildestItem();
        if (target == card) {
            return false;
        }
    }
    MoveCard(card, target, false);
    card->openCard(faceUp);
    return true;
}

int SolitaireStageViewHelperClass::PileRootId(int groupId) const {
    const CardItem* item = FindItem(groupId);
    return item != nullptr && item->isRoot ? groupId : -1;
}

void SolitaireStageViewHelperClass::SaveMedalCurrentMonth() {
    const GameSettings& settings = GameSettings::Instance();
    platform::PlayerPrefs::SetInt(
        CalendarStore::DayValueKey(settings.calendarGameDay - 1, settings.calendarGameMonth,
                                   settings.calendarGameYear),
        1);
}

void SolitaireStageViewHelperClass::TurnCard(CardItem* card, bool up) {
    if (up && !card->isOppened) {
        const float delay = GameSettings::Instance().isSolutionMode ? 0.23f : 0.02f;
        StartRoutine(TurnLater(platform::Ref<CardItem>(card), delay));
        return;
    }
    card->openCard(up);
}

platform::Routine SolitaireStageViewHelperClass::TurnLater(platform::Ref<CardItem> card, float delay) {
    co_await platform::WaitSeconds(delay);
    if (card) {
        card->openCardAnim(true);
    }
}

platform::Routine SolitaireStageViewHelperClass::EnableActionsLater(float delay) {
    co_await platform::WaitSeconds(delay);
    if (hud != nullptr) {
        hud->VisibleButtonsAction(true);
    }
}

void SolitaireStageViewHelperClass::ShowMoveHint(CardItem* card, CardItem* target) {
    card->allowClick(false);
    BringStackToFront(card);
    if (hud != nullptr) {
        hud->VisibleButtonsAction(false);
    }
    StartRoutine(EnableActionsLater(0.2f));
    auto* move = card->GetComponent<CardMove>();
    platform::Ref<CardItem> ref(card);
    auto arrive = [this, ref] {
        if (!ref) {
            return;
        }
        CardItem* c = ref.Get();
        if (CardItem* below = c->getParentCard()) {
            setOffset(c, below, GetChildOffset(below));
        }
        c->allowClick(true);
        if (deckContainer != nullptr && c->FirstCard() == containerStack) {
            deckContainer->UpdateWasteClickable();
        }
        if (hud != nullptr) {
            hud->VisibleButtonsAction(true);
        }
    };
    if (move == nullptr) {
        arrive();
        return;
    }
    move->Move(card->Id, &card->rect(), &target->rect(), GetChildOffset(target), std::move(arrive));
}

void SolitaireStageViewHelperClass::ShakeCard(CardItem* card) {
    if (auto* shaker = card->GetComponent<CardShakerAnim>()) {
        shaker->Shake();
    }
}

void SolitaireStageViewHelperClass::HighlightCard(CardItem* card) {
    blinkStack(card, true);
}

void SolitaireStageViewHelperClass::blinkStack(CardItem* card, bool on) {
    if (card == nullptr) {
        throw std::runtime_error("Can't blink card is null!");
    }
    if (!on) {
        return;
    }
    highlightedCards.emplace_back(card);
    for (CardItem* above : card->getChildCardsList()) {
        highlightedCards.emplace_back(above);
    }
}

void SolitaireStageViewHelperClass::UnblinkAll() {
    const bool broken =
        std::any_of(highlightedCards.begin(), highlightedCards.end(),
                    [](const platform::Ref<CardItem>& ref) { return !ref || ref->IsDestroyed(); });
    if (broken) {
        platform::Log::Error("Detected null reference in blink cards. List forced cleared!");
    }
    highlightedCards.clear();
}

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

void SolitaireStageViewHelperClass::pressByCard(CardItem* card) {
    NotifyUserAction();
    BringStackToFront(card);
}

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
        if (move->state != CardMoveState::Drag) {
            move->MoveDragCard(true);
        }
        move->SetDragPosition(position);
    }
    if (touchPoint != nullptr) {
        touchPoint->Transform().SetPosition(position);
    }
}

void SolitaireStageViewHelperClass::endDragCard(CardItem* /*card*/) {
    if (draggedCard == nullptr || !draggedCard->isOppened) {
        return;
    }
    CardItem* dragged = draggedCard;
    dragged->allowClick(true);
    if (deckContainer != nullptr && dragged->FirstCard() == containerStack) {
        deckContainer->UpdateWasteClickable();
    }
    if (auto* move = dragged->GetComponent<CardMove>()) {
        move->MoveDragCard(false);
    }
    if (hud != nullptr) {
        hud->HideTriggers();
    }
    const std::vector<int> near = FindNearCardIds(dragged);
    const int originId = dragOrigin != nullptr ? dragOrigin->Id : -1;
    draggedCard = nullptr;
    if (viewEvents != nullptr) {
        viewEvents->OnCardDropped(dragged->Id, originId, near, dragged, true);
    }
}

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

std::vector<int> SolitaireStageViewHelperClass::FindNearCardIds(CardItem* dragged) const {
    CardItem* ownRoot = dragged->getRootItem();
    const Vector3 at = dragged->rect().Position();
    std::vector<std::pair<float, int>> found;
    for (CardItem* top : GetTopCards()) {
        if (top->getRootItem() == ownRoot) {
            continue;
        }
        const Vector3 p = top->rect().Position();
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

platform::Routine SolitaireStageViewHelperClass::AutoMoveCard() {
    isAutoMoving = true;
    while (isAutoMoving) {
        autoMoveCards = CollectAutoMoveCards();
        co_await platform::WaitSeconds(0.02f);
        std::vector<platform::Ref<CardItem>> pass(autoMoveCards.begin(), autoMoveCards.end());
        for (const platform::Ref<CardItem>& card : pass) {
            co_await platform::WaitSeconds(0.05f);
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
    return false;
}

void SolitaireStageViewHelperClass::ShowDance(std::function<void()> onDone) {
    // No dance on this table: the win goes straight on.
    if (onDone) {
        onDone();
    }
}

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
