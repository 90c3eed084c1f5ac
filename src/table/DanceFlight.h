#pragma once

#include <algorithm>
#include <stdexcept>

#include "platform/Math.h"

// One dance card's straight flight from its place to the start of its track. `done` is never set, so
// an idle flight can always be started again.
class DanceFlight {
public:
    bool flying = false;
    platform::Vector2 from{};
    platform::Vector2 to{};
    float duration = 0.6f;
    float elapsed = 0.0f;
    bool done = false;

    void Start(platform::Vector2 start, platform::Vector2 end, float seconds) {
        from = start;
        to = end;
        duration = seconds;
        elapsed = 0.0f;
        flying = true;
    }
    // Advances by dt and returns the place now; stops flying on arrival.
    platform::Vector2 Step(float dt) {
        if (!flying) {
            throw std::logic_error("Flying mode is not activated.");
        }
        elapsed += dt;
        const float u = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        if (elapsed >= duration) {
            flying = false;
        }
        return {from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u};
    }
};
