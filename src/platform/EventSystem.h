#pragma once

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/PointerEvents.h"

#include <optional>
#include <vector>

namespace platform {

class GameObject;
class Graphic;

// The one pointer's event system: it hit-tests in reverse draw order over the graphics that are
// raycast targets (honouring CanvasGroup.blocksRaycasts), and sends pointer down, up, click,
// initialize-potential-drag, begin drag, drag, end drag and drop to the nearest handler upwards.
// A press that moves at least DragThreshold pixels from where it went down becomes a drag.
class EventSystem {
public:
    EventSystem() = default;

    // The topmost raycast target at a world position, or null.
    GameObject* RaycastTop(Vector2 worldPosition) const;
    // Every raycast target under the point, topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 worldPosition) const;

    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position);
    // A wheel movement over the position, in lines (y up), to the nearest scroll handler.
    void Scroll(Vector2 position, Vector2 delta);
    // Ends a press without a click (the window lost the pointer).
    void CancelPointer();

    bool IsPointerDown() const { return pressed_; }
    bool IsDragging() const { return data_.dragging; }
    // The drag threshold in pixels; defaults to 10 on a 160 dpi screen, scaled with the screen.
    int DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(int pixels) { dragThreshold_ = pixels; }
    // Sets the threshold from the screen: 10 pixels per 160 dpi, at least 5.
    void ScaleDragThresholdToScreen(float dpi, int shortSide);
    const PointerEventData& CurrentData() const { return data_; }
    // Whether the pointer is over any raycast target.
    bool IsPointerOverGameObject() const;

private:
    void SyncData();
    PointerEventData data_;
    bool pressed_ = false;
    int dragThreshold_ = 10;
    Ref<GameObject> press_;
    Ref<GameObject> rawPress_;
    Ref<GameObject> drag_;
    Ref<GameObject> lastPress_;
};

// The nearest object from `start` upwards with an active, enabled component implementing Handler,
// and that component.
template <class Handler>
Handler* FindEventHandler(GameObject* start, GameObject** holder = nullptr) {
    for (GameObject* node = start; node; node = node->Parent()) {
        for (auto& c : node->Components()) {
            if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->IsActiveAndEnabled()) {
                if (holder) {
                    *holder = node;
                }
                return h;
            }
        }
    }
    return nullptr;
}

}  // namespace platform
