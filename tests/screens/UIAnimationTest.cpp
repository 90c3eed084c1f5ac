/*
 * Tests the component that animates one property of an object over time, first alone and then
 * inside the running app. The isolated tests share a fixture with one box and a harness with a
 * fixed frame length, so a number of steps stands for an exact time and the expected value can be
 * worked out by hand. They set the fields, call Play, step frames and read the property back from
 * the object. The last two tests start from real screens and check that a button pulse and a win
 * title run when their owner is shown.
 */
#include "StageFixture.h"
#include "WindowsFixture.h"
#include "persistence/GameSettings.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/TestHarness.h"
#include "screens/HUDController.h"
#include "screens/PopUpManager.h"
#include "screens/UIAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

using platform::CanvasGroup;
using platform::GameObject;
using platform::RectTransform;

namespace {
constexpr double kFrame = 0.01;

// WINDOWS_SHOTS names the output folder; without it the pictures go to the system's temporary
// folder.
std::filesystem::path ShotPath(const std::string& file) {
    const char* dir = std::getenv("WINDOWS_SHOTS");
    return (dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) / file;
}

// Reads the animated property back from the object, independently of the component.
float Read(const GameObject& node, UIAnimationType type) {
    const RectTransform& rect = node.Transform();
    switch (type) {
        case UIAnimationType::PositionX: return rect.AnchoredPosition().x;
        case UIAnimationType::PositionY: return rect.AnchoredPosition().y;
        case UIAnimationType::ScaleX: return rect.LocalScale().x;
        case UIAnimationType::ScaleY: return rect.LocalScale().y;
        case UIAnimationType::RotationZ: return rect.LocalEulerZ();
        case UIAnimationType::Width: return rect.SizeDelta().x;
        case UIAnimationType::Height: return rect.SizeDelta().y;
        case UIAnimationType::Alpha: {
            auto* group = node.GetComponent<CanvasGroup>();
            // -1 lies outside the alpha range, so a missing group fails a comparison instead of
            // passing for a transparent one.
            return group ? group->Alpha() : -1.0f;
        }
        // A colour has no single number to return, so it ends in NAN, which fails a near or equal
        // check.
        case UIAnimationType::Color: break;
    }
    return NAN;
}

class UIAnimations : public ::testing::Test {
protected:
    // Members are built in the order of declaration, so the harness exists before the box is
    // created. Keep it first.
    platform::TestHarness h{{.width = 400, .height = 400, .frameSeconds = kFrame, .render = false}};
    GameObject* node = GameObject::Create("Box");
    void SetUp() override {
        // Known values on every axis, so that a write to the wrong one shows.
        node->Transform().SetAnchoredPosition({7, 8});
        node->Transform().SetSizeDelta({50, 60});
        node->Transform().SetLocalScale({1, 1, 1});
        h.Step(1);
    }
    // Adds a new component on each call and does not start it. The test sets style, delay or loop
    // on the result and then calls Play itself.
    UIAnimation* Make(UIAnimationType type, float from, float to, float duration) {
        auto* a = node->AddComponent<UIAnimation>();
        a->type = type;
        a->fromValue = from;
        a->toValue = to;
        a->duration = duration;
        return a;
    }
};
}  // namespace

