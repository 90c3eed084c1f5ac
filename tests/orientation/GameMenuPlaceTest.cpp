// The game menu, open, covers none of the HUD's buttons and not the winnable strip above the bottom
// panel, upright and on its side, on phones and tablets: nothing of the HUD is hidden behind a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenRects.h"
#include "StageFixture.h"
#include "persistence/GameSettings.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/HUDController.h"
#include "screens/PopUpButton.h"

namespace {

using platform::GameObject;
using platform::Rect;
using platform::Vector2;
using screen_rects::Overlap;
using screen_rects::WorldRect;

struct Shape {
    const char* name;
    int width;
    int height;
};

class GameMenuPlaceTest : public StageTest, public testing::WithParamInterface<Shape> {};

TEST_P(GameMenuPlaceTest, TheOpenMenuCoversNoHudButtonAndNotTheWinnableStrip) {
    width = GetParam().width;
    height = GetParam().height;
    // With Auto the layout follows the window's shape, so the landscape sizes exercise the
    // landscape HUD and not a portrait one held in a wide window.
    configure = [](GameSettings& s) { s.orientationType = OrientationType::Auto; };
    StartApp();
    harness->StepSeconds(1.5);
    WaitSettled();
    HUDController* hud = HUDController::existing();
    ASSERT_NE(hud, nullptr);
    // The strip of the layout shown, as it is once the search has an answer.
    std::vector<const GameObject*> strips;
    for (platform::Text* label : hud->winnableLabels) {
        GameObject* strip = label->Owner().Parent();
        // Switching the strip itself on is not enough to make it count: ActiveInHierarchy also
        // needs its parents active, so the strip of the layout not in use stays out of the list.
        strip->SetActive(true);
        if (strip->ActiveInHierarchy()) {
            strips.push_back(strip);
        }
    }
    // None would let the overlap loop pass without looking at a strip, and two would mean that
    // both layouts show at once.
    ASSERT_EQ(strips.size(), 1u);
    Press("NewButton");
    harness->StepSeconds(0.6);
    std::vector<const GameObject*> rows;
    for (PopUpButton* row : hud->popUpWindow->popUpButtons) {
        if (row->Owner().ActiveInHierarchy()) {
            rows.push_back(&row->Owner());
        }
    }
    ASSERT_GE(rows.size(), 5u) << "the menu opened";
    std::vector<const GameObject*> covered = strips;
    for (platform::Button* button : hud->Owner().GetComponentsInChildren<platform::Button>(false)) {
        const std::string& name = button->Owner().Name();
        // These two catch taps over the whole table, so an open menu row would overlap them by
        // design.
        if (name != "TriggerLess" && name != "TriggerFull") {
            covered.push_back(&button->Owner());
        }
    }
    // Rows are held against the strip and the buttons, not against each other: 5 rows and 10
    // covered nodes make 50 checks.
    for (const GameObject* row : rows) {
        for (const GameObject* other : covered) {
            EXPECT_FALSE(Overlap(WorldRect(row->Transform()), WorldRect(other->Transform())))
                << row->Name() << " covers " << other->Name();
        }
    }
}

// Each screen is entered twice with width and height swapped, and the lambda turns its name into
// the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    UprightAndOnItsSide, GameMenuPlaceTest,
    testing::Values(Shape{"Phone16x9Portrait", 720, 1280}, Shape{"Phone16x9Landscape", 1280, 720},
                    Shape{"Phone19x9Portrait", 1170, 2532}, Shape{"Phone19x9Landscape", 2532, 1170},
                    Shape{"Tablet4x3Portrait", 1536, 2048}, Shape{"Tablet4x3Landscape", 2048, 1536}),
    [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
