/*
 * Tests coroutines that run on a component and are resumed by the engine's frame loop. The
 * component supplies routines that record their progress in a log, a frame number or a counter;
 * each test starts one, steps the harness a fixed number of frames and compares what was recorded.
 * Update and LateUpdate write to the same log, so a resumption can be placed within its frame. One
 * step is run before each test, so tests that compare the log clear it first.
 */
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TestHarness.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace platform;

namespace {
// Lives as a local inside a coroutine, so its destructor counts the moment that coroutine's frame
// is destroyed.
struct FrameGuard {
    int* destroyed;
    ~FrameGuard() { ++*destroyed; }
};

class Runner : public Component {
public:
    std::vector<std::string> log;
    // -1 means not resumed yet; a test that waits twice has to set it back in between.
    int64_t resumedFrame = -1;
    int framesDestroyed = 0;
    bool flag = false;

    Routine WaitHalfSecond() {
        co_await WaitSeconds(0.5f);
        resumedFrame = Time::FrameCount();
    }
    Routine WaitRealHalfSecond() {
        co_await WaitRealSeconds(0.5f);
        resumedFrame = Time::FrameCount();
    }
    Routine Phases() {
        log.push_back("started");
        co_await NextFrame();
        log.push_back("next frame");
        co_await EndOfFrame();
        log.push_back("end of frame");
    }
    // The loop has no exit, so the guard is destroyed only when someone destroys the suspended
    // frame from outside.
    Routine Guarded() {
        FrameGuard guard{&framesDestroyed};
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
    Routine Flag() {
        // Kept as a local so that it lives in the coroutine frame for the whole wait.
        auto ready = [this] { return flag; };
        co_await WaitUntil(ready);
        log.push_back("flag");
    }
    Routine Child(int n) {
        co_await NextFrame();
        log.push_back("child " + std::to_string(n));
    }
    // Throws after a wait, so the exception arises while the frame loop is resuming the child and
    // has to be carried to the parent's co_await.
    Routine Thrower() {
        co_await NextFrame();
        throw std::runtime_error("child failed");
    }
    Routine Parent() {
        co_await Child(1);
        co_await Child(2);
        log.push_back("parent done");
        try {
            co_await Thrower();
        } catch (const std::runtime_error& e) {
            log.push_back(std::string("caught ") + e.what());
        }
    }
    // The stop comes from inside the running routine: its frame must last until the next co_await,
    // since the line after the stop still uses the log.
    Routine StopsItself() {
        co_await NextFrame();
        StopAllRoutines();
        log.push_back("after stop");
        co_await NextFrame();
        log.push_back("never");
    }
    void Update() override { log.push_back("update"); }
    void LateUpdate() override { log.push_back("late"); }
};

class Routines : public ::testing::Test {
protected:
    // Half a second is 22.5 of these frames, so an unscaled wait ends clearly between two frames.
    TestHarness h{{.frameSeconds = 1.0 / 45.0, .render = false}};
    Runner* runner = GameObject::Create("R")->AddComponent<Runner>();
    void SetUp() override { h.Step(); }
};
}  // namespace

TEST_F(Routines, WaitingHalfASecondAt45FramesResumesOnTheFirstFramePastIt) {
    int64_t start = Time::FrameCount();
    runner->StartRoutine(runner->WaitHalfSecond());
    h.Step(22);  // 22/45 s = 0.489 s
    EXPECT_EQ(runner->resumedFrame, -1);
    h.Step();  // 23/45 s = 0.511 s
    EXPECT_EQ(runner->resumedFrame, start + 23);
}

TEST_F(Routines, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    Time::SetTimeScale(0.5f);
    int64_t start = Time::FrameCount();
    runner->StartRoutine(runner->WaitHalfSecond());
    h.Step(45);
    EXPECT_EQ(runner->resumedFrame, start + 45);  // 45 frames of 1/90 s of game time
    runner->resumedFrame = -1;
    start = Time::FrameCount();
    runner->StartRoutine(runner->WaitRealHalfSecond());
    // The scale is still 0.5: measured in game time, 23 frames would be about 0.26 s and the wait
    // would not be over.
    h.Step(23);
    EXPECT_EQ(runner->resumedFrame, start + 23);
    Time::SetTimeScale(1);
}

TEST_F(Routines, ResumeAfterUpdateForNextFrameAndAfterDrawingForEndOfFrame) {
    runner->log.clear();
    runner->StartRoutine(runner->Phases());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"started"}));  // runs at once to its first wait
    h.Step();
    EXPECT_EQ(runner->log,
              (std::vector<std::string>{"started", "update", "next frame", "late", "end of frame"}));
}

