/*
 * Scrolls a content node inside this node's rectangle. The drag and wheel handlers first move the
 * content freely along the enabled axes, then Clamp pulls it back so that no gap shows. LateUpdate
 * runs Clamp as well, which catches content or viewports that change size without input. The
 * normalized position is worked out from the same two rectangles, in the viewport's local space,
 * with y pointing up.
 */
#include "platform/ScrollRect.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace platform {

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!content || !IsActiveAndEnabled()) {
        return;
    }
    dragging_ = true;
    // Measured in the viewport's space, not the content's, because the content moves during the
    // drag and would shift its own reference point.
    pointerStart_ = Transform().InverseTransformPoint(data.position);
    contentStart_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!dragging_ || !content) {
        return;
    }
    // The whole distance since the drag began is applied to the starting position, so movement
    // lost to clamping does not build up as an error.
    Vector2 delta = Transform().InverseTransformPoint(data.position) - pointerStart_;
    Vector2 position = contentStart_;
    if (horizontal) {
        position.x += delta.x;
    }
    if (vertical) {
        position.y += delta.y;
    }
    content->SetAnchoredPosition(position);
    Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!content || !IsActiveAndEnabled()) {
        return;
    }
    Vector2 position = content->AnchoredPosition();
    // The wheel moves the content up to show what lies below, as pages scroll.
    if (vertical) {
        position.y -= data.scrollDelta.y * scrollSensitivity;
    } else if (horizontal) {
        // With only horizontal scrolling enabled, the ordinary wheel axis drives it.
        position.x += data.scrollDelta.y * scrollSensitivity;
    }
    if (horizontal && vertical) {
        position.x += data.scrollDelta.x * scrollSensitivity;
    }
    content->SetAnchoredPosition(position);
    Clamp();
}

void ScrollRect::Clamp() {
    RectTransform* content = content_.Get();
    // RectInParent is in the parent's space, so it can be compared with this node's rectangle only
    // when the content is a direct child.
    if (!content || content->Owner().Parent() != &Owner()) {
        return;
    }
    Rect view = Transform().GetRect();
    Rect box = content->RectInParent();
    Vector2 shift{0, 0};
    if (vertical) {
        if (box.height <= view.height) {
            shift.y = (view.y + view.height) - (box.y + box.height);  // pinned to the top
        } else if (box.y + box.height < view.y + view.height) {
            // Gap at the top: with a view from 0 to 100 and content from -220 to 80, the shift is
            // 20 upwards. Content taller than the view cannot have a gap at both ends, so one
            // correction is enough.
            shift.y = (view.y + view.height) - (box.y + box.height);
        } else if (box.y > view.y) {
            shift.y = view.y - box.y;
        }
    }
    if (horizontal) {
        if (box.width <= view.width) {
            shift.x = view.x - box.x;  // pinned to the left
        } else if (box.x > view.x) {
            shift.x = view.x - box.x;
        } else if (box.x + box.width < view.x + view.width) {
            shift.x = (view.x + view.width) - (box.x + box.width);
        }
    }
    if (shift != Vector2{0, 0}) {
        content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    }
}

float ScrollRect::VerticalNormalizedPosition() const {
    RectTransform* content = content_.Get();
    if (!content) {
        return 0;
    }
    Rect view = Transform().GetRect();
    Rect box = content->RectInParent();
    float range = box.height - view.height;
    if (range <= 0) {
        // Content that fits counts as being at the top; returning here also avoids dividing by a
        // zero range.
        return 1;
    }
    // At the top the content's upper edge meets the viewport's.
    return Mathf::Clamp01(1 - ((box.y + box.height) - (view.y + view.height)) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* content = content_.Get();
    if (!content) {
        return;
    }
    Rect view = Transform().GetRect();
    Rect box = content->RectInParent();
    float range = box.height - view.height;
    if (range <= 0) {
        Clamp();
        return;
    }
    // With a view from 0 to 100 and content 300 high, the range is 200; a value of 0.25 puts the
    // top at 100 + 0.75 * 200 = 250.
    float wantedTop = view.y + view.height + (1 - Mathf::Clamp01(value)) * range;
    content->SetAnchoredPosition(content->AnchoredPosition() + Vector2{0, wantedTop - (box.y + box.height)});
}

}  // namespace platform