TEST_F(UIAnimations, EveryTypeRunsFromItsStartToItsEndWithItsEasing) {
    struct Case {
        UIAnimationType type;
        float from, to, duration;
        UIAnimationStyle style;
    };
    // The durations give 40 or 20 frames, so a quarter, a half and three quarters fall on whole
    // frames. ScaleY and Height run downwards, which covers a negative range.
    const Case cases[] = {
        {UIAnimationType::PositionX, 10, 110, 0.4f, UIAnimationStyle::Linear},
        {UIAnimationType::PositionY, -50, 50, 0.4f, UIAnimationStyle::EaseIn},
        {UIAnimationType::ScaleX, 1, 2, 0.2f, UIAnimationStyle::EaseOut},
        {UIAnimationType::ScaleY, 2, 0.5f, 0.2f, UIAnimationStyle::Linear},
        {UIAnimationType::RotationZ, 0, 90, 0.4f, UIAnimationStyle::EaseOut},
        {UIAnimationType::Width, 100, 300, 0.4f, UIAnimationStyle::Custom},
        {UIAnimationType::Height, 40, 20, 0.2f, UIAnimationStyle::EaseIn},
        {UIAnimationType::Alpha, 0, 1, 0.4f, UIAnimationStyle::Linear},
    };
    // A custom curve that overshoots: the value is not clamped to the range.
    auto curve = [](float p) { return 1.5f * p; };
    // States the easing formulas a second time, so the expected values do not come from the
    // component under test.
    auto eased = [&](UIAnimationStyle style, float p) {
        switch (style) {
            case UIAnimationStyle::Linear: return p;
            case UIAnimationStyle::EaseIn: return p * p * p;
            case UIAnimationStyle::EaseOut: return 1 - (1 - p) * (1 - p) * (1 - p);
            case UIAnimationStyle::Custom: return curve(p);
        }
        return NAN;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UIAnimationTypeName(c.type));
        // The case before left its property at its end value, so the box is put back before the
        // next one starts.
        node->Transform().SetAnchoredPosition({7, 8});
        node->Transform().SetSizeDelta({50, 60});
        node->Transform().SetLocalScale({1, 1, 1});
        node->Transform().SetLocalEulerZ(0);
        const float before = Read(*node, c.type);
        UIAnimation* a = Make(c.type, c.from, c.to, c.duration);
        a->style = c.style;
        a->animationCurve = curve;
        a->Play();
        EXPECT_TRUE(a->IsPlaying());
        // Alpha is left out because Read gives -1 while there is no group, and playing adds one,
        // so the reading changes at once.
        if (c.type != UIAnimationType::Alpha) {
            EXPECT_FLOAT_EQ(Read(*node, c.type), before) << "nothing moves before the first frame";
        }
        // Rounded because 0.4f / 0.01 need not come out as exactly 40, and a plain cast could lose
        // a frame.
        const int frames = static_cast<int>(std::lround(c.duration / kFrame));
        int stepped = 0;
        for (float fraction : {0.25f, 0.5f, 0.75f}) {
            const int target = static_cast<int>(std::lround(frames * fraction));
            // Steps only the difference to the frame already reached: for 40 frames the targets
            // 10, 20 and 30 take 10 steps each.
            h.Step(target - stepped);
            stepped = target;
            // For example, PositionY eases in from -50 to 50: at one half the curve gives 0.125,
            // so the value is -50 + 100 * 0.125 = -37.5.
            const float expected = c.from + (c.to - c.from) * eased(c.style, fraction);
            // The tolerance grows with the range: 0.1 for a run over 100 units, but 0.001 for a
            // scale from 1 to 2.
            EXPECT_NEAR(Read(*node, c.type), expected, 1e-3f * std::max(1.0f, std::fabs(c.to - c.from)))
                << "at " << fraction;
            EXPECT_TRUE(a->IsPlaying());
        }
        // One step more than the rest of the run, 11 for 40 frames, so that a tiny shortfall in
        // the summed frame times cannot leave it unfinished.
        h.Step(frames - stepped + 1);
        // The end is the curve at 1, not always toValue: the custom Width run ends at 100 + 200 *
        // 1.5 = 400.
        EXPECT_NEAR(Read(*node, c.type), c.from + (c.to - c.from) * eased(c.style, 1), 1e-4f);
        EXPECT_FALSE(a->IsPlaying());
        // The other axes stay where they were.
        if (c.type == UIAnimationType::PositionX) {
            EXPECT_FLOAT_EQ(node->Transform().AnchoredPosition().y, 8);
        }
        if (c.type == UIAnimationType::PositionY) {
            EXPECT_FLOAT_EQ(node->Transform().AnchoredPosition().x, 7);
        }
        if (c.type == UIAnimationType::ScaleX) {
            EXPECT_FLOAT_EQ(node->Transform().LocalScale().y, 1);
        }
        if (c.type == UIAnimationType::Width) {
            EXPECT_FLOAT_EQ(node->Transform().SizeDelta().y, 60);
        }
        if (c.type == UIAnimationType::Height) {
            EXPECT_FLOAT_EQ(node->Transform().SizeDelta().x, 50);
        }
        const float end = Read(*node, c.type);
        h.Step(5);
        EXPECT_FLOAT_EQ(Read(*node, c.type), end) << "a finished run leaves the value alone";
        GameObject::Destroy(a);
        // Gives the removal a frame to take effect before the next case adds its own component.
        h.Step(1);
    }
}

