#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class Component;

// What a suspended routine waits for.
enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Child };

// A routine: a C++20 coroutine owned by the component that starts it (Component::StartRoutine).
// It starts lazily; StartRoutine runs it at once up to its first wait, as the engine does.
//
//   Routine Respace() { co_await WaitSeconds(0.1f); ... }
//   StartRoutine(Respace());
//
// Awaiting another Routine runs it as a child and resumes when it ends; an exception thrown inside
// a routine surfaces where it is resumed (in the parent's co_await, or out of the frame step).
// With g++ 12: keep each co_await in its own statement (not inside a braced initialiser) and build
// lambdas in a statement of their own, never in the same expression as the co_await. A coroutine
// lambda must not capture: its captures die with the temporary lambda; use a member function.
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;        // Seconds: game time; RealSeconds: real time
        int64_t sinceFrame = 0;  // the frame in which the wait began
        int sincePhase = 0;
        std::function<bool()> predicate;
        std::exception_ptr error;       // thrown out of this routine
        std::exception_ptr childError;  // thrown out of the child it awaited
        std::vector<std::coroutine_handle<promise_type>>* stack = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await of a child routine.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent);
    void await_resume();

private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
    Handle parent_;
};

// Identifies a started routine for StopRoutine; empty when the routine did not start or already ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the first frame whose game time (Time::TimeSinceStart) is at least `seconds` later.
inline detail::WaitAwaiter WaitSeconds(float seconds) {
    return {WaitKind::Seconds, seconds, {}};
}
// The same in real time, unaffected by Time's time scale.
inline detail::WaitAwaiter WaitRealSeconds(float seconds) {
    return {WaitKind::RealSeconds, seconds, {}};
}
// Resumes in the next frame, after Update.
inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
// Resumes after this frame is drawn (the next frame's when already past drawing).
inline detail::WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}};
}
// Resumes, from the next frame on, in the first frame after Update in which the predicate holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {WaitKind::Until, 0, std::move(predicate)};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    auto negated = [p = std::move(predicate)] { return !p(); };
    return {WaitKind::Until, 0, std::move(negated)};
}

// Runs every routine of the engine; the engine steps it. Routines belong to components.
class RoutineScheduler {
public:
    enum Phase { StartPhase = 0, UpdatePhase = 1, EndOfFramePhase = 2 };

    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(Component* owner, RoutineHandle handle);
    void StopAll(Component* owner);
    void StopEverything();
    // Resumes the routines due in this phase.
    void Run(Phase phase);
    int Count() const { return static_cast<int>(states_.size()); }
    int CountOf(const Component* owner) const;
    // True when some routine waits for a frame rather than a time.
    bool NeedsNextFrame() const;
    // Seconds of real time until the earliest timed wait is due (given the time scale), or a
    // negative number when no routine waits on time.
    double SecondsUntilNextTimedWait() const;

    static int CurrentPhase();

private:
    struct State;
    void Advance(const std::shared_ptr<State>& state, Phase phase);
    std::vector<std::shared_ptr<State>> states_;
    uint64_t lastId_ = 0;
};

}  // namespace platform
