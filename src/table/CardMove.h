#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class RectTransform;
}
class SmoothMovementManager;

enum class CardMoveState : int { None = 0, Clicked = 1, Drag = 2 };

struct CardMoveRequest {
    int cardId = -1;
    platform::RectTransform* mover = nullptr;
    platform::RectTransform* target = nullptr;  // the parent node the offset is in
    platform::Vector3 velocity{0, 0, 0};
    platform::Vector3 offset{0, 0, 0};
    std::function<void()> onArrive;
};

// Moves its card toward a place under a target node with critically damped smoothing, or makes it
// follow the pointer.
class CardMove : public platform::Component {
public:
    CardMoveRequest request;
    CardMoveState state = CardMoveState::None;
    // Its smoothing time and arrival distance, handed by the card factory; without one the defaults.
    SmoothMovementManager* manager = nullptr;

    // A new movement replaces a running one; its arrival action is dropped.
    void Move(int cardId, platform::RectTransform* mover, platform::RectTransform* target,
              platform::Vector2 offset, std::function<void()> onArrive);
    void MoveDragCard(bool follow);
    // The pointer position the card follows while dragged.
    void SetDragPosition(platform::Vector3 position) { dragPosition_ = position; }
    bool IsMoving() const { return state == CardMoveState::Clicked; }

    // One step of the critically damped ease toward target; velocity is updated.
    static platform::Vector3 SmoothDamp(platform::Vector3 current, platform::Vector3 target,
                                        platform::Vector3& velocity, float smoothTime, float dt);

    void Update() override;

private:
    platform::Vector3 dragPosition_{0, 0, 0};
};
