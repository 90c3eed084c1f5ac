#pragma once

#include "platform/Math.h"

namespace platform {

// Pointer events come in window points; the game draws at the drawable's pixels, which a high-DPI
// display makes larger (twice as many each way at a scale of 2). The scale is read per axis, as
// the two sizes are rounded apart.
struct DrawableScale {
    float x = 1;
    float y = 1;

    static DrawableScale Of(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
        DrawableScale scale;
        if (windowWidth > 0 && drawableWidth > 0) {
            scale.x = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
        }
        if (windowHeight > 0 && drawableHeight > 0) {
            scale.y = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
        }
        return scale;
    }

    // A window point (y down) as a point of the drawn world (pixels, y up from the bottom).
    Vector2 ToWorld(float windowX, float windowY, int drawableHeight) const {
        return Vector2{windowX * x, static_cast<float>(drawableHeight) - windowY * y};
    }
};

}  // namespace platform
