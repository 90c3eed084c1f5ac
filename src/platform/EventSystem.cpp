/*
 * Turns one pointer's raw positions into calls on the component interfaces of scene objects. Each
 * position is hit-tested by walking the scene roots in draw order and reversing the result, and
 * the nearest object upwards with an enabled handler receives the event. A press runs PointerDown,
 * then PointerMove as needed, then PointerUp or CancelPointer; without an open press the last
 * three return at once. Between those calls the Refs hold the pressed, dragged and last pressed
 * objects, and SyncData copies the first two into the event data that handlers read.
 */
#include "platform/EventSystem.h"

#include "platform/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Appends hits in draw order, a parent before its children. blocked is passed by value, so a
// CanvasGroup affects its own node and subtree but not its siblings.
void CollectHits(GameObject& node, Vector2 point, bool blocked, std::vector<Graphic*>& hits) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    if (auto* mask = node.GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled()) {
        Vector2 c[4];
        node.Transform().GetWorldCorners(c);
        // A turned rectangle has no fixed left or top corner, so the mask tests the upright bounds
        // of all four. Points on the edge count as inside.
        float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
              x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
        float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
              y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
        if (point.x < x0 || point.x > x1 || point.y < y0 || point.y > y1) {
            return;  // clipped away: nothing below can be hit here
        }
    }
    for (auto* group : node.GetComponents<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled()) {
            continue;
        }
        // Ignoring the parents replaces the inherited state, so such a group can make its subtree
        // hittable again beneath a blocking one. Otherwise a group can add blocking but not lift
        // it.
        if (group->IgnoreParentGroups()) {
            blocked = !group->BlocksRaycasts();
        } else if (!group->BlocksRaycasts()) {
            blocked = true;
        }
    }
    if (!blocked) {
        for (auto& c : node.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (graphic && graphic->RaycastTarget() && graphic->IsActiveAndEnabled() &&
                node.Transform().ContainsWorldPoint(point)) {
                hits.push_back(graphic);
                // One graphic is enough, so an object appears at most once in the hits.
                break;
            }
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        CollectHits(*node.Child(i), point, blocked, hits);
    }
}

// Sends to every enabled handler on that very object.
template <class Handler, class Fn>
bool Execute(GameObject* target, Fn&& fn) {
    if (!target) {
        return false;
    }
    // Handlers are gathered before the first call, so a callback that adds a component to the
    // target does not disturb the walk over its component list. The result tells whether there was
    // a handler, not what it did.
    std::vector<Handler*> handlers;
    for (auto& c : target->Components()) {
        if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->IsActiveAndEnabled()) {
            handlers.push_back(h);
        }
    }
    for (Handler* h : handlers) {
        fn(*h);
    }
    return !handlers.empty();
}

// Finds the nearest object with such a handler, calls all its enabled handlers of that type and
// returns it. The event does not climb further.
template <class Handler, class Fn>
GameObject* ExecuteHierarchy(GameObject* start, Fn&& fn) {
    GameObject* holder = nullptr;
    if (!FindEventHandler<Handler>(start, &holder)) {
        return nullptr;
    }
    Execute<Handler>(holder, fn);
    return holder;
}
}  // namespace

