/*
 * Holds the one smoothing time card movements share, chosen by movement kind, and publishes the
 * manager that woke last as the instance.
 */
#include "table/SmoothMovementManager.h"

SmoothMovementManager* SmoothMovementManager::instance_ = nullptr;

SmoothMovementManager* SmoothMovementManager::instance() {
    return instance_;
}

void SmoothMovementManager::Awake() {
    instance_ = this;
}

void SmoothMovementManager::OnDestroy() {
    // A manager already replaced by a newer one must not clear the newer one's registration.
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void SmoothMovementManager::SetMovingSpeed(MovementKind kind) {
    SetMovingSpeed(static_cast<int>(kind));
}

void SmoothMovementManager::SetMovingSpeed(int kind) {
    currentSpeedType = static_cast<MovementKind>(kind);
    // An unknown kind is still recorded, but the previous time stays.
    if (kind < 0 || kind > 8) {
        return;
    }
    // The order must follow the kind numbers: 4 picks speedHint.
    const float speeds[] = {speedDeal,         speedDeck,       speedMove,       speedUndo,      speedHint,
                            speedAutoComplete, speedSolution1x, speedSolution2x, speedSolution3x};
    smoothTimeMove = speeds[kind];
}
