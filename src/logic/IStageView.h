#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "logic/Card.h"

// Entry [row][pile]: "0" a face-down card, "1" the face-up card, " " no card.
using TableauPattern = std::array<std::array<std::string, 7>, 7>;

// The usual deal: pile p gets p face-down cards and one face-up card.
TableauPattern MakeTableauPattern();

// What commands and the stage manager ask of the table view.
class IStageView {
public:
    virtual ~IStageView() = default;
    virtual void TurnCard(int cardId, bool faceUp) = 0;
    // Stops every blinking hint.
    virtual void ClearHighlights() = 0;
    // The refusal shake; raises for a card that is not on the table.
    virtual void ShakeCard(int cardId) = 0;
    // Lays the card, with everything on it, on the target item; as a hint only shows that move.
    virtual void MoveCard(int cardId, int targetId, bool animate, bool asHint) = 0;
    virtual void ShakeCardIfPresent(int cardId) = 0;
    // Builds the table for a deal; the first card of the list ends on top of the stock, then the deal runs.
    virtual void InitBoard(int noneId, int stockId, std::span<const int, 4> foundationIds,
                           std::span<const int, 7> tableauIds, const std::vector<Card>& cards,
                           const TableauPattern& pattern) = 0;
    // backToStock: the whole waste goes back to the stock face down; false reverses that.
    virtual void TurnDeck(bool backToStock) = 0;
    // forward: the top stock card goes face up onto the waste; false takes the top waste card back. The moved
    // id.
    virtual int ShiftDeck(bool forward) = 0;
    // Gathers every card into the stock in the given order and deals again; then runs the callback.
    virtual void Restart(const std::vector<int>& cardIds, std::function<void()> onDone) = 0;
};