namespace {
// The nearest object from node up that takes a press.
const GameObject* ControlOf(const GameObject* node) {
    for (; node != nullptr; node = node->Parent()) {
        for (const auto& c : node->Components()) {
            if (c->IsActiveAndEnabled() && (dynamic_cast<IPointerClickHandler*>(c.get()) != nullptr ||
                                            dynamic_cast<IPointerDownHandler*>(c.get()) != nullptr)) {
                return node;
            }
        }
    }
    return nullptr;
}

// The rectangle of outer holds the whole rectangle of inner.
bool Covers(const RectTransform& outer, const RectTransform& inner) {
    Vector2 o[4];
    Vector2 i[4];
    outer.GetWorldCorners(o);
    inner.GetWorldCorners(i);
    const float ox0 = std::min({o[0].x, o[1].x, o[2].x, o[3].x}),
                ox1 = std::max({o[0].x, o[1].x, o[2].x, o[3].x});
    const float oy0 = std::min({o[0].y, o[1].y, o[2].y, o[3].y}),
                oy1 = std::max({o[0].y, o[1].y, o[2].y, o[3].y});
    for (const Vector2& p : i) {
        // Half a pixel of slack absorbs rounding: with the outer right edge at 100, a corner at
        // 100.4 still counts as covered and one at 100.6 does not.
        if (p.x < ox0 - 0.5f || p.x > ox1 + 0.5f || p.y < oy0 - 0.5f || p.y > oy1 + 0.5f) {
            return false;
        }
    }
    return true;
}
}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 point) const {
    std::vector<Graphic*> hits;
    // Engine::Current throws when there is no engine, so that case gives no hits instead.
    if (!Engine::Exists()) {
        return hits;
    }
    for (GameObject* root : Engine::Current().RootsInDrawOrder()) {
        CollectHits(*root, point, false, hits);
    }
    std::reverse(hits.begin(), hits.end());
    // A touch margin on top yields to the picture of a control beside it just beneath (not to one behind
    // the whole control, such as a window's backdrop that swallows every press around the window).
    if (!hits.empty() && hits.front()->TouchPadding()) {
        const GameObject* control = hits.front()->Owner().Parent();
        for (size_t j = 1; control != nullptr && j < hits.size(); ++j) {
            if (hits[j]->TouchPadding()) {
                continue;
            }
            // The first hit that is not a touch margin settles the matter, whether or not it is
            // moved, hence the break below.
            const GameObject* other = ControlOf(&hits[j]->Owner());
            if (other != nullptr && other != control && !other->IsChildOf(control) &&
                !Covers(other->Transform(), control->Transform())) {
                // Moves hit j to the front and shifts those before it back by one: with j = 2, P,
                // Q, R becomes R, P, Q.
                std::rotate(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(j),
                            hits.begin() + static_cast<std::ptrdiff_t>(j) + 1);
            }
            break;
        }
    }
    return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 point) const {
    auto hits = RaycastAll(point);
    return hits.empty() ? nullptr : &hits.front()->Owner();
}

// Tests afresh at the current mouse position, because pointerEnter is updated only by presses and
// the moves within them.
bool EventSystem::IsPointerOverGameObject() const {
    return RaycastTop(Input::MousePosition()) != nullptr;
}

void EventSystem::ScaleDragThresholdToScreen(float dpi, int shortSide) {
    // At 320 dpi this gives 20 pixels. With an unknown dpi of 0 the short side stands in: 1080
    // gives 15.
    float fromDpi = dpi > 0 ? 10.0f * dpi / 160.0f : 10.0f * static_cast<float>(shortSide) / 720.0f;
    dragThreshold_ = std::max(5, static_cast<int>(std::lround(fromDpi)));
}

// Must follow a change to the Refs before handlers are called, or they would read the previous
// objects.
void EventSystem::SyncData() {
    data_.pointerPress = press_.Get();
    data_.rawPointerPress = rawPress_.Get();
    data_.pointerDrag = drag_.Get();
}

