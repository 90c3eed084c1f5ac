#pragma once

#include <functional>
#include <string>

#include "table/SmoothMovementManager.h"

class IStageView;
class ICardTable;
class ICardListSource;
class CardItem;

// The table as the stage manager reaches it: the view interface, the items the rules read, the view's
// card list, and the few table operations beyond the view interface. The scene wires the real table in;
// any operation may be none.
struct StageTable {
    IStageView* view = nullptr;
    ICardTable* cards = nullptr;
    ICardListSource* cardList = nullptr;
    // Forgets blinking cards and leaves the solution layout.
    std::function<void()> resetView;
    std::function<void()> removeCards;
    std::function<void(bool canRecycle)> setDeckImage;
    std::function<void(MovementKind)> setMovingSpeed;
    // Starts the automatic moves of auto-complete.
    std::function<void()> autoMoveCard;
    std::function<void(std::function<void()> onDone)> showDance;
    // The dragged item carries a child and lies under a parent with the child marker.
    std::function<bool(CardItem* dragged)> draggedFromMarkedParent;
    // A sound effect by its name ("Up", "Shift", "MissCard", ...); the sound part honours the setting.
    std::function<void(const std::string& name)> playSound;
};
