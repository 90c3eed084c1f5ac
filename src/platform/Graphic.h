#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

#include <vector>

namespace platform {

class Renderer;
struct DrawContext;

// Something drawn in a node's rectangle: the base of Image, Text and the particle emitter.
// A graphic that is a raycast target catches pointer hits inside its rectangle.
class Graphic : public Component {
public:
    uint32_t EngineRoles() const override { return kRoleGraphic; }
    Color GetColor() const { return color_; }
    void SetColor(Color c);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // An invisible margin that widens its parent control's touch rectangle beyond the drawn picture. Where
    // it lies over the picture of a control beside it, that control takes the press (not one behind the
    // whole control, such as a window's backdrop): a margin never steals a press from a neighbour.
    bool TouchPadding() const { return touchPadding_; }
    void SetTouchPadding(bool on) { touchPadding_ = on; }
    // A second colour multiplied in by the toolkit (a button's pressed tint); white when idle.
    Color Tint() const { return tint_; }
    void SetTint(Color c);

    // The size this graphic would like under a layout group (its sprite's or text's natural size).
    virtual Vector2 PreferredSize() const { return {0, 0}; }
    // True while the graphic changes by itself from frame to frame (particles alive).
    virtual bool IsAnimating() const { return false; }
    // Adds its triangles to the draw list.
    virtual void Draw(DrawContext& context) = 0;

protected:
    Color color_{1, 1, 1, 1};
    Color tint_{1, 1, 1, 1};
    bool raycastTarget_ = true;
    bool touchPadding_ = false;
};

}  // namespace platform
