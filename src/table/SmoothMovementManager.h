#pragma once

#include "logic/MovementKind.h"
#include "platform/Component.h"

// The smoothing time of card movements, by the kind of movement last selected. It applies to every
// movement now starting or running.
class SmoothMovementManager : public platform::Component {
public:
    float smoothTimeMove = 10.0f;
    float distMove = 5.0f;
    MovementKind currentSpeedType = MovementKind::Deal;
    float speedDeal = 0.05f;
    float speedDeck = 0.05f;
    float speedMove = 0.06f;
    float speedUndo = 0.06f;
    float speedHint = 0.1f;
    float speedAutoComplete = 0.05f;
    float speedSolution1x = 0.16f;
    float speedSolution2x = 0.09f;
    float speedSolution3x = 0.05f;

    // The manager of the scene, or none.
    static SmoothMovementManager* instance();

    void SetMovingSpeed(MovementKind kind);
    void SetMovingSpeed(int kind);
    float GetSmoothSpeed() const { return smoothTimeMove; }
    float GetDistanceMove() const { return distMove; }

    void Awake() override;
    void OnDestroy() override;

private:
    static SmoothMovementManager* instance_;
};
