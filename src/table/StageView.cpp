/*
 * Passes board requests, made with card ids, on to the table view and the stock component. Each
 * request first calls TakeParts, which looks up whichever of the two is still missing, so a
 * request may come before Start has run. Ids are turned into cards here, and the work itself is
 * done by the two parts.
 */
#include "table/StageView.h"

#include "platform/GameObject.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/SolitaireStageViewHelperClass.h"

StageView* StageView::instance_ = nullptr;

StageView* StageView::instance() {
    if (instance_ != nullptr) {
        return instance_;
    }
    // Covers a call made before Awake. A failed search is not remembered, so the next call looks
    // again.
    if (platform::GameObject* node = platform::GameObject::FindGlobal("Stage View")) {
        instance_ = node->GetComponent<StageView>();
    }
    return instance_;
}

void StageView::Awake() {
    instance_ = this;
}

void StageView::Start() {
    TakeParts();
}

void StageView::OnDestroy() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void StageView::TakeParts() {
    // A part already set is kept; one that is not found stays null and is looked for again on the
    // next request.
    if (tableView == nullptr) {
        tableView = SolitaireStageViewHelperClass::instance();
    }
    if (deck == nullptr) {
        deck = CardItemsDeck::instance();
    }
}

void StageView::TurnCard(int cardId, bool faceUp) {
    TakeParts();
    tableView->TurnCard(tableView->getCardById(cardId), faceUp);
}

void StageView::ClearHighlights() {
    TakeParts();
    if (tableView != nullptr) {
        tableView->UnblinkAll();
    }
}

void StageView::ShakeCard(int cardId) {
    TakeParts();
    tableView->ShakeCard(tableView->getCardById(cardId));
}

void StageView::MoveCard(int cardId, int targetId, bool animate, bool asHint) {
    TakeParts();
    CardItem* card = tableView->getCardById(cardId);
    CardItem* target = tableView->getCardById(targetId);
    // A hint leaves the animate flag unused and goes to ShowMoveHint instead of MoveCard.
    if (asHint) {
        tableView->ShowMoveHint(card, target);
    } else {
        tableView->MoveCard(card, target, animate);
    }
}

void StageView::ShakeCardIfPresent(int cardId) {
    TakeParts();
    if (CardItem* card = tableView->FindItem(cardId)) {
        tableView->ShakeCard(card);
    }
}

void StageView::InitBoard(int noneId, int stockId, std::span<const int, 4> foundationIds,
                          std::span<const int, 7> tableauIds, const std::vector<Card>& cards,
                          const TableauPattern& pattern) {
    TakeParts();
    tableView->Init(noneId, stockId, foundationIds, tableauIds, cards, pattern);
}

void StageView::TurnDeck(bool backToStock) {
    TakeParts();
    if (tableView->IsLoaded()) {
        deck->TurnDeck(backToStock);
    }
}

int StageView::ShiftDeck(bool forward) {
    TakeParts();
    // Until the table is loaded the deck is not touched and the shift counts as 0.
    if (!tableView->IsLoaded()) {
        return 0;
    }
    return deck->ShiftDeck(forward);
}

void StageView::Restart(const std::vector<int>& cardIds, std::function<void()> onDone) {
    TakeParts();
    // The callback travels through Reset into the deal routine, which runs it after the last card
    // has been sent off.
    tableView->Reset(cardIds, std::move(onDone));
}
