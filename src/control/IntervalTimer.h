#pragma once

#include <functional>

namespace platform {
class Component;
}

// A period that fires once it is strictly exceeded; the overshoot is dropped.
class IntervalTimer {
public:
    float period = 0;
    float accumulated = 0;

    // The component on which the delayed-callback helpers last ran.
    static platform::Component* host;

    explicit IntervalTimer(float period) : period(period) {}

    bool Tick(float dt);
    void Reset() { accumulated = 0; }

    // Runs the callback delay seconds later on a routine of the host, if the host's object is active.
    static void RunAfter(platform::Component* host, float delay, std::function<void()> callback);
    // Stops every routine of the host, if its object is active.
    static void StopAll(platform::Component* host);
};