TEST_F(UIAnimations, AColourRunMixesTheChannelsAndClampsAnOvershootingCurve) {
    auto* image = node->AddComponent<platform::Image>();
    // The two numeric ends are not used by a colour run, which takes fromColor and toColor
    // instead.
    UIAnimation* a = Make(UIAnimationType::Color, 0, 0, 0.4f);
    a->fromColor = {1, 0, 0, 1};
    a->toColor = {0, 0, 1, 0.5f};
    a->style = UIAnimationStyle::Custom;
    a->animationCurve = [](float p) { return 2 * p; };
    a->Play();
    h.Step(10);  // p = 0.25, curve 0.5
    platform::Color c = image->GetColor();
    EXPECT_NEAR(c.r, 0.5f, 1e-3f);
    EXPECT_NEAR(c.b, 0.5f, 1e-3f);
    // Alpha is mixed like the other channels: 1 + (0.5 - 1) * 0.5 = 0.75.
    EXPECT_NEAR(c.a, 0.75f, 1e-3f);
    // Without the clamp, 1.5 would give red -0.5, blue 1.5 and alpha 0.25. Numeric types do
    // overshoot, as the test above expects.
    h.Step(20);  // p = 0.75, curve 1.5: held at the end colour
    c = image->GetColor();
    EXPECT_NEAR(c.r, 0, 1e-5f);
    EXPECT_NEAR(c.b, 1, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
}

// The box has no Image here, so Play must refuse the run at once. The expected message contains
// the object name given in the fixture.
TEST_F(UIAnimations, AColourRunWithoutAGraphicLogsAndChangesNothing) {
    UIAnimation* a = Make(UIAnimationType::Color, 0, 0, 0.1f);
    a->Play();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(h.Logs().Contains(
        "[UIAnimation] Cannot play Color animation on GameObject Box: There is no Graphic component."));
}

TEST_F(UIAnimations, TheStartDelayHoldsTheRunAndTheFirstFrameOptionShowsTheStartAtOnce) {
    UIAnimation* a = Make(UIAnimationType::PositionX, 100, 200, 0.2f);
    a->startDelay = 0.3f;
    a->Play();
    EXPECT_FALSE(a->IsPlaying()) << "waiting";
    // The delay is 30 frames, so 28 frames stop just short of the start.
    h.Step(28);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FLOAT_EQ(node->Transform().AnchoredPosition().x, 7) << "untouched while waiting";
    h.Step(12);  // 0.1 s into the run
    EXPECT_TRUE(a->IsPlaying());
    // Frame 40 is 10 frames into a run of 20, so x is about halfway. One frame moves x by 5, and
    // the tolerance of 6 allows the start to be a frame off.
    EXPECT_NEAR(node->Transform().AnchoredPosition().x, 150, 6);
    h.Step(15);
    EXPECT_FLOAT_EQ(node->Transform().AnchoredPosition().x, 200);
    EXPECT_FALSE(a->IsPlaying());

    a->startOnFirstFrame = true;
    a->Play();
    EXPECT_FLOAT_EQ(node->Transform().AnchoredPosition().x, 100) << "the start value, before the delay";
    a->Stop();
    // 50 frames cover the whole delay and the whole run, so a run that was not cancelled would
    // have reached 200 by now.
    h.Step(50);
    EXPECT_FLOAT_EQ(node->Transform().AnchoredPosition().x, 100) << "a stop during the delay cancels the run";
}

// With no duration there is no fraction of time to compute, so the first frame must go straight to
// the end value. The further steps show that the callback does not come again.
TEST_F(UIAnimations, AZeroDurationAppliesTheEndOnTheFirstFrameAndFinishesOnce) {
    UIAnimation* a = Make(UIAnimationType::RotationZ, 0, 45, 0);
    int finished = 0;
    GameObject* finishedOn = nullptr;
    a->OnAnimationFinished([&](GameObject* object) {
        ++finished;
        finishedOn = object;
    });
    a->Play();
    h.Step(1);
    EXPECT_FLOAT_EQ(node->Transform().LocalEulerZ(), 45);
    EXPECT_FALSE(a->IsPlaying());
    h.Step(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(finishedOn, node);
}

TEST_F(UIAnimations, RepeatStartsOverAndReversePingPongsForEver) {
    // Both runs sit on the same box but drive different properties, so they can play side by side
    // without overwriting each other.
    UIAnimation* repeat = Make(UIAnimationType::PositionX, 0, 100, 0.1f);
    repeat->loopType = UIAnimationLoop::Repeat;
    UIAnimation* reverse = Make(UIAnimationType::Width, 0, 100, 0.1f);
    reverse->loopType = UIAnimationLoop::Reverse;
    int finished = 0;
    repeat->OnAnimationFinished([&](GameObject*) { ++finished; });
    reverse->OnAnimationFinished([&](GameObject*) { ++finished; });
    repeat->Play();
    reverse->Play();
    float lowX = 1e9f, highX = -1e9f, lowW = 1e9f, highW = -1e9f;
    bool xFellBack = false;
    // Both last values start at 0, the fromValue of the runs, not at the box's own x of 7 and
    // width of 50. The first frame's change is then an ordinary step of about 10.
    float lastX = 0;
    float lastW = 0;
    int wTurns = 0;
    int wDirection = 1;
    for (int frame = 0; frame < 120; ++frame) {
        h.Step(1);
        const float x = node->Transform().AnchoredPosition().x;
        const float w = node->Transform().SizeDelta().x;
        lowX = std::min(lowX, x);
        highX = std::max(highX, x);
        lowW = std::min(lowW, w);
        highW = std::max(highW, w);
        // A run moves about 10 units a frame, so a drop of more than 50 can only be the jump back
        // to the start.
        if (x < lastX - 50) {  // a repeat jumps back to the start
            xFellBack = true;
        }
        // 100 units in 10 frames is 10 a frame; 11 leaves a little room for rounding.
        EXPECT_LE(std::fabs(w - lastW), 11.0f) << "a reverse never jumps, at frame " << frame;
        // An unchanged width keeps the last direction, so a frame that stands still at an end is
        // not counted as a turn.
        const int direction = w > lastW ? 1 : (w < lastW ? -1 : wDirection);
        if (direction != wDirection) {
            ++wTurns;
        }
        wDirection = direction;
        lastX = x;
        lastW = w;
    }
    EXPECT_TRUE(xFellBack);
    // 120 frames hold 12 runs of 10 frames with 11 turns between them. Asking for 8 leaves room
    // for frames spent at the ends.
    EXPECT_GE(wTurns, 8) << "1.2 s of 0.1 s runs turn about eleven times";
    // A turn need not land exactly on 0, so the lowest width seen may be up to about one frame's
    // movement away.
    EXPECT_NEAR(lowW, 0, 11);
    EXPECT_NEAR(highW, 100, 1e-3f);
    EXPECT_LE(highX, 100.0f);
    EXPECT_GE(lowX, 0.0f);
    EXPECT_TRUE(repeat->IsPlaying());
    EXPECT_TRUE(reverse->IsPlaying());
    EXPECT_EQ(finished, 0) << "a loop never finishes";
}

TEST_F(UIAnimations, TheStaticOperationsFindOrAddPlayStopAndRemove) {
    RectTransform* rect = &node->Transform();
    UIAnimation* scale = UIAnimation::ScaleX(rect, 3, 0.2f);
    // The second call finds the component by object and type and overwrites its settings: the
    // target 3 and duration 0.2 from the first call are replaced, and the given start turns
    // useCurrentFrom off.
    EXPECT_EQ(UIAnimation::ScaleX(rect, 1, 2, 0.4f), scale) << "found, not added twice";
    EXPECT_FALSE(scale->useCurrentFrom);
    EXPECT_FLOAT_EQ(scale->fromValue, 1);
    EXPECT_FLOAT_EQ(scale->toValue, 2);
    EXPECT_FLOAT_EQ(scale->duration, 0.4f);
    EXPECT_TRUE(scale->DestroyOnFinish());
    EXPECT_FALSE(scale->IsPlaying()) << "they do not play by themselves";
    // No start is given, so it is taken from the object when the run is played: y is 8 from the
    // fixture, which makes this a run of 100 units.
    UIAnimation* move = UIAnimation::PositionY(rect, 108, 0.4f);
    EXPECT_NE(move, scale);
    EXPECT_TRUE(move->useCurrentFrom);
    EXPECT_EQ(UIAnimation::GetAnimation(node, UIAnimationType::ScaleX), scale);
    EXPECT_EQ(UIAnimation::GetAnimation(node, UIAnimationType::PositionY), move);
    EXPECT_EQ(UIAnimation::GetAnimation(node, UIAnimationType::Height), nullptr);

    scale->id = "pulse";
    move->id = "pulse";
    UIAnimation* other = UIAnimation::Height(rect, 60, 160, 0.4f);
    other->id = "other";
    // The matches come back in the order in which the components were added.
    EXPECT_EQ(UIAnimation::GetAnimationsById(node, "pulse"), (std::vector<UIAnimation*>{scale, move}));
    EXPECT_TRUE(UIAnimation::GetAnimationsById(node, "none").empty());
    UIAnimation::PlayAllById(node, "pulse");
    EXPECT_TRUE(scale->IsPlaying());
    EXPECT_TRUE(move->IsPlaying());
    EXPECT_FALSE(other->IsPlaying());
    EXPECT_FLOAT_EQ(move->fromValue, 8) << "the current value is the start";
    h.Step(20);
    UIAnimation::StopAllById(node, "pulse");
    EXPECT_FALSE(scale->IsPlaying());
    EXPECT_FALSE(move->IsPlaying());
    const float stoppedScale = rect->LocalScale().x;
    const float stoppedY = rect->AnchoredPosition().y;
    // 20 of 40 frames is halfway: 1 + 1 * 0.5 = 1.5 for the scale and 8 + 100 * 0.5 = 58 for y.
    EXPECT_NEAR(stoppedScale, 1.5f, 0.02f);
    EXPECT_NEAR(stoppedY, 58, 1);
    h.Step(30);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, stoppedScale) << "a stop leaves the value where it is";
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, stoppedY);

    // Made by a static operation, a run removes itself when it ends.
    bool markedWhenFinished = false;
    // The mark is read inside the callback, which shows that the component is already marked for
    // removal when the listeners are told.
    other->OnAnimationFinished([&](GameObject*) { markedWhenFinished = other->IsMarkedDestroyed(); });
    other->Play();
    h.Step(45);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 160);
    EXPECT_TRUE(markedWhenFinished);
    EXPECT_EQ(UIAnimation::GetAnimation(node, UIAnimationType::Height), nullptr);
    // The scale and move components are still there: a stopped run has not finished, so it does
    // not remove itself.
    EXPECT_EQ(node->GetComponents<UIAnimation>().size(), 2u);

    scale->Play();
    h.Step(5);
    UIAnimation::DestroyAllAnimations(node);
    const float removedAt = rect->LocalScale().x;
    // Checked before another frame passes: marked components no longer turn up in lookups,
    // although the pointer can still be asked for its mark.
    EXPECT_TRUE(node->GetComponents<UIAnimation>().empty());
    EXPECT_TRUE(scale->IsMarkedDestroyed());
    h.Step(30);
    EXPECT_FLOAT_EQ(rect->LocalScale().x, removedAt) << "a removed run stops";
    UIAnimation* fresh = UIAnimation::ScaleX(rect, 1, 0.1f);
    EXPECT_FALSE(fresh->IsMarkedDestroyed()) << "a new one replaces the removed one";
}

