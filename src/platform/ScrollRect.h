#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/PointerEvents.h"

namespace platform {

class RectTransform;

// Clips the drawing and the pointer hits of its subtree to its rectangle (an upright rectangle on
// screen: the bounds of the node's corners).
class RectMask2D : public Component {
public:
    uint32_t EngineRoles() const override { return kRoleMask; }
};

// Moves its content (a child RectTransform) by dragging or the mouse wheel inside its own rectangle
// (the viewport), kept so the content never leaves a gap inside the viewport; content smaller than
// the viewport stays at its top (or left). Put a RectMask2D and a raycast-target graphic on the
// same node. A drag that starts on a button in the content scrolls and does not click it.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 40;  // units per wheel line

    // 0 at the bottom of the content, 1 at its top.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void LateUpdate() override { Clamp(); }

private:
    void Clamp();
    Ref<RectTransform> content_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    bool dragging_ = false;
};

}  // namespace platform
