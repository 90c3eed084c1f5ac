/*
 * Runs coroutines that await timed waits, conditions and other coroutines, a phase of the frame at
 * a time. Each started routine has a state with a stack of coroutine frames: awaiting a child
 * pushes it, finishing pops it, and only the top is resumed. A wait is recorded in the promise of
 * the awaiting frame; Advance checks it with Due and keeps resuming until the top is not due.
 * States are shared, so one stopped while running leaves the list at once, but its frames live
 * until the call driving it lets go.
 */
#include "platform/Routine.h"

#include "platform/Time.h"

#include <algorithm>

namespace platform {
namespace {
int g_phase = RoutineScheduler::UpdatePhase;
}

// Owns the frames on its stack and destroys them from the innermost child outwards, as a child may
// refer to locals of its parent.
struct RoutineScheduler::State {
    Component* owner = nullptr;
    uint64_t id = 0;
    std::vector<Routine::Handle> stack;
    bool cancelled = false;
    ~State() {
        while (!stack.empty()) {
            stack.back().destroy();
            stack.pop_back();
        }
    }
};

// Makes the child the new top without resuming it here; the loop in Advance picks it up once the
// parent's resume returns. Sharing the stack pointer lets the child's own awaits push onto the
// same stack.
void Routine::await_suspend(Handle parent) {
    parent_ = parent;
    auto& p = parent.promise();
    p.wait = WaitKind::Child;
    Handle child = Release();
    child.promise().stack = p.stack;
    p.stack->push_back(child);
}

// Throws the child's error inside the parent, which can catch it like one from a plain call.
void Routine::await_resume() {
    if (parent_) {
        auto& p = parent_.promise();
        if (p.childError) {
            auto error = std::exchange(p.childError, nullptr);
            std::rethrow_exception(error);
        }
    }
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.sinceFrame = Time::FrameCount();
    p.sincePhase = RoutineScheduler::CurrentPhase();
    p.predicate = std::move(predicate);
    if (kind == WaitKind::Seconds) {
        p.until = Time::TimeSinceStart() + amount;
    } else if (kind == WaitKind::RealSeconds) {
        p.until = Time::RealtimeSinceStartup() + amount;
    }
}
}  // namespace detail

int RoutineScheduler::CurrentPhase() {
    return g_phase;
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

// Runs the routine at once up to its first wait. The handle is empty when it ended or was stopped
// during that run, and an error it leaves uncaught comes out of this call.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    auto state = std::make_shared<State>();
    state->owner = owner;
    state->id = ++lastId_;
    state->stack.push_back(routine.Release());
    state->stack.back().promise().stack = &state->stack;
    states_.push_back(state);
    int saved = g_phase;
    g_phase = StartPhase;
    // Puts the phase back even if Advance throws, since a routine inside Run may be the caller and
    // still has waits to record.
    struct Restore {
        int saved;
        ~Restore() { g_phase = saved; }
    } restore{saved};
    Advance(state, StartPhase);
    bool running = std::find(states_.begin(), states_.end(), state) != states_.end();
    return running ? RoutineHandle{state->id} : RoutineHandle{};
}

void RoutineScheduler::Stop(Component* owner, RoutineHandle handle) {
    for (auto it = states_.begin(); it != states_.end(); ++it) {
        if ((*it)->id == handle.id && (*it)->owner == owner) {
            (*it)->cancelled = true;
            states_.erase(it);
            return;
        }
    }
}

void RoutineScheduler::StopAll(Component* owner) {
    std::erase_if(states_, [owner](const std::shared_ptr<State>& s) {
        if (s->owner == owner) {
            s->cancelled = true;
            return true;
        }
        return false;
    });
}

void RoutineScheduler::StopEverything() {
    // Emptied first, so destructors of coroutine locals that call back in find no states left.
    auto all = std::move(states_);
    states_.clear();
    for (auto& s : all) {
        s->cancelled = true;
    }
}

int RoutineScheduler::CountOf(const Component* owner) const {
    return static_cast<int>(
        std::count_if(states_.begin(), states_.end(), [owner](auto& s) { return s->owner == owner; }));
}