TEST_F(UIAnimations, AlphaFadesThroughACanvasGroupThatItAddsAndTakesAwayAgain) {
    GameObject* child = GameObject::Create("Child", node);
    auto* image = child->AddComponent<platform::Image>();
    UIAnimation* fade = UIAnimation::Alpha(node, 1, 0.25f, 0.2f);
    fade->OnAnimationFinished([](GameObject*) {});
    fade->Play();
    auto* group = node->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr) << "added when played";
    EXPECT_FALSE(group->BlocksRaycasts()) << "an added group lets pointer hits through";
    h.Step(10);
    // Half of the 20 frames have passed: 1 + (0.25 - 1) * 0.5 = 0.625.
    EXPECT_NEAR(group->Alpha(), 0.625f, 1e-3f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1) << "the graphics below keep their own colour";
    // 21 frames in all, one past the end of the run, so that it has finished and cleaned up.
    h.Step(11);
    EXPECT_EQ(node->GetComponent<CanvasGroup>(), nullptr) << "the finished run took its group with it";

    // A group that was there already is used and stays.
    auto* own = node->AddComponent<CanvasGroup>();
    own->SetAlpha(0.8f);
    UIAnimation* fadeOut = UIAnimation::Alpha(node, 0, 0.1f);
    fadeOut->Play();
    // The start is read from the existing group at Play, so 5 of 10 frames later the alpha is 0.8
    // * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(fadeOut->fromValue, 0.8f);
    h.Step(5);
    EXPECT_EQ(node->GetComponents<CanvasGroup>().size(), 1u);
    EXPECT_NEAR(own->Alpha(), 0.4f, 1e-3f);
    // Removes the run halfway through. The group must survive this as well, because the run did
    // not add it.
    UIAnimation::DestroyAllAnimations(node);
    h.Step(1);
    EXPECT_EQ(node->GetComponent<CanvasGroup>(), own);
}

