/*
 * Moves a card a step per frame, either easing toward a spot under a target node or holding it at
 * the drag position. Move stores the request and Update carries it out until the card is close
 * enough, then snaps it into place and runs the arrival action. The state decides which of the two
 * happens, so starting a drag halts a movement without its arrival action.
 */
#include "table/CardMove.h"

#include <algorithm>
#include <utility>

#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "table/SmoothMovementManager.h"

using platform::Vector3;

// Both transforms are kept as plain pointers and must live until the movement ends.
void CardMove::Move(int cardId, platform::RectTransform* mover, platform::RectTransform* target,
                    platform::Vector2 offset, std::function<void()> onArrive) {
    request.cardId = cardId;
    request.mover = mover;
    request.target = target;
    request.velocity = {0, 0, 0};
    request.offset = {offset.x, offset.y, 0};
    request.onArrive = std::move(onArrive);
    state = CardMoveState::Clicked;
}

void CardMove::MoveDragCard(bool follow) {
    state = follow ? CardMoveState::Drag : CardMoveState::None;
    if (follow) {
        // Starts from the card's present place, so it does not jump to an old drag point before
        // the first SetDragPosition.
        dragPosition_ = Transform().Position();
    }
}

Vector3 CardMove::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 c = current - target;
    const Vector3 t = (velocity + c * omega) * dt;
    velocity = (velocity - t * omega) * k;
    Vector3 next = target + (c + t) * k;
    const Vector3 toTarget = target - current;
    const Vector3 past = next - target;
    // A positive product means the step went past the target; the card stops there instead of
    // swinging back.
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
        next = target;
        velocity = {0, 0, 0};
    }
    return next;
}

void CardMove::Update() {
    if (state == CardMoveState::Drag) {
        Transform().SetPosition(dragPosition_);
        return;
    }
    if (state != CardMoveState::Clicked || request.mover == nullptr || request.target == nullptr) {
        return;
    }
    const float smooth = manager != nullptr ? manager->GetSmoothSpeed() : 0.06f;
    const float arrive = manager != nullptr ? manager->GetDistanceMove() : 5.0f;
    // Worked out anew each frame, so the card still lands correctly when the target node itself
    // moves or the offset is changed on the way.
    const platform::Vector2 target2 = request.target->TransformPoint({request.offset.x, request.offset.y});
    const Vector3 target{target2.x, target2.y, 0};
    const Vector3 position = request.mover->Position();
    const Vector3 next = SmoothDamp({position.x, position.y, 0}, target, request.velocity, smooth,
                                    platform::Time::DeltaTime());
    request.mover->SetPosition(next);
    if (Vector3::Distance(next, target) < arrive) {
        request.mover->SetPosition(target);
        // The state is cleared and the action taken out before it runs, because it may call Move
        // on this same object and store a new action.
        state = CardMoveState::None;
        auto action = std::move(request.onArrive);
        request.onArrive = nullptr;
        if (action) {
            action();
        }
    }
}
