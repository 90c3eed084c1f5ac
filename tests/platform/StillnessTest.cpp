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
}  // namespace

// The main loop sleeps once frames are still for a second; these are the signals it reads.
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
