/*
 * Passes each view call on to whichever view is the current target, so commands can keep one view
 * for their whole life. BeginReplay points it at the mirror and EndReplay back at the table, which
 * lets a command replayed on the mirror be undone later on the real table.
 */
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "control/StageManager.h"
#include "logic/IStageView.h"

// The view the commands hold: the table in play, a mirror of it while saved steps are replayed.
class StageManager::ViewSwitch : public IStageView {
public:
    // Not owned. It must leave the mirror before the mirror is destroyed, as AbortResume does by
    // calling EndReplay first.
    IStageView* target = nullptr;

    // Looked up afresh on every call, so a switch takes effect with the next one. With no target
    // it throws instead of dropping the call.
    IStageView& Target() const {
        if (target == nullptr) {
            throw std::logic_error("No table view attached to the stage manager");
        }
        return *target;
    }
    void TurnCard(int cardId, bool faceUp) override { Target().TurnCard(cardId, faceUp); }
    void ClearHighlights() override { Target().ClearHighlights(); }
    void ShakeCard(int cardId) override { Target().ShakeCard(cardId); }
    void MoveCard(int cardId, int targetId, bool animate, bool asHint) override {
        Target().MoveCard(cardId, targetId, animate, asHint);
    }
    void ShakeCardIfPresent(int cardId) override { Target().ShakeCardIfPresent(cardId); }
    void InitBoard(int noneId, int stockId, std::span<const int, 4> foundationIds,
                   std::span<const int, 7> tableauIds, const std::vector<Card>& cards,
                   const TableauPattern& pattern) override {
        Target().InitBoard(noneId, stockId, foundationIds, tableauIds, cards, pattern);
    }
    void TurnDeck(bool backToStock) override { Target().TurnDeck(backToStock); }
    int ShiftDeck(bool forward) override { return Target().ShiftDeck(forward); }
    void Restart(const std::vector<int>& cardIds, std::function<void()> onDone) override {
        Target().Restart(cardIds, std::move(onDone));
    }
};