TEST_F(Routines, ChildRoutinesRunInTurnAndTheirExceptionsReachTheParent) {
    runner->log.clear();
    runner->StartRoutine(runner->Parent());
    // Three children wait one frame each, one after another, which four steps cover.
    h.Step(4);
    std::vector<std::string> got;
    for (auto& line : runner->log) {
        if (line != "update" && line != "late") {
            got.push_back(line);
        }
    }
    EXPECT_EQ(got, (std::vector<std::string>{"child 1", "child 2", "parent done", "caught child failed"}));
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}

TEST_F(Routines, WaitUntilChecksEachFrameFromTheNextOne) {
    // Already true before the start, yet the empty log below shows that the routine does not pass
    // its wait at once.
    runner->flag = true;
    runner->log.clear();
    runner->StartRoutine(runner->Flag());
    EXPECT_TRUE(runner->log.empty());
    h.Step();
    EXPECT_EQ(runner->log.size(), 3u);  // update, flag, late
    EXPECT_EQ(runner->log[1], "flag");
}

TEST_F(Routines, StoppingDeactivatingOrDestroyingDestroysTheCoroutineFrames) {
    struct Case {
        const char* how;
        std::function<void(Runner*)> stop;
    };
    // StopRoutine needs the handle, which exists only once the routine has started, so its entry
    // is empty and the loop picks it out by name.
    std::vector<Case> cases = {
        {"StopAllRoutines", [](Runner* r) { r->StopAllRoutines(); }},
        {"StopRoutine", [](Runner*) {}},
        {"deactivate", [](Runner* r) { r->Owner().SetActive(false); }},
        {"destroy", [](Runner* r) { GameObject::Destroy(&r->Owner()); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.how);
        Runner* r = GameObject::Create(c.how)->AddComponent<Runner>();
        RoutineHandle handle = r->StartRoutine(r->Guarded());
        h.Step(2);
        EXPECT_EQ(r->RunningRoutineCount(), 1);
        int destroyed = 0;
        int* counter = &r->framesDestroyed;
        if (std::string(c.how) == "StopRoutine") {
            r->StopRoutine(handle);
        } else {
            c.stop(r);
        }
        // The counter is a field of the Runner, so after a destroy neither it nor r is read.
        if (std::string(c.how) != "destroy") {
            destroyed = *counter;
            EXPECT_EQ(destroyed, 1);
            EXPECT_EQ(r->RunningRoutineCount(), 0);
        }
        h.Step(2);
    }
}

TEST_F(Routines, ARoutineDoesNotStartOnAnInactiveObject) {
    Log::Capture capture;
    // The capture still receives the message while the log is quiet.
    Log::SetQuiet(true);
    runner->Owner().SetActive(false);
    RoutineHandle handle = runner->StartRoutine(runner->Guarded());
    Log::SetQuiet(false);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(capture.Contains("is inactive"));
    runner->Owner().SetActive(true);
    runner->log.clear();
    // Activating the object again must not revive the refused routine, which would log a tick
    // within these frames.
    h.Step(3);
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
    EXPECT_EQ(std::count(runner->log.begin(), runner->log.end(), "tick"), 0);
}

TEST_F(Routines, ARoutineMayStopItselfWhileRunning) {
    runner->log.clear();
    runner->StartRoutine(runner->StopsItself());
    // The first step reaches the stop; the other two would give "never" time to appear.
    h.Step(3);
    int afterStop = 0, never = 0;
    for (auto& line : runner->log) {
        afterStop += line == "after stop";
        never += line == "never";
    }
    EXPECT_EQ(afterStop, 1);
    EXPECT_EQ(never, 0);
    EXPECT_EQ(runner->RunningRoutineCount(), 0);
}