// Adds nothing to StageTest; it only gives the test below a suite name of its own.
class HudPulseTest : public StageTest {};

TEST_F(HudPulseTest, TheAutoCompleteButtonPulsesWhileItShowsAndStopsWhenHidden) {
    // Set before the app starts, because a screenshot is taken during the pulse.
    render = true;
    StartApp();
    Settings().isAutoCompleteSet = true;
    HUDController& hud = *HUDController::existing();
    ASSERT_FALSE(hud.buttonAutoComplete.empty());
    GameObject* button = hud.buttonAutoComplete.front();
    hud.VisibleButtonComplete(true);
    ASSERT_TRUE(button->ActiveInHierarchy());
    // Both begin outside the expected range of 1 to 1.12, so the first frame replaces them.
    float low = 10, high = 0;
    int changes = 0;
    float last = button->Transform().LocalScale().x;
    for (int frame = 0; frame < 90; ++frame) {  // two seconds at 45 frames a second
        harness->Step(1);
        const platform::Vector3 s = button->Transform().LocalScale();
        EXPECT_FLOAT_EQ(s.x, s.y) << "it grows evenly";
        low = std::min(low, s.x);
        high = std::max(high, s.x);
        if (s.x != last) {
            ++changes;
        }
        last = s.x;
        if (frame == 30) {
            harness->Screenshot(ShotPath("autocomplete_pulse.png"));
        }
    }
    // At most 9 of the 90 frames may show the same scale as the frame before.
    EXPECT_GT(changes, 80);
    EXPECT_NEAR(low, 1.0f, 0.02f);
    EXPECT_NEAR(high, 1.12f, 0.02f);

    hud.VisibleButtonComplete(false);
    harness->Step(1);
    // Read one frame after hiding and compared exactly 30 frames later, so even a slight movement
    // in between would fail.
    const platform::Vector3 hidden = button->Transform().LocalScale();
    harness->Step(30);
    EXPECT_EQ(button->Transform().LocalScale().x, hidden.x) << "no pulse while hidden";
    for (UIAnimation* pulse : UIAnimation::GetAnimationsById(button, "Pulse")) {
        EXPECT_FALSE(pulse->IsPlaying());
    }
    hud.VisibleButtonComplete(true);
    harness->Step(10);
    EXPECT_NE(button->Transform().LocalScale().x, hidden.x) << "it pulses again when it shows again";
}

