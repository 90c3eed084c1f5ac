// The main menu on a screen on its side: its landscape layout, the name on one half and the buttons on
// the half of the player's hand, everything inside the safe area and nothing on anything else (the
// development build's row included).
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
#include "platform/Screen.h"
#include "screens/MainMenuScreen.h"

namespace {

using platform::GameObject;
using platform::Rect;
using platform::Vector2;
using screen_rects::WorldRect;
using screen_rects::Inside;
using screen_rects::Overlap;
using screen_rects::Describe;
using screen_rects::ShapeCase;
using screen_rects::CaseName;

class MainMenuLayoutTest : public StageTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(MainMenuLayoutTest, OnItsSideTheMenuStandsInTwoHalvesWithTheButtonsOnTheHandsSide) {
    const ShapeCase& s = GetParam();
    width = s.width;
    height = s.height;
    configure = [&](GameSettings& settings) {
        settings.orientationType = OrientationType::Auto;
        settings.isHandSet = s.leftHand;
    };
    StartApp();
    const float half = static_cast<float>(s.unsafe) / 2;
    // The unusable width is split evenly between the two sides and the full height is kept: 2532
    // wide with 180 unsafe gives x from 90 to 2442.
    const Rect safe{half, 0, static_cast<float>(s.width - s.unsafe), static_cast<float>(s.height)};
    // The override is set on the running app, so the steps below must give the layout time to take
    // it in before a rectangle is read.
    platform::Screen::SetSafeAreaOverride(safe);
    Settings().isMenu = true;
    harness->StepSeconds(1.5);

    GameObject* menu = GameObject::FindGlobal("MainMenu");
    ASSERT_TRUE(menu != nullptr && menu->ActiveInHierarchy());
    // Both layouts are looked up by path, the hidden one too, because the end of the test expects
    // them to change places.
    GameObject* landscape = menu->Find("Panel/LandscapeLayout");
    GameObject* portrait = menu->Find("Panel/PortraitLayout");
    ASSERT_TRUE(landscape != nullptr && portrait != nullptr);
    EXPECT_TRUE(landscape->ActiveInHierarchy());
    EXPECT_FALSE(portrait->ActiveInHierarchy());

    struct Part {
        std::string name;
        Rect rect;
    };
    std::vector<Part> parts;
    // Title has to stay first in this list: parts[0] is read as the title further down.
    for (const char* name : {"Title", "Subtitle", "Suit 0", "Suit 1", "Suit 2", "Suit 3"}) {
        GameObject* node = landscape->Find(std::string("TitleSide/") + name);
        ASSERT_NE(node, nullptr) << name;
        parts.push_back({name, WorldRect(node->Transform())});
    }
    for (platform::Button* button : menu->GetComponentsInChildren<platform::Button>(false)) {
        parts.push_back({button->Owner().Name(), WorldRect(button->Owner().Transform())});
    }
    // Six title parts and four buttons make 10, or 12 with the development row. The exact count
    // keeps the loops below from passing on a menu with a button missing, and catches an extra
    // one.
    const size_t expected = 6 + 4 + (MainMenuScreen::IsDevelopmentBuild() ? 2 : 0);
    ASSERT_EQ(parts.size(), expected) << "the name, the suits, the four buttons and the development row";
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(parts[i].rect, safe)) << parts[i].name << " " << Describe(parts[i].rect);
        // Starting at i + 1 takes each pair once and never holds a part against itself; 10 parts
        // give 45 pairs.
        for (size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(Overlap(parts[i].rect, parts[j].rect)) << parts[i].name << " on " << parts[j].name;
        }
    }
    const Rect title = parts[0].rect;
    const Rect play = WorldRect(GameObject::FindGlobal("Play")->Transform());
    // Centres are compared and not edges, so the result does not depend on how wide the title or
    // the button is.
    const float titleX = title.x + title.width / 2;
    const float playX = play.x + play.width / 2;
    if (s.leftHand) {
        EXPECT_LT(playX, titleX) << "the buttons on the left half";
    } else {
        EXPECT_GT(playX, titleX) << "the buttons on the right half";
    }
    // The order alone would also hold for a column that is slightly out of line. At 1280 wide the
    // centres must lie more than 320 pixels apart.
    EXPECT_GT(std::abs(playX - titleX), static_cast<float>(s.width) / 4) << "two halves, not one column";

    // Turned upright the menu takes its upright layout again.
    Settings().orientationType = OrientationType::Portrait;
    // Only the choice changes here; the window keeps its landscape size, so the upright layout
    // must come from the setting and not from the screen's shape.
    harness->StepSeconds(1.5);
    EXPECT_TRUE(portrait->ActiveInHierarchy());
    EXPECT_FALSE(landscape->ActiveInHierarchy());
}

// Some cases share a name and a size and differ only in the hand, so CaseName has to tell them
// apart: GoogleTest requires unique test names.
INSTANTIATE_TEST_SUITE_P(OnItsSide, MainMenuLayoutTest,
                         testing::Values(ShapeCase{"Phone16x9", 1280, 720, 0, false},
                                         ShapeCase{"Phone16x9", 1280, 720, 0, true},
                                         ShapeCase{"Phone18x9", 2160, 1080, 80, true},
                                         ShapeCase{"Phone19x9", 2532, 1170, 180, false},
                                         ShapeCase{"Phone19x9", 2532, 1170, 180, true},
                                         ShapeCase{"Tablet4x3", 2048, 1536, 0, false},
                                         ShapeCase{"Tablet4x3", 2048, 1536, 0, true}),
                         CaseName);

}  // namespace