void EventSystem::PointerDown(Vector2 position) {
    // A second press without a release first cancels the open one, so its handlers still get their
    // pointer up and end drag.
    if (pressed_) {
        CancelPointer();
    }
    pressed_ = true;
    double now = Time::UnscaledTime();
    // Saved before data_ is reset, since the click count below continues from the previous press.
    int clicks = data_.clickCount;
    double lastClick = data_.clickTime;
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = position;
    data_.eligibleForClick = true;
    data_.useDragThreshold = true;
    GameObject* target = RaycastTop(position);
    data_.pointerEnter = target;
    data_.pressTarget = target;
    // A press outside the field being edited ends its editing.
    if (InputField* field = InputField::Focused();
        field && (!target || !target->IsChildOf(&field->Owner()))) {
        field->DeactivateInputField();
    }
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    // An object that handles clicks but not pointer down still becomes the pressed one, which
    // PointerUp requires for a click.
    if (!pressed) {
        FindEventHandler<IPointerClickHandler>(target, &pressed);
    }
    // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, as the last gap is not
    // under 0.3.
    data_.clickCount = (pressed && pressed == lastPress_.Get() && now - lastClick < 0.3) ? clicks + 1 : 1;
    data_.clickTime = now;
    press_ = pressed;
    rawPress_ = target;
    GameObject* dragHolder = nullptr;
    FindEventHandler<IDragHandler>(target, &dragHolder);
    drag_ = dragHolder;
    SyncData();
    if (dragHolder) {
        Execute<IInitializePotentialDragHandler>(
            dragHolder, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
    }
}

void EventSystem::PointerMove(Vector2 position) {
    if (!pressed_) {
        return;
    }
    data_.delta = position - data_.position;
    data_.position = position;
    data_.pointerEnter = RaycastTop(position);
    SyncData();
    if (!drag_) {
        return;
    }
    if (!data_.dragging) {
        float threshold = static_cast<float>(dragThreshold_);
        // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >= 100
        // and starts the drag.
        if (!data_.useDragThreshold ||
            (position - data_.pressPosition).SqrMagnitude() >= threshold * threshold) {
            Execute<IBeginDragHandler>(drag_.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
            data_.dragging = true;
        }
    }
    if (data_.dragging && drag_) {
        // When another object takes the drag, such as a list around a button, the pressed one gets
        // its pointer up now and loses the click. An object that is both pressed and dragged keeps
        // its press.
        if (press_.Get() != drag_.Get()) {
            Execute<IPointerUpHandler>(press_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.eligibleForClick = false;
            press_.Reset();
            rawPress_.Reset();
            SyncData();
        }
        Execute<IDragHandler>(drag_.Get(), [&](IDragHandler& h) { h.OnDrag(data_); });
    }
}

void EventSystem::PointerUp(Vector2 position) {
    if (!pressed_) {
        return;
    }
    // Delivers the last stretch of movement first, so a release at a new position can still start
    // or advance a drag.
    if (position != data_.position) {
        PointerMove(position);
    }
    // Cleared before the handlers run, so a CancelPointer from one of them returns at once.
    pressed_ = false;
    data_.delta = position - data_.position;
    data_.position = position;
    GameObject* target = RaycastTop(position);
    data_.pointerEnter = target;
    SyncData();
    GameObject* pressed = press_.Get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    GameObject* clickHolder = nullptr;
    FindEventHandler<IPointerClickHandler>(target, &clickHolder);
    // A click needs the release to resolve to the object that was pressed. A drop is considered
    // only when there is no click, and goes out before the end of the drag.
    if (pressed && pressed == clickHolder && data_.eligibleForClick) {
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    } else if (drag_ && data_.dragging) {
        ExecuteHierarchy<IDropHandler>(target, [&](IDropHandler& h) { h.OnDrop(data_); });
    }
    // Kept for the click count of the next press. It is empty when a drag took the press away, so
    // the count then restarts at 1.
    lastPress_ = press_;
    data_.eligibleForClick = false;
    press_.Reset();
    rawPress_.Reset();
    if (drag_ && data_.dragging) {
        Execute<IEndDragHandler>(drag_.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    data_.dragging = false;
    drag_.Reset();
    SyncData();
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
    // Uses its own event data, so a wheel turn during a press leaves that press's position and
    // drag state alone.
    PointerEventData data;
    data.position = position;
    data.scrollDelta = delta;
    GameObject* target = RaycastTop(position);
    data.pointerEnter = target;
    ExecuteHierarchy<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
}

// Sends pointer up and, during a drag, end drag, but no click or drop. lastPress_ stays as the
// last completed release left it.
void EventSystem::CancelPointer() {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    SyncData();
    Execute<IPointerUpHandler>(press_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    if (drag_ && data_.dragging) {
        Execute<IEndDragHandler>(drag_.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    data_.eligibleForClick = false;
    data_.dragging = false;
    press_.Reset();
    rawPress_.Reset();
    drag_.Reset();
    SyncData();
}

}  // namespace platform
