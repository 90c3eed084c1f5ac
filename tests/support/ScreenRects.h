#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/RectTransform.h"

// Rectangles in window pixels, as the layout checks compare them: a node's world bounds, inside and
// overlap with half a pixel of slack for rounding, and a short text for failure messages; and the screen
// shapes those tests run over.
namespace screen_rects {

inline platform::Rect WorldRect(const platform::RectTransform& rt) {
    platform::Vector2 c[4];
    rt.GetWorldCorners(c);
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const platform::Vector2& p : c) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

inline bool Inside(const platform::Rect& r, const platform::Rect& area) {
    constexpr float slack = 0.5f;
    return r.x >= area.x - slack && r.y >= area.y - slack && r.x + r.width <= area.x + area.width + slack &&
           r.y + r.height <= area.y + area.height + slack;
}

inline bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    constexpr float slack = 0.5f;
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
           b.y + slack < a.y + a.height;
}

inline std::string Describe(const platform::Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + ")";
}

// A screen the layout tests lay the game out on, in window pixels, for one hand.
struct ShapeCase {
    const char* name;
    int width;
    int height;
    // Pixels of the longer side the notch and the rounded corners take, half at each end.
    int unsafe;
    bool leftHand;
};

inline std::string CaseName(const testing::TestParamInfo<ShapeCase>& info) {
    return std::string(info.param.name) + (info.param.leftHand ? "Left" : "Right");
}

}  // namespace screen_rects
