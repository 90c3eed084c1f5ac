#pragma once

#include "platform/Math.h"

namespace platform {

class GameObject;

// One pointer's event, as the event system hands it to the handlers. Positions are in world space
// (screen pixels, origin lower left).
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;                          // movement since the previous pointer event
    GameObject* pointerEnter = nullptr;     // the topmost raycast target under the pointer now
    GameObject* pointerPress = nullptr;     // the object that took the press (down or click handler)
    GameObject* rawPointerPress = nullptr;  // the raycast target that was pressed
    GameObject* pointerDrag = nullptr;      // the object that takes the drag
    GameObject* pressTarget = nullptr;      // the raycast target under the press position
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    Vector2 scrollDelta;  // wheel movement of a scroll event, in lines (y up)
    int clickCount = 0;
    double clickTime = 0;
};

// Components implement these to take pointer events; an event goes to the nearest object, from the
// raycast target up through its ancestors, that has an enabled, active component implementing it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};

}  // namespace platform