TEST_F(WindowsTest, TheWinTitleSpringsUpAndFadesInEachTimeTheWinWindowOpens) {
    GameObject* title = Manager().winEffectScreen->Find("Content/Title");
    ASSERT_NE(title, nullptr);
    // The second opening shows that the title starts again from small and clear, although the
    // first one left it at full size and opaque.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Manager().ShowWin([] {});
        H().Step(1);
        auto* group = title->GetComponent<CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_NEAR(title->Transform().LocalScale().x, 0.3f, 1e-4f) << "small and clear at first";
        EXPECT_NEAR(group->Alpha(), 0.0f, 1e-4f);
        float high = 0;
        for (int frame = 0; frame < 45; ++frame) {
            H().Step(1);
            // The overshoot is gone by the time the title lands on exactly 1, so the peak has to
            // be collected frame by frame.
            high = std::max(high, title->Transform().LocalScale().x);
            if (opening == 0 && frame == 12) {
                Shot("win_title_rising.png");
            }
        }
        EXPECT_GT(high, 1.01f) << "it goes a little past full size";
        EXPECT_FLOAT_EQ(title->Transform().LocalScale().x, 1);
        EXPECT_FLOAT_EQ(title->Transform().LocalScale().y, 1);
        EXPECT_FLOAT_EQ(group->Alpha(), 1);
        if (opening == 0) {
            Shot("win_title_landed.png");
        }
        Manager().Close();
        // Gives the closed window a second to go away before it is opened again.
        H().StepSeconds(1.0);
    }
}
