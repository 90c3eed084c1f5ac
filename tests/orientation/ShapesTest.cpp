/*
 * Starts the whole app at many window shapes and checks where things end up on screen. A case sets
 * the size, the render flag and the configure callback first, then calls StartApp, steps the
 * harness until movement has settled, and only then reads rectangles or scales. One long test
 * walks through table, menu, statistics, settings, main menu and calendar; the others cover the
 * orientation choice, windows resized while running and the size of the cards. HudButtons and
 * LaidOutParts collect rectangles by name, so that layouts can be compared after the app that
 * produced them has stopped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ScreenRects.h"
#include "StageFixture.h"
#include "orientation/DeviceOrientationHandler.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "platform/Button.h"
#include "platform/Graphic.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "screens/HUDController.h"
#include "screens/PopUpButton.h"
#include "screens/PopUpManager.h"
#include "table/CardItem.h"
#include "table/SmartOrientationStage.h"
#include "table/SolitaireStageViewHelperClass.h"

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

// A snapshot: the rectangle is copied when it is read and does not follow the node afterwards, so
// it must be taken after the layout has settled.
struct Named {
    std::string name;
    Rect rect;
};

class ShapesTest : public StageTest, public testing::WithParamInterface<ShapeCase> {};

// The active HUD buttons, by name.
std::vector<Named> HudButtons() {
    // Without a HUD the list is empty and no failure is raised here, so callers have to check the
    // count before they loop over it.
    std::vector<Named> out;
    HUDController* hud = HUDController::existing();
    if (hud == nullptr) {
        return out;
    }
    for (platform::Button* button : hud->Owner().GetComponentsInChildren<platform::Button>(false)) {
        const std::string name = button->Owner().Name();
        if (name == "TriggerLess" || name == "TriggerFull") {
            continue;  // the invisible tap catchers over the whole table
        }
        out.push_back({name, WorldRect(button->Owner().Transform())});
    }
    return out;
}

// The screens are visited in one run of the app, and each window is closed again before the next
// button is pressed. The ASSERTs on windows and counts end the walk early, because the later steps
// build on the earlier ones.
TEST_P(ShapesTest, EveryPileCardAndHudButtonLiesInTheSafeAreaAndNoneOverlapsAnother) {
    const ShapeCase& c = GetParam();
    width = c.width;
    height = c.height;
    configure = [&](GameSettings& s) {
        s.orientationType = OrientationType::Auto;
        s.isHandSet = c.leftHand;
    };
    StartApp();
    const bool portrait = c.height >= c.width;
    const float half = static_cast<float>(c.unsafe) / 2;
    // The margin lies at the two ends of the long side. With 180 unsafe, 1170 x 2532 gives y from
    // 90 to 2442 at full width, and 2532 x 1170 gives x from 90 to 2442 at full height.
    const Rect safe = portrait ? Rect{0, half, static_cast<float>(c.width), static_cast<float>(c.height - c.unsafe)}
                               : Rect{half, 0, static_cast<float>(c.width - c.unsafe), static_cast<float>(c.height)};
    // The app has already started at its full size, so the layout has to take in the new safe area
    // while running; the steps below give it that time.
    platform::Screen::SetSafeAreaOverride(safe);
    harness->StepSeconds(1.5);
    WaitSettled();
    // Checked first, since the safe area above was built for this orientation and the checks below
    // would mean little in the other one.
    ASSERT_EQ(DeviceOrientationHandler::existing()->isVertical, portrait);

    std::vector<Named> piles;
    SolitaireStageViewHelperClass& view = View();
    for (CardItem* root : view.GetFoundationStacks()) {
        piles.push_back({root->Owner().Name(), WorldRect(root->rect())});
    }
    for (CardItem* root : view.GetTableuStacks()) {
        piles.push_back({root->Owner().Name(), WorldRect(root->rect())});
    }
    piles.push_back({"stock", WorldRect(view.stockStack->rect())});
    piles.push_back({"waste", WorldRect(view.containerStack->rect())});
    const std::vector<Named> buttons = HudButtons();
    // Guards the loops below, which would pass without a check if HudButtons had returned an empty
    // list.
    ASSERT_GE(buttons.size(), 9u) << "the seven panel buttons, the manual and the panel toggle";

    for (const Named& n : piles) {
        EXPECT_TRUE(Inside(n.rect, safe)) << n.name << " " << Describe(n.rect) << " outside " << Describe(safe);
    }
    for (const Named& n : buttons) {
        EXPECT_TRUE(Inside(n.rect, safe)) << n.name << " " << Describe(n.rect) << " outside " << Describe(safe);
    }
    // One pass handles two relations: each pair of piles once, and each pile against each button.
    for (std::size_t i = 0; i < piles.size(); ++i) {
        for (std::size_t j = i + 1; j < piles.size(); ++j) {
            EXPECT_FALSE(Overlap(piles[i].rect, piles[j].rect)) << piles[i].name << " on " << piles[j].name;
        }
        for (const Named& b : buttons) {
            EXPECT_FALSE(Overlap(piles[i].rect, b.rect)) << piles[i].name << " under " << b.name;
        }
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(Overlap(buttons[i].rect, buttons[j].rect)) << buttons[i].name << " on " << buttons[j].name;
        }
    }
    // Every dealt card, the face-up ends of the columns included, stays clear of the HUD.
    for (const CardInfo& info : ViewCards()) {
        // Cards are held against the buttons only. Cards of a column cover one another by design,
        // so no check among them is made.
        CardItem* item = Item(info.Id);
        ASSERT_NE(item, nullptr);
        const Rect r = WorldRect(item->rect());
        for (const Named& b : buttons) {
            EXPECT_FALSE(Overlap(r, b.rect)) << "card " << info.Id << " " << Describe(r) << " under " << b.name;
        }
    }

    // The game menu opens inside the safe area, its rows apart.
    Press("NewButton");
    // The rows are measured after the menu has had time to open; an earlier reading could catch
    // them on the way.
    harness->StepSeconds(0.6);
    std::vector<Rect> rows;
    for (PopUpButton* row : HUDController::existing()->popUpWindow->popUpButtons) {
        if (row->Owner().ActiveInHierarchy()) {
            rows.push_back(WorldRect(row->Owner().Transform()));
        }
    }
    ASSERT_GE(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(Inside(rows[i], safe)) << "menu row " << i << " " << Describe(rows[i]);
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            EXPECT_FALSE(Overlap(rows[i], rows[j])) << "menu rows " << i << " and " << j;
        }
    }
    // The same button closes the menu again, which clears the way for the next press.
    Press("NewButton");
    harness->StepSeconds(0.6);

    // The statistics window, the tallest of them, fits the screen whole.
    Press("StatsButton");
    harness->StepSeconds(1.0);
    GameObject* stats = GameObject::FindGlobal("StatsScreen");
    ASSERT_NE(stats, nullptr);
    GameObject* panel = stats->Find("Panel");
    ASSERT_NE(panel, nullptr);
    // The panel is measured as a whole; its single rows and buttons are not looked at here.
    const Rect panelRect = WorldRect(panel->Transform());
    EXPECT_TRUE(Inside(panelRect, safe)) << "statistics " << Describe(panelRect) << " outside " << Describe(safe);

    // The calendar of this shape: its day cells, weekday names, month arrows, ranking panel and buttons
    // lie inside the safe area and none covers another.
    Press("StatsScreen/Panel/Buttons/Back");
    // Waits for the window to be really gone, within a limit, since the settings button is pressed
    // next.
    ASSERT_TRUE(harness->StepUntil([&] { return !stats->ActiveInHierarchy(); }, 120)) << "the statistics close";

    // The settings screen: every switch, choice and entry inside the safe area, none covering another.
    Press("OptionsButton");
    harness->StepSeconds(1.0);
    GameObject* settings = GameObject::FindGlobal("SettingsScreen");
    ASSERT_TRUE(settings != nullptr && settings->ActiveInHierarchy());
    std::vector<Named> controls;
    // Controls are picked by their names, first those with "Button", then those with "Switch". A
    // name with both words would be listed twice and fail as overlapping itself; a button with
    // neither word is not checked at all.
    for (platform::Button* button : settings->GetComponentsInChildren<platform::Button>(false)) {
        if (button->Owner().ActiveInHierarchy() && button->Owner().Name().find("Button") != std::string::npos) {
            controls.push_back({button->Owner().Name(), WorldRect(button->Owner().Transform())});
        }
    }
    for (platform::Button* button : settings->GetComponentsInChildren<platform::Button>(false)) {
        if (button->Owner().ActiveInHierarchy() && button->Owner().Name().find("Switch") != std::string::npos) {
            controls.push_back({button->Owner().Name(), WorldRect(button->Owner().Transform())});
        }
    }
    // That is 24 in all: 9 switches, 8 choices, 3 previews, 3 entries and the back button.
    ASSERT_GE(controls.size(), 9u + 8 + 3 + 3 + 1) << "the switches, the choices, the previews, the entries, back";
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(Inside(controls[i].rect, safe)) << controls[i].name << " " << Describe(controls[i].rect);
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(Overlap(controls[i].rect, controls[j].rect)) << controls[i].name << " on " << controls[j].name;
        }
    }
    // In landscape every control keeps a full touch height of the window's units, nothing shrunk to
    // fit, and the switches stand in a column left of the choices.
    const float unit = settings->Transform().LossyScale().y;
    GameObject* drawOne = GameObject::FindGlobal("DrawOneButton");
    ASSERT_NE(drawOne, nullptr);
    // One choice button stands for the whole column: its left edge is the line that no switch may
    // cross.
    const Rect choice = WorldRect(drawOne->Transform());
    for (const Named& n : controls) {
        if (portrait) {
            continue;
        }
        // The 132 units are turned into pixels by the window's scale: at a scale of 0.5 a control
        // must be 66 pixels tall, less half a pixel for rounding.
        EXPECT_GE(n.rect.height, 132 * unit - 0.5f) << n.name << " " << Describe(n.rect);
        if (n.name.find("Switch") != std::string::npos) {
            EXPECT_LE(n.rect.x + n.rect.width, choice.x) << n.name << " " << Describe(n.rect) << " beside "
                                                         << Describe(choice);
        }
    }
    Press("SettingsBackButton");
    // The settings have to be closed before the main menu is brought up, as the checks that follow
    // read that menu's own buttons.
    ASSERT_TRUE(harness->StepUntil([&] { return !settings->ActiveInHierarchy(); }, 120)) << "the settings close";

    // The menu is reached through the setting and not by a button; the app notices the change in
    // the next frames.
    Settings().isMenu = true;
    harness->Step(2);
    ASSERT_NE(GameObject::FindGlobal("DailyButton"), nullptr) << "the main menu shows";
    // The main menu: its suit marks and buttons inside the safe area, none covering another.
    GameObject* menu = GameObject::FindGlobal("MainMenu");
    ASSERT_TRUE(menu != nullptr && menu->ActiveInHierarchy());
    std::vector<Named> menuParts;
    for (int suit = 0; suit < 4; ++suit) {
        GameObject* mark = menu->Find("Panel/PortraitLayout/Suit " + std::to_string(suit));
        // The portrait layout is tried first, and its mark counts only while it is active;
        // otherwise the mark of the landscape layout is taken. This keeps the rectangles of a
        // hidden layout out of the comparison.
        if (mark == nullptr || !mark->ActiveInHierarchy()) {
            mark = menu->Find("Panel/LandscapeLayout/TitleSide/Suit " + std::to_string(suit));
        }
        ASSERT_NE(mark, nullptr) << suit;
        menuParts.push_back({mark->Name(), WorldRect(mark->Transform())});
    }
    for (platform::Button* button : menu->GetComponentsInChildren<platform::Button>(false)) {
        if (button->Owner().ActiveInHierarchy()) {
            menuParts.push_back({button->Owner().Name(), WorldRect(button->Owner().Transform())});
        }
    }
    // A lower bound and not an exact count, so further buttons in the menu are allowed, but they
    // too must fit and stay apart.
    ASSERT_GE(menuParts.size(), 4u + 4) << "the suits, play, daily, settings and statistics";
    for (std::size_t i = 0; i < menuParts.size(); ++i) {
        EXPECT_TRUE(Inside(menuParts[i].rect, safe)) << menuParts[i].name << " " << Describe(menuParts[i].rect);
        for (std::size_t j = i + 1; j < menuParts.size(); ++j) {
            EXPECT_FALSE(Overlap(menuParts[i].rect, menuParts[j].rect))
                << menuParts[i].name << " on " << menuParts[j].name;
        }
    }
    Press("DailyButton");
    harness->StepSeconds(1.5);
    GameObject* calendar = PopUpManager::Instance()->calendarScreen;
    ASSERT_TRUE(calendar != nullptr && calendar->ActiveInHierarchy());
    std::vector<Named> parts;
    for (platform::Button* button : calendar->GetComponentsInChildren<platform::Button>(false)) {
        // The node named Panel is the parent of the grid and the ranking, so as a part of its own
        // it would count as overlapping what it holds.
        if (button->Owner().ActiveInHierarchy() && button->Owner().Name() != "Panel") {
            parts.push_back({button->Owner().Name(), WorldRect(button->Owner().Transform())});
        }
    }
    int layouts = 0;
    for (GameObject* layout : calendar->Children()) {
        // A child without a ranking panel is not an arrangement of the calendar and is passed
        // over, as is an arrangement that is hidden.
        if (!layout->ActiveInHierarchy() || layout->Find("Panel/Ranking") == nullptr) {
            continue;
        }
        ++layouts;
        parts.push_back({"Ranking", WorldRect(layout->Find("Panel/Ranking")->Transform())});
        for (const char* day : {"MO", "TU", "WE", "TH", "FR", "SA", "SU"}) {
            GameObject* label = layout->Find(std::string("Panel/Grid/Weekday ") + day);
            ASSERT_NE(label, nullptr) << day;
            parts.push_back({label->Name(), WorldRect(label->Transform())});
        }
    }
    EXPECT_EQ(layouts, 1) << "one arrangement of the calendar shows";
    // The 28 is the shortest month, so the bound holds whichever month is shown. The last 8 are
    // the seven weekday names and the ranking panel: 28 + 3 + 2 + 8 = 41.
    ASSERT_GE(parts.size(), 28u + 3 + 2 + 8) << "the days of a month, the buttons, the arrows, the names";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(parts[i].rect, safe)) << parts[i].name << " " << Describe(parts[i].rect);
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(Overlap(parts[i].rect, parts[j].rect)) << parts[i].name << " on " << parts[j].name;
        }
    }
}

// The fourth value is the unusable length, split between both ends of the long side, and the last
// one the left hand. Cases that share a name differ in the hand, which CaseName must bring into
// the test's name to keep it unique.
INSTANTIATE_TEST_SUITE_P(
    EveryShape, ShapesTest,
    testing::Values(ShapeCase{"Phone16x9Portrait", 720, 1280, 0, false}, ShapeCase{"Phone16x9Portrait", 720, 1280, 0, true},
                    ShapeCase{"Phone16x9Landscape", 1280, 720, 0, false},
                    ShapeCase{"Phone16x9Landscape", 1280, 720, 0, true},
                    ShapeCase{"Phone18x9Portrait", 1080, 2160, 80, false},
                    ShapeCase{"Phone18x9Landscape", 2160, 1080, 80, true},
                    ShapeCase{"Phone19x9Portrait", 1170, 2532, 180, true},
                    ShapeCase{"Phone19x9Portrait", 1170, 2532, 180, false},
                    ShapeCase{"Phone19x9Landscape", 2532, 1170, 180, false},
                    ShapeCase{"Phone19x9Landscape", 2532, 1170, 180, true},
                    ShapeCase{"Screen3x2Landscape", 2160, 1440, 0, false},
                    ShapeCase{"Tablet4x3Portrait", 1536, 2048, 0, true},
                    ShapeCase{"Tablet4x3Landscape", 2048, 1536, 0, false},
                    ShapeCase{"Tablet4x3Landscape", 2048, 1536, 0, true}),
    CaseName);

// Has no parameter of its own. The test for a resized window further down uses it too, which works
// because unnamed namespaces in one source file are the same namespace.
class OrientationChoiceTest : public StageTest {};

// Each held choice is honoured, kept in the stored settings, and still honoured after a restart.
TEST_F(OrientationChoiceTest, TheStoredChoiceDecidesTheLayoutAndOutlivesARestart) {
    StartApp();
    auto* handler = DeviceOrientationHandler::existing();
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->isVertical) << "the stored default holds portrait";
    int changes = 0;
    bool last = true;
    // The listener keeps count and remembers the last value, so the test can tell one notification
    // from several with the same outcome.
    handler->OnVerticalOrientationChanged.AddListener([&](bool vertical) {
        ++changes;
        last = vertical;
    });
    // Only the setting is written; the handler has to notice it by itself within the time stepped
    // below.
    Settings().orientationType = OrientationType::LandSpace;
    harness->StepSeconds(1.2);
    EXPECT_EQ(Settings().orientationType, OrientationType::LandSpace);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(last);
    EXPECT_FALSE(handler->isVertical);
    EXPECT_EQ(platform::Screen::Orientation(), platform::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(platform::Screen::Width(), 720) << "the window keeps the shape it was given";
    // More time passes with the choice unchanged, which would show a handler that announced the
    // same choice again and again.
    harness->StepSeconds(2.0);
    EXPECT_EQ(changes, 1) << "a held choice is applied once";
    // Written out before the restart, so that the new run can find the choice in the store.
    PrefsStore::Save();
    RestartApp();
    EXPECT_EQ(Settings().orientationType, OrientationType::LandSpace);
    // Asked for anew and not through the pointer held above, which belongs to the run before the
    // restart.
    EXPECT_FALSE(DeviceOrientationHandler::existing()->isVertical);
}

TEST_F(OrientationChoiceTest, AutoFollowsTheScreenShape) {
    width = 1280;
    height = 720;
    configure = [](GameSettings& s) { s.orientationType = OrientationType::Auto; };
    StartApp();
    EXPECT_FALSE(DeviceOrientationHandler::existing()->isVertical);
    Settings().orientationType = OrientationType::Portrait;
    harness->StepSeconds(1.2);
    EXPECT_TRUE(DeviceOrientationHandler::existing()->isVertical) << "portrait held in a landscape window";
    EXPECT_EQ(platform::Screen::Width(), 1280);
}

// Two changes 0.4 s apart: each moves the piles 1 s after it, the later one last.
TEST_F(OrientationChoiceTest, RapidChangesPlaceEachTargetOneSecondAfterItsChange) {
    StartApp();
    auto* stage = GameObject::FindGlobal("Table")->GetComponent<SmartOrientationStage>();
    ASSERT_NE(stage, nullptr);
    ASSERT_FALSE(stage->tableuSmartHandTransforms.empty());
    // Holds one target and its four places, by orientation and by hand; the current hand picks one
    // place for each orientation below.
    const SmartTransformHand hand = stage->tableuSmartHandTransforms.back();
    const bool left = Settings().isHandSet;
    const Vector2 portraitPlace = (left ? hand.portraitLeft : hand.portraitRight)->Position();
    const Vector2 landscapePlace = (left ? hand.landscapeLeft : hand.landscapeRight)->Position();
    // Guards the lambda below, which allows half a unit on each axis: if the two places nearly
    // coincided, it could not tell one from the other.
    ASSERT_GT(std::abs(portraitPlace.x - landscapePlace.x) + std::abs(portraitPlace.y - landscapePlace.y), 10);
    auto at = [&](Vector2 place) {
        const Vector2 p = hand.target->Position();
        return std::abs(p.x - place.x) < 0.5f && std::abs(p.y - place.y) < 0.5f;
    };
    // Calls the stage directly, so the handler and the setting play no part. Counting from here,
    // the landscape change comes at 0 s and the portrait one at 0.4 s, which makes them due at 1.0
    // s and 1.4 s. The checks fall at 0.9 s, before both; at 1.1 s, between them; and at 1.5 s,
    // after both.
    stage->OnDeviceOrientationChanged(false);
    harness->StepSeconds(0.4);
    stage->OnDeviceOrientationChanged(true);
    harness->StepSeconds(0.5);
    EXPECT_TRUE(at(portraitPlace)) << "nothing moves before a second has passed";
    harness->StepSeconds(0.2);
    EXPECT_TRUE(at(landscapePlace)) << "the first change places its target 1 s after it";
    // The second change must not cancel the first or restart its delay: at 1.1 s the target stands
    // at the landscape place even though portrait was asked for last.
    harness->StepSeconds(0.4);
    EXPECT_TRUE(at(portraitPlace)) << "the second change places it 1 s after itself";
}

}  // namespace

namespace {

// A desktop window turned from portrait to landscape with Auto: the table is laid out again for
// landscape and the game is the same game, card for card.
TEST_F(OrientationChoiceTest, AWindowResizedToLandscapeWithAutoReLaysTheTableAndKeepsTheGame) {
    // Needed because the resize below goes through the renderer.
    render = true;
    configure = [](GameSettings& s) { s.orientationType = OrientationType::Auto; };
    StartApp();
    // A move is made first, so the table differs from a fresh deal; a game dealt anew by mistake
    // would show in the cards or in the move count.
    TapStock();
    ASSERT_TRUE(DeviceOrientationHandler::existing()->isVertical);
    const std::vector<CardInfo> before = ViewCards();
    const int moves = Manager().scoreKeeper->moves;
    auto* stage = GameObject::FindGlobal("Table")->GetComponent<SmartOrientationStage>();
    const SmartTransformHand hand = stage->tableuSmartHandTransforms.front();
    platform::Engine& engine = harness->GetEngine();
    // The renderer and the engine are both told the new size, the renderer first, as in the other
    // resizing tests here.
    engine.GetRenderer()->Resize(1280, 720);
    engine.OnScreenResized(1280, 720);
    // Long enough for the table, which moves its piles a second after the orientation changes.
    harness->StepSeconds(2.5);
    WaitSettled();
    EXPECT_FALSE(DeviceOrientationHandler::existing()->isVertical);
    const bool left = Settings().isHandSet;
    const Vector2 place = (left ? hand.landscapeLeft : hand.landscapeRight)->Position();
    EXPECT_NEAR(hand.target->Position().x, place.x, 0.5f);
    EXPECT_NEAR(hand.target->Position().y, place.y, 0.5f);
    // Compares the cards with the list taken before the resize, while Differences() then compares
    // the view with the game's logic.
    EXPECT_EQ(ViewCards(), before);
    EXPECT_TRUE(Differences().empty());
    EXPECT_EQ(Manager().scoreKeeper->moves, moves);
    EXPECT_EQ(platform::Screen::Width(), 1280) << "no snapping back to a portrait window";
}

}  // namespace

namespace {

// Every active HUD button and every pile, by name, where it lies on screen.
std::map<std::string, Rect> LaidOutParts(SolitaireStageViewHelperClass& view) {
    // The name is the key, so two parts with the same name would leave just the last one. The
    // stock and the waste get fixed names of their own.
    std::map<std::string, Rect> out;
    for (const Named& n : HudButtons()) {
        out[n.name] = n.rect;
    }
    for (CardItem* root : view.GetFoundationStacks()) {
        out[root->Owner().Name()] = WorldRect(root->rect());
    }
    for (CardItem* root : view.GetTableuStacks()) {
        out[root->Owner().Name()] = WorldRect(root->rect());
    }
    out["stock"] = WorldRect(view.stockStack->rect());
    out["waste"] = WorldRect(view.containerStack->rect());
    return out;
}

// The list of sizes must not be empty: its last entry is the size at which the fresh start is
// made.
struct HistoryCase {
    std::string name;
    OrientationType orientation;
    std::vector<Vector2> sizes;  // the window's sizes after the first, 720 x 1280
};

class WindowHistoryTest : public StageTest, public testing::WithParamInterface<HistoryCase> {};

// A desktop window resized through other shapes lays the table out as a fresh start at its last size does.
// Under "Portrait" a landscape window had the canvas follow its height and a taller window after it kept
// that: a 400 x 1800 window showed only the middle columns and three of the seven buttons.
TEST_P(WindowHistoryTest, TheLastSizeLaysOutAsAFreshStartAtIt) {
    const HistoryCase& c = GetParam();
    render = true;
    configure = [&](GameSettings& s) { s.orientationType = c.orientation; };
    // The reference comes first: a run that starts at the last size and knows no other.
    width = static_cast<int>(c.sizes.back().x);
    height = static_cast<int>(c.sizes.back().y);
    StartApp();
    harness->StepSeconds(2.5);
    WaitSettled();
    const std::map<std::string, Rect> fresh = LaidOutParts(View());
    // Guards the comparison below, which could not fail for parts that neither run had found.
    ASSERT_GE(fresh.size(), 20u);
    // The map holds plain rectangles and no nodes, so it stays valid after the app is gone.
    StopApp();
    width = 720;
    height = 1280;
    StartApp();
    platform::Engine& engine = harness->GetEngine();
    for (const Vector2 size : c.sizes) {
        engine.GetRenderer()->Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        engine.OnScreenResized(static_cast<int>(size.x), static_cast<int>(size.y));
        // Each size gets the full time to lay itself out, so what it leaves behind is in place
        // when the next size arrives.
        harness->StepSeconds(2.5);
    }
    WaitSettled();
    const std::map<std::string, Rect> after = LaidOutParts(View());
    // Equal counts, together with finding each fresh name below, mean that both runs show the same
    // parts and none has been added.
    EXPECT_EQ(after.size(), fresh.size());
    for (const auto& [name, r] : fresh) {
        const auto found = after.find(name);
        ASSERT_NE(found, after.end()) << name;
        const Rect& a = found->second;
        // Position and size may each be off by less than 2 pixels, which leaves room for rounding
        // but not for a shifted column.
        EXPECT_TRUE(std::abs(a.x - r.x) < 2 && std::abs(a.y - r.y) < 2 && std::abs(a.width - r.width) < 2 &&
                    std::abs(a.height - r.height) < 2)
            << name << ": fresh " << Describe(r) << ", after the history " << Describe(a);
    }
}

// Crosses 3 choices with 4 histories into 12 cases. The name joins both parts, as in
// "PortraitTabletTurned", with letters and digits only, as GoogleTest asks of a test name.
std::vector<HistoryCase> Histories() {
    const std::pair<const char*, std::vector<Vector2>> histories[] = {
        {"LandscapeThenTall", {{1280, 720}, {400, 1800}}},
        {"TallThenLandscape", {{400, 1800}, {1280, 720}}},
        {"WidePhoneTurned", {{2400, 1080}, {1080, 2400}}},
        {"TabletTurned", {{2048, 1536}, {1536, 2048}}},
    };
    const std::pair<const char*, OrientationType> choices[] = {{"Portrait", OrientationType::Portrait},
                                                               {"Auto", OrientationType::Auto},
                                                               {"Landscape", OrientationType::LandSpace}};
    std::vector<HistoryCase> cases;
    for (const auto& [choice, orientation] : choices) {
        for (const auto& [history, sizes] : histories) {
            cases.push_back({std::string(choice) + history, orientation, sizes});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryChoice, WindowHistoryTest, testing::ValuesIn(Histories()),
                         [](const testing::TestParamInfo<HistoryCase>& info) { return info.param.name; });

}  // namespace

namespace {

// A table can reach an orientation by starting in it or by turning to it later; the two sizes tell
// these ways apart.
struct CardScaleCase {
    std::string name;
    OrientationType orientation;
    Vector2 start;
    Vector2 turnedTo;  // a window size taken after the start; (0, 0) for none
};

class CardScaleTest : public StageTest, public testing::WithParamInterface<CardScaleCase> {};

// Every card is as large as its piles, however the table came to its orientation, and after a new deal too.
// A table started in landscape drew each card at the piles' scale twice over: 10 % smaller than its pile.
TEST_P(CardScaleTest, EveryCardIsAsLargeAsItsPiles) {
    const CardScaleCase& c = GetParam();
    render = true;
    configure = [&](GameSettings& s) { s.orientationType = c.orientation; };
    width = static_cast<int>(c.start.x);
    height = static_cast<int>(c.start.y);
    StartApp();
    platform::Engine& engine = harness->GetEngine();
    // Only the width is tested, since (0, 0) stands for a window that is never turned.
    if (c.turnedTo.x > 0) {
        engine.GetRenderer()->Resize(static_cast<int>(c.turnedTo.x), static_cast<int>(c.turnedTo.y));
        engine.OnScreenResized(static_cast<int>(c.turnedTo.x), static_cast<int>(c.turnedTo.y));
    }
    harness->StepSeconds(2.5);
    WaitSettled();
    // Fetches the view and the pile's scale on each call, so the second deal is measured against
    // the table as it is then.
    auto expectPileSize = [&](const char* when) {
        SolitaireStageViewHelperClass& view = View();
        // The scale is taken through all parents, which shows a factor applied twice: with piles
        // at 0.9, a card at 0.81 gives a ratio of 0.9, far outside the 0.005 allowed.
        const float pile = view.GetTableuStacks()[0]->rect().LossyScale().x;
        int cards = 0;
        for (const auto& [id, item] : view.cardsById) {
            // The map also holds the piles' own root items, which would push the count past the 52
            // cards expected.
            if (item->isRoot) {
                continue;
            }
            ++cards;
            EXPECT_NEAR(item->rect().LossyScale().x / pile, 1.0f, 0.005f) << when << ": card " << id;
        }
        EXPECT_EQ(cards, 52) << when;
    };
    expectPileSize("dealt");
    // Deals again in the orientation already reached, since new cards may get their scale by
    // another path than those that were turned with the table.
    Manager().OnNewGame();
    harness->StepSeconds(2.5);
    WaitSettled();
    expectPileSize("dealt again");
}

// The empty braces leave turnedTo at zero. Both kinds of start in landscape are covered, by the
// window's shape and by a held choice, and turning is tried in both directions.
INSTANTIATE_TEST_SUITE_P(
    EveryWayToAnOrientation, CardScaleTest,
    testing::Values(CardScaleCase{"AutoInLandscape", OrientationType::Auto, {1280, 720}, {}},
                    CardScaleCase{"LandscapeHeldInPortrait", OrientationType::LandSpace, {720, 1280}, {}},
                    CardScaleCase{"AutoTurnedToLandscape", OrientationType::Auto, {720, 1280}, {1280, 720}},
                    CardScaleCase{"AutoTurnedToPortrait", OrientationType::Auto, {2048, 1536}, {1536, 2048}},
                    CardScaleCase{"Portrait", OrientationType::Portrait, {720, 1280}, {}}),
    [](const testing::TestParamInfo<CardScaleCase>& info) { return info.param.name; });

}  // namespace
