/*
 * Measures a repeating period from frame times, and runs delayed callbacks as routines on a
 * component.
 */
#include "control/IntervalTimer.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

platform::Component* IntervalTimer::host = nullptr;

// Fires at most once per call, however long the frame: with a period of 1, a dt of 3.5 gives a
// single true and starts again from 0.
bool IntervalTimer::Tick(float dt) {
    accumulated += dt;
    if (accumulated > period) {
        accumulated = 0;
        return true;
    }
    return false;
}

namespace {

platform::Routine DelayedCall(float delay, std::function<void()> callback) {
    co_await platform::WaitSeconds(delay);
    if (callback) {
        callback();
    }
}

}  // namespace

// With a null or inactive host the callback is dropped, not kept for later.
void IntervalTimer::RunAfter(platform::Component* hostComponent, float delay,
                             std::function<void()> callback) {
    host = hostComponent;
    if (host != nullptr && host->Owner().ActiveInHierarchy()) {
        host->StartRoutine(DelayedCall(delay, std::move(callback)));
    }
}

void IntervalTimer::StopAll(platform::Component* hostComponent) {
    host = hostComponent;
    if (host != nullptr && host->Owner().ActiveInHierarchy()) {
        host->StopAllRoutines();
    }
}
