#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/TestHarness.h"
#include "platform/Tween.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
class Waiter : public Component {
public:
    Routine Wait(float seconds) { co_await WaitSeconds(seconds); }
    Routine Poll() {
        for (;;) {
            co_await NextFrame();
        }
    }
};

class Asker : public Component {
public:
    bool ask = false;
    void Update() override {
        if (ask) {
            Application::RequestFrame();
        }
    }
};

class Counter : public Component {
public:
    int fixed = 0, updates = 0;
    GameObject* spawnUnder = nullptr;
    void FixedUpdate() override { ++fixed; }
    void Update() override {
        ++updates;
        if (spawnUnder) {  // a component added mid-frame is in the next walk
            spawnUnder->AddComponent<Counter>();
            spawnUnder = nullptr;
        }
    }
};
}  // namespace

// A still table woke once a second and walked the whole tree for each of that second's fifty fixed
// steps. The walk is now made again only after the tree changed, and what changed is in it.
TEST(Stillness, AStillFrameWalksNoTreeAndAChangedTreeIsWalkedAfresh) {
    TestHarness h({.width = 100, .height = 100});
    Engine& engine = h.GetEngine();
    GameObject* node = GameObject::Create("Box");
    auto* counter = node->AddComponent<Counter>();
    h.Step(3);
    const int64_t walks = engine.ComponentWalks();
    const int fixedBefore = counter->fixed;
    engine.Step(1.0, 1.5);  // a second asleep: fifty fixed steps to catch up
    EXPECT_NEAR(counter->fixed - fixedBefore, 50, 1);
    EXPECT_EQ(engine.ComponentWalks(), walks);

    GameObject* other = GameObject::Create("Other");
    counter->spawnUnder = other;
    h.Step();
    auto* spawned = other->GetComponent<Counter>();
    ASSERT_NE(spawned, nullptr);
    h.Step();
    EXPECT_GT(spawned->fixed + spawned->updates, 0);
    EXPECT_GT(engine.ComponentWalks(), walks);

    other->SetActive(false);
    const int seen = spawned->updates;
    h.Step(2);
    EXPECT_EQ(spawned->updates, seen);  // an inactive node's components are left out again
    GameObject::Destroy(other);
    h.Step(2);  // freed at the end of a frame: the next walk must not reach it (ASan would say)
    EXPECT_GT(counter->updates, 0);
}

// The main loop sleeps once frames are still for a few frames; these are the signals it reads.
TEST(Stillness, AStillSceneStopsDrawingAndEachKindOfActivityWakesIt) {
    TestHarness h({.width = 100, .height = 100});
    Engine& engine = h.GetEngine();
    GameObject* node = GameObject::Create("Box");
    node->AddComponent<Image>();
    auto* waiter = node->AddComponent<Waiter>();
    auto* asker = node->AddComponent<Asker>();
    h.Step(2);
    EXPECT_TRUE(engine.LastFrameWasStill());
    int64_t drawn = engine.FramesDrawn();
    h.Step(5);
    EXPECT_EQ(engine.FramesDrawn(), drawn);  // nothing changed: nothing drawn
    EXPECT_LT(engine.SecondsUntilTimedWork(), 0);

    Tween::MoveAnchored(&node->Transform(), {20, 0}, 0.2f);
    h.Step();
    EXPECT_FALSE(engine.LastFrameWasStill());
    EXPECT_GT(engine.FramesDrawn(), drawn);
    h.StepSeconds(0.3);
    h.Step();
    EXPECT_TRUE(engine.LastFrameWasStill());

    waiter->StartRoutine(waiter->Wait(5));
    h.Step();
    EXPECT_TRUE(engine.LastFrameWasStill());  // a timed wait lets the loop sleep until it is due
    EXPECT_NEAR(engine.SecondsUntilTimedWork(), 5 - h.FrameSeconds(), 0.05);

    RoutineHandle poll = waiter->StartRoutine(waiter->Poll());
    h.Step();
    EXPECT_FALSE(engine.LastFrameWasStill());  // a routine waiting for frames needs them
    waiter->StopRoutine(poll);

    asker->ask = true;
    h.Step();
    EXPECT_FALSE(engine.LastFrameWasStill());
    asker->ask = false;
    h.Step();
    EXPECT_TRUE(engine.LastFrameWasStill());

    h.Click({50, 50});  // input is activity as well
    EXPECT_FALSE(engine.LastFrameWasStill());
}
