// The banner in every orientation choice and window shape: it shows while the layout is upright, is as
// tall as a device's banner (50 points, the window's shorter side spanning 360), lies in the room the
// table and the HUD keep free for it at the foot of the window, and covers no card and no control.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScreenRects.h"
#include "StageFixture.h"
#include "orientation/DeviceOrientationHandler.h"
#include "persistence/GameSettings.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "screens/HUDController.h"
#include "screens/PopUpButton.h"
#include "table/CardItem.h"
#include "table/SmartOrientationStage.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

using platform::GameObject;
using platform::Rect;
using platform::Vector2;
using screen_rects::Overlap;
using screen_rects::WorldRect;

struct Case {
    const char* name;
    OrientationType choice;
    int width;
    int height;
};

class BannerShapesTest : public StageTest, public testing::WithParamInterface<Case> {};

TEST_P(BannerShapesTest, TheBannerIsADevicesBannerInTheRoomKeptForItOverNoCardOrControl) {
    const Case& c = GetParam();
    width = c.width;
    height = c.height;
    adsOnline = true;
    configure = [&](GameSettings& s) { s.orientationType = c.choice; };
    StartApp();
    // The banner's load, the table's move to its places and the HUD's rise.
    harness->StepSeconds(3.5);
    WaitSettled();
    const bool upright =
        c.choice == OrientationType::Portrait || (c.choice == OrientationType::Auto && c.height >= c.width);
    ASSERT_EQ(DeviceOrientationHandler::existing()->isVertical, upright);
    const GameObject* banner = GameObject::FindGlobal("House Ads/Ad Banner");
    ASSERT_EQ(banner != nullptr, upright) << "shown while the layout is upright, hidden in landscape";
    if (!upright) {
        return;
    }
    const Rect strip = WorldRect(banner->Transform());
    const float shorter = static_cast<float>(std::min(c.width, c.height));
    EXPECT_NEAR(strip.height, 50 * shorter / 360, 1.0f) << "50 points tall";
    EXPECT_NEAR(strip.y, 0, 0.5f) << "at the foot of the window";

    // The room the table keeps: its floor raised by the banner's height, in the table's own units.
    GameObject* table = GameObject::FindGlobal("Table");
    ASSERT_NE(table, nullptr);
    auto* stage = table->GetComponent<SmartOrientationStage>();
    ASSERT_NE(stage, nullptr);
    const float reserve = stage->BannerLift() * table->Transform().LossyScale().y;
    EXPECT_NEAR(strip.y + strip.height, reserve, 1.0f) << "the strip fills the table's reserve and no more";

    for (const auto& [id, item] : View().cardsById) {
        if (item->Owner().ActiveInHierarchy()) {
            EXPECT_FALSE(Overlap(WorldRect(item->rect()), strip)) << "card " << id;
        }
    }
    Press("NewButton");
    harness->StepSeconds(0.6);
    int controls = 0;
    for (platform::Button* button :
         HUDController::existing()->Owner().GetComponentsInChildren<platform::Button>(false)) {
        const std::string& name = button->Owner().Name();
        if (name == "TriggerLess" || name == "TriggerFull") {
            continue;  // the invisible tap catchers over the table
        }
        ++controls;
        EXPECT_FALSE(Overlap(WorldRect(button->Owner().Transform()), strip)) << name;
    }
    for (PopUpButton* row : HUDController::existing()->popUpWindow->popUpButtons) {
        if (row->Owner().ActiveInHierarchy()) {
            ++controls;
            EXPECT_FALSE(Overlap(WorldRect(row->Owner().Transform()), strip)) << row->Owner().Name();
        }
    }
    EXPECT_GE(controls, 9 + 5) << "the HUD's buttons and the game menu's rows were looked at";
}

INSTANTIATE_TEST_SUITE_P(
    ChoicesAndWindows, BannerShapesTest,
    testing::Values(Case{"AutoPortraitWindow", OrientationType::Auto, 720, 1280},
                    Case{"AutoLandscapeWindow", OrientationType::Auto, 1280, 720},
                    Case{"PortraitPortraitWindow", OrientationType::Portrait, 720, 1280},
                    Case{"PortraitLandscapeWindow", OrientationType::Portrait, 1280, 720},
                    Case{"LandscapePortraitWindow", OrientationType::LandSpace, 720, 1280},
                    Case{"LandscapeLandscapeWindow", OrientationType::LandSpace, 1280, 720}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