namespace {
bool Due(Routine::promise_type& p, RoutineScheduler::Phase phase) {
    switch (p.wait) {
        case WaitKind::None:
            return true;
        case WaitKind::Child:
            return false;
        case WaitKind::EndOfFrame:
            // Begun in the update of frame 10, this wait is due at the end of frame 10; begun in
            // the end-of-frame phase, not before frame 11.
            return phase == RoutineScheduler::EndOfFramePhase &&
                   (Time::FrameCount() > p.sinceFrame || p.sincePhase != RoutineScheduler::EndOfFramePhase);
        default:
            break;
    }
    // The frame test also ends the loop in Advance: without it a routine awaiting the next frame
    // would be resumed again at once.
    if (phase != RoutineScheduler::UpdatePhase || Time::FrameCount() <= p.sinceFrame) {
        return false;
    }
    switch (p.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return Time::TimeSinceStart() >= p.until;
        case WaitKind::RealSeconds:
            return Time::RealtimeSinceStartup() >= p.until;
        case WaitKind::Until:
            return !p.predicate || p.predicate();
        default:
            return false;
    }
}
}  // namespace

void RoutineScheduler::Advance(const std::shared_ptr<State>& state, Phase phase) {
    auto finish = [&] { std::erase(states_, state); };
    while (!state->cancelled && !state->stack.empty()) {
        Routine::Handle top = state->stack.back();
        if (top.done()) {
            // Copied out first, as it lives in the promise that destroy() frees.
            std::exception_ptr error = top.promise().error;
            state->stack.pop_back();
            top.destroy();
            if (state->stack.empty()) {
                finish();
                if (error) {
                    std::rethrow_exception(error);
                }
                return;
            }
            auto& parent = state->stack.back().promise();
            // Makes the parent due, so it goes on within this same call.
            parent.wait = WaitKind::None;
            parent.childError = error;
            continue;
        }
        auto& p = top.promise();
        if (!Due(p, phase)) {
            return;
        }
        // Cleared before resuming, because the coroutine writes its next wait into the same
        // promise.
        p.wait = WaitKind::None;
        p.predicate = nullptr;
        top.resume();
        if (!top.done() && state->stack.back() == top && p.wait == WaitKind::None) {
            // Suspended on nothing we know: treat as the next frame.
            p.wait = WaitKind::NextFrame;
            p.sinceFrame = Time::FrameCount();
        }
    }
    if (state->stack.empty()) {
        finish();
    }
}

void RoutineScheduler::Run(Phase phase) {
    if (states_.empty()) {
        return;
    }
    int saved = g_phase;
    g_phase = phase;
    // Routines may start or stop others and so change states_. Those started meanwhile had their
    // first run in Start and wait for the next Run.
    auto snapshot = states_;
    std::exception_ptr error;
    for (auto& state : snapshot) {
        if (state->cancelled) {
            continue;
        }
        try {
            Advance(state, phase);
        } catch (...) {
            // A failing routine does not hold up the rest: the first error is thrown after the
            // loop, later ones are dropped.
            if (!error) {
                error = std::current_exception();
            }
        }
    }
    g_phase = saved;
    if (error) {
        std::rethrow_exception(error);
    }
}

bool RoutineScheduler::NeedsNextFrame() const {
    for (auto& s : states_) {
        if (s->cancelled || s->stack.empty()) {
            continue;
        }
        // Only the top counts, since the frames below it wait for a child.
        WaitKind w = s->stack.back().promise().wait;
        if (w == WaitKind::NextFrame || w == WaitKind::EndOfFrame || w == WaitKind::Until ||
            w == WaitKind::None) {
            return true;
        }
    }
    return false;
}

// Real seconds until the earliest timed wait, 0 if one is overdue, -1 if there is none that can
// elapse.
double RoutineScheduler::SecondsUntilNextTimedWait() const {
    double best = -1;
    for (auto& s : states_) {
        if (s->cancelled || s->stack.empty()) {
            continue;
        }
        auto& p = s->stack.back().promise();
        double in = -1;
        if (p.wait == WaitKind::Seconds) {
            // Game time runs at this scale: 0.5 game seconds left at scale 0.5 take 1 real second,
            // and at scale 0 the wait cannot end.
            float scale = Time::TimeScale();
            if (scale <= 0) {
                continue;
            }
            in = (p.until - Time::TimeSinceStart()) / scale;
        } else if (p.wait == WaitKind::RealSeconds) {
            in = p.until - Time::RealtimeSinceStartup();
        } else {
            continue;
        }
        in = std::max(in, 0.0);
        if (best < 0 || in < best) {
            best = in;
        }
    }
    return best;
}

}  // namespace platform
