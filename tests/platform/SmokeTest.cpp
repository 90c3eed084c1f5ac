/*
 * Creates one named object, steps two frames and expects to find it.
 */
#include "platform/GameObject.h"
#include "platform/TestHarness.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Smoke, EngineStepsAFrame) {
    TestHarness h;
    GameObject::Create("A");
    h.Step(2);
    EXPECT_NE(GameObject::FindGlobal("A"), nullptr);
}
