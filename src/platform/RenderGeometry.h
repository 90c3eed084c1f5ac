#pragma once

// Whole-pixel rectangles and colour bytes shared by the renderer's parts (private to platform/).

#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::render {

using IntRect = Renderer::IntRect;

// A colour channel of 0..1 as a byte, rounded.
inline uint8_t ToByte(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

inline IntRect Intersect(const IntRect& a, const IntRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

inline IntRect Union(const IntRect& a, const IntRect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

inline bool Contains(const IntRect& outer, const IntRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// a minus b as up to four rectangles: full-width bands above and below, then the sides.
inline int Subtract(const IntRect& a, const IntRect& b, IntRect out[4]) {
    IntRect i = Intersect(a, b);
    if (i.Empty()) {
        out[0] = a;
        return 1;
    }
    int n = 0;
    if (i.y > a.y) {
        out[n++] = {a.x, a.y, a.w, i.y - a.y};
    }
    if (i.y + i.h < a.y + a.h) {
        out[n++] = {a.x, i.y + i.h, a.w, a.y + a.h - (i.y + i.h)};
    }
    if (i.x > a.x) {
        out[n++] = {a.x, i.y, i.x - a.x, i.h};
    }
    if (i.x + i.w < a.x + a.w) {
        out[n++] = {i.x + i.w, i.y, a.x + a.w - (i.x + i.w), i.h};
    }
    return n;
}

// Whole pixels the software renderer fills for a rectangle given in floats (it truncates), grown
// by a pixel so that a test of cover never depends on rounding.
inline IntRect Around(float x, float y, float w, float h) {
    int x0 = static_cast<int>(std::floor(x)) - 1, y0 = static_cast<int>(std::floor(y)) - 1;
    int x1 = static_cast<int>(std::ceil(x + w)) + 1, y1 = static_cast<int>(std::ceil(y + h)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whole pixels surely inside such a rectangle.
inline IntRect Inside(float x, float y, float w, float h) {
    int x0 = static_cast<int>(std::ceil(x)) + 1, y0 = static_cast<int>(std::ceil(y)) + 1;
    int x1 = static_cast<int>(std::floor(x + w)) - 1, y1 = static_cast<int>(std::floor(y + h)) - 1;
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace platform::render
