// Every control a player can press is easy to hit: its touch rectangle is at least 44 points on its
// shorter side, on phones and tablets held either way, for either hand.
//
// A point is the unit a fingertip is measured in on the device the window stands for: the window's
// shorter side spans 360 points on a phone and 768 on a tablet (the longer side at most 1.5 times the
// shorter). So a point is 2 pixels on a 720 x 1280 phone and on a 2048 x 1536 tablet, 3.25 on a
// 1170 x 2532 phone. A touch rectangle is the box around every raycast target that sends its press to
// that control: its picture, its label if that takes presses, and any invisible touch area around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenRects.h"
#include "StageFixture.h"
#include "persistence/GameSettings.h"
#include "platform/CanvasGroup.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/PointerEvents.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "screens/HUDController.h"
#include "screens/PopUpManager.h"

namespace {

using platform::GameObject;
using platform::Rect;
using platform::Vector2;
using screen_rects::WorldRect;
using screen_rects::Describe;

constexpr float FingerPoints = 44;

struct Shape {
    const char* name;
    int width;
    int height;
    bool leftHand;
};

float PointPixels(const Shape& s) {
    const float shorter = static_cast<float>(std::min(s.width, s.height));
    const float longer = static_cast<float>(std::max(s.width, s.height));
    return shorter / (longer / shorter <= 1.5f ? 768.0f : 360.0f);
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 && a.height <= 0) {
        return b;
    }
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool TakesPresses(const GameObject& node) {
    for (const auto& c : node.Components()) {
        if (c->IsActiveAndEnabled() && (dynamic_cast<platform::IPointerClickHandler*>(c.get()) != nullptr ||
                                        dynamic_cast<platform::IPointerDownHandler*>(c.get()) != nullptr)) {
            return true;
        }
    }
    return false;
}

// A canvas group from node up lets no press through (a calendar cell outside the month).
bool Blocked(const GameObject* node) {
    for (; node != nullptr; node = node->Parent()) {
        for (auto* group : node->GetComponents<platform::CanvasGroup>()) {
            if (group->IsActiveAndEnabled() && !group->BlocksRaycasts()) {
                return true;
            }
        }
    }
    return false;
}

bool HitTarget(const GameObject& node) {
    for (const auto& c : node.Components()) {
        auto* graphic = dynamic_cast<platform::Graphic*>(c.get());
        if (graphic != nullptr && graphic->RaycastTarget() && graphic->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// The raycast targets under node whose press goes to the control (not to a control nested inside it).
void Gather(const GameObject& node, bool isControl, Rect& box) {
    if (!node.ActiveInHierarchy() || (!isControl && TakesPresses(node))) {
        return;
    }
    if (HitTarget(node)) {
        box = Union(box, WorldRect(node.Transform()));
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        Gather(*node.Child(i), false, box);
    }
}

struct Control {
    const GameObject* node;
    std::string name;
    Rect touch;
};

// The controls shown under root, with their touch rectangles. Covers that take presses so that nothing
// beneath reacts (a window's backdrop, the table's tap catchers) are not controls: they fill half the
// screen or more.
void Collect(const GameObject& node, std::vector<Control>& out) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    if (TakesPresses(node) && !Blocked(&node)) {
        const Rect own = WorldRect(node.Transform());
        const float screen = static_cast<float>(platform::Screen::Width() * platform::Screen::Height());
        if (own.width * own.height < screen / 2) {
            Rect box{0, 0, 0, 0};
            Gather(node, true, box);
            out.push_back({&node, node.Name(), box});
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        Collect(*node.Child(i), out);
    }
}

// The control a press at that point goes to: the nearest one up from the topmost raycast target.
const GameObject* PressedAt(Vector2 point) {
    const GameObject* node = platform::Engine::Current().Events().RaycastTop(point);
    while (node != nullptr && !TakesPresses(*node)) {
        node = node->Parent();
    }
    return node;
}

class TouchTargetTest : public StageTest, public testing::WithParamInterface<Shape> {
protected:
    // Every control shown under root is at least a fingertip on its shorter side; returns how many.
    size_t CheckControls(const char* screen, const GameObject* root) {
        EXPECT_NE(root, nullptr) << screen;
        if (root == nullptr) {
            return 0;
        }
        std::vector<Control> controls;
        Collect(*root, controls);
        const float least = FingerPoints * PointPixels(GetParam()) - 0.5f;
        for (const Control& c : controls) {
            EXPECT_GE(std::min(c.touch.width, c.touch.height), least)
                << screen << ": " << c.name << " touch " << Describe(c.touch) << ", a finger is " << least;
            // A wider touch rectangle takes no press from a neighbour: a press anywhere on the control's
            // own rectangle goes to it.
            const Rect own = WorldRect(c.node->Transform());
            const float in = std::min({2.0f, own.width / 2, own.height / 2});
            for (Vector2 p :
                 {Vector2{own.x + own.width / 2, own.y + own.height / 2}, Vector2{own.x + in, own.y + in},
                  Vector2{own.x + own.width - in, own.y + in}, Vector2{own.x + in, own.y + own.height - in},
                  Vector2{own.x + own.width - in, own.y + own.height - in}}) {
                const GameObject* pressed = PressedAt(p);
                EXPECT_EQ(pressed, c.node)
                    << screen << ": a press at (" << p.x << "," << p.y << ") on " << c.name << " goes to "
                    << (pressed != nullptr ? pressed->Name() : "nothing");
            }
        }
        return controls.size();
    }
};

TEST_P(TouchTargetTest, EveryControlAPlayerCanPressIsAtLeastAFingertipOnItsShorterSide) {
    const Shape& s = GetParam();
    width = s.width;
    height = s.height;
    configure = [&](GameSettings& settings) {
        settings.orientationType = OrientationType::Auto;
        settings.isHandSet = s.leftHand;
        settings.isAutoCompleteSet = true;
    };
    StartApp();
    harness->StepSeconds(1.5);
    WaitSettled();
    HUDController* hud = HUDController::existing();
    ASSERT_NE(hud, nullptr);

    hud->VisibleButtonComplete(true);
    harness->Step(2);
    EXPECT_GE(CheckControls("HUD", &hud->Owner()), 10u) << "the panel's seven, manual, toggle, auto-complete";
    hud->VisibleButtonComplete(false);
    hud->SetSolutionLayout(true);
    harness->Step(2);
    EXPECT_GE(CheckControls("playback", &hud->Owner()), 5u) << "the five playback buttons";
    hud->SetSolutionLayout(false);
    harness->Step(2);

    Press("NewButton");
    harness->StepSeconds(0.6);
    EXPECT_GE(CheckControls("game menu", GameObject::FindGlobal("GameMenu")), 5u);
    Press("NewButton");
    harness->StepSeconds(0.6);

    Press("OptionsButton");
    harness->StepSeconds(1.0);
    EXPECT_GE(CheckControls("settings", GameObject::FindGlobal("SettingsScreen")), 9u + 8 + 3 + 3 + 1);
    Press("SettingsBackButton");
    harness->StepSeconds(1.0);

    Settings().isMenu = true;
    harness->Step(2);
    EXPECT_GE(CheckControls("main menu", GameObject::FindGlobal("MainMenu")), 4u);

    // The daily challenge from the menu with Vegas scoring asks first.
    Settings().isStandardSet = false;
    Settings().isVegasSet = true;
    Press("DailyButton");
    harness->StepSeconds(1.0);
    EXPECT_GE(CheckControls("dialog", PopUpManager::Instance()->dialogScreen), 2u) << "Ok and Cancel";
    Press("Ok");
    harness->StepSeconds(1.5);
    GameObject* calendar = PopUpManager::Instance()->calendarScreen;
    ASSERT_TRUE(calendar != nullptr && calendar->ActiveInHierarchy()) << "Ok opens the calendar";
    EXPECT_GE(CheckControls("calendar", calendar), 28u + 2 + 3) << "the days, the arrows, the buttons";
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, TouchTargetTest,
                         testing::Values(Shape{"Phone16x9PortraitLeft", 720, 1280, true},
                                         Shape{"Phone16x9PortraitRight", 720, 1280, false},
                                         Shape{"Phone16x9LandscapeRight", 1280, 720, false},
                                         Shape{"Phone16x9LandscapeLeft", 1280, 720, true},
                                         Shape{"Phone18x9LandscapeRight", 2160, 1080, false},
                                         Shape{"Phone19x9PortraitRight", 1170, 2532, false},
                                         Shape{"Phone19x9LandscapeLeft", 2532, 1170, true},
                                         Shape{"Tablet4x3PortraitLeft", 1536, 2048, true},
                                         Shape{"Tablet4x3LandscapeRight", 2048, 1536, false},
                                         Shape{"Tablet4x3LandscapeLeft", 2048, 1536, true}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
