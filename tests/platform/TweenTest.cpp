/*
 * Checks the easing curves on their own, then tweens driven frame by frame through the harness. A
 * frame lasts 0.01 seconds and nothing is rendered, so durations turn into step counts: 0.1
 * seconds are 10 steps. The tests start tweens, let the harness advance them, then read the
 * target's properties, the completion callbacks and the number of tweens left.
 */
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/TestHarness.h"
#include "platform/Tween.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
class Tweens : public ::testing::Test {
protected:
    // Must stay above node: members are built in declaration order, and the object is created with
    // the harness already up.
    TestHarness h{{.width = 400, .height = 400, .frameSeconds = 0.01, .render = false}};
    GameObject* node = GameObject::Create("Node");
};
}  // namespace

TEST(Easing, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
    // Walks the enumerators by number, so OutBounce has to stay the last one for the whole list to
    // be covered.
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5);
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-5);
    }
    // At half time the cubic out is 1 - 0.5^3 = 0.875 and the cubic in is 0.5^3 = 0.125.
    EXPECT_NEAR(Evaluate(Ease::OutCubic, 0.5f), 0.875f, 1e-5);
    EXPECT_NEAR(Evaluate(Ease::InCubic, 0.5f), 0.125f, 1e-5);
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-5);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

TEST_F(Tweens, AMoveReachesItsTargetAfterItsDelayAndCompletesOnce) {
    node->Transform().SetPosition({100, 100, 0});
    int completed = 0;
    Tween::Move(&node->Transform(), {200, 300, 0}, 0.5f)
        ->SetEase(Ease::Linear)
        ->SetDelay(0.2f)
        ->OnComplete([&] { ++completed; });
    node->Transform().SetPosition({50, 50, 0});  // the start is taken when the delay is over
    h.Step(20);
    EXPECT_EQ(Vector2(node->Transform().Position()), (Vector2{50, 50}));
    h.Step(25);  // half way through the move
    // Step 45 is 0.25 s into the 0.5 s move: x = 50 + 150 / 2 = 125, y = 50 + 250 / 2 = 175.
    Vector2 mid = node->Transform().Position();
    EXPECT_NEAR(mid.x, 125, 2.0);
    EXPECT_NEAR(mid.y, 175, 3.0);
    h.Step(30);
    EXPECT_EQ(Vector2(node->Transform().Position()), (Vector2{200, 300}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Tweens, ScaleRotateColourAndAlphaTweensSetTheirProperties) {
    auto* image = node->AddComponent<Image>();
    auto* group = node->AddComponent<CanvasGroup>();
    Tween::Scale(&node->Transform(), {2, 3, 1}, 0.1f);
    Tween::Rotate(&node->Transform(), 90, 0.1f);
    Tween::ColorTo(image, {1, 0, 0, 1}, 0.1f);
    Tween::Alpha(group, 0.25f, 0.1f);
    Tween::SizeDelta(&node->Transform(), {10, 20}, 0.1f);
    h.Step(12);
    EXPECT_EQ(node->Transform().LocalScale(), (Vector3{2, 3, 1}));
    EXPECT_FLOAT_EQ(node->Transform().LocalEulerZ(), 90);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
    EXPECT_EQ(node->Transform().SizeDelta(), (Vector2{10, 20}));
}

TEST_F(Tweens, KillByTargetStopsOrCompletesItsTweens) {
    GameObject* other = GameObject::Create("Other");
    int completed = 0;
    Tween::MoveAnchored(&node->Transform(), {100, 0}, 1)->OnComplete([&] { ++completed; });
    Tween::MoveAnchored(&other->Transform(), {100, 0}, 1)->OnComplete([&] { ++completed; });
    h.Step(10);
    EXPECT_EQ(Tween::Kill(&node->Transform()), 1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tween::ActiveCountOf(&other->Transform()), 1);
    // With true the tween jumps to its end and its callback runs; the plain kill above did
    // neither.
    EXPECT_EQ(Tween::Kill(&other->Transform(), true), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(other->Transform().AnchoredPosition(), (Vector2{100, 0}));
    EXPECT_LT(node->Transform().AnchoredPosition().x, 100);
}

TEST_F(Tweens, ATweenWhoseTargetIsDestroyedStopsSilently) {
    int completed = 0;
    Tween::Scale(&node->Transform(), {3, 3, 1}, 0.5f)->OnComplete([&] { ++completed; });
    h.Step(5);
    GameObject::Destroy(node);
    // A full second, well past the tween's end, so a late callback would be counted.
    h.Step(100);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Tweens, AYoyoLoopEndsWhereItStarted) {
    node->Transform().SetLocalScale({1, 1, 1});
    // Two loops are one trip out and one back: scale 2 at step 10, 1 again at step 20.
    Tween::Scale(&node->Transform(), {2, 2, 1}, 0.1f)->SetEase(Ease::Linear)->SetLoops(2, true);
    h.Step(10);
    EXPECT_NEAR(node->Transform().LocalScale().x, 2, 0.01);
    h.Step(12);
    EXPECT_NEAR(node->Transform().LocalScale().x, 1, 0.01);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}
