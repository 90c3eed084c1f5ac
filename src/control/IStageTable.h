#pragma once

#include <functional>

#include "logic/MovementKind.h"
#include "platform/Routine.h"

class CardItem;

// The table operations the stage manager needs beyond the view interface that the commands drive.
class IStageTable {
public:
    virtual ~IStageTable() = default;
    // Forgets blinking cards and leaves the solution layout.
    virtual void ResetView() = 0;
    virtual void RemoveCards() = 0;
    // The stock's picture: the recycle mark when the waste can go back, the empty mark otherwise.
    virtual void SetDeckImage(bool canRecycle) = 0;
    virtual void SetMovingSpeed(MovementKind kind) = 0;
    // Cards are being dealt onto the table.
    virtual bool IsDealing() const = 0;
    // A card is gliding to its place (turning over does not count).
    virtual bool AnyCardGliding() const = 0;
    // Auto-complete: taps the top cards pass after pass; the stage manager runs it on its own component.
    virtual platform::Routine AutoMoveCard() = 0;
    // The win dance, when the table has one; onDone runs once when it ends.
    virtual bool HasDance() const = 0;
    virtual void ShowDance(std::function<void()> onDone) = 0;
    // The dragged item carries a child and lies under a parent with the child marker.
    virtual bool DraggedFromMarkedParent(CardItem* dragged) const = 0;
};
