#pragma once

#include <utility>

// Easing curves and a swap for the UI animations.
struct Utils {
    // 1 - (1 - t)^3
    static float EaseOutCubic(float t) {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    // t^3
    static float EaseInCubic(float t) { return t * t * t; }

    template <typename T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }
};
