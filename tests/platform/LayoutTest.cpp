/*
 * Lays out small trees of objects and compares the resulting rectangles with numbers worked out by
 * hand. The fixture builds a 300 x 100 panel; a test adds a layout component and children, then
 * runs frames with h.Step() before it reads the rectangles. These are in the parent's space, with
 * the origin at the panel's centre and y pointing up. The last test counts layout passes instead,
 * to show that unchanged frames cause none.
 */
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "platform/TestHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace platform;

namespace {
class Layouts : public ::testing::Test {
protected:
    TestHarness h{{.width = 1000, .height = 1000, .render = false}};
    // Members are built in declaration order, so the harness is already up when the panel is
    // created.
    GameObject* panel = [] {
        GameObject* p = GameObject::Create("Panel");
        p->Transform().SetSizeDelta({300, 100});
        return p;
    }();
    GameObject* Child(Vector2 size) {
        GameObject* c = GameObject::Create("Child", panel);
        c->Transform().SetSizeDelta(size);
        return c;
    }
    static Rect R(GameObject* node) { return node->Transform().RectInParent(); }
};
}  // namespace

TEST_F(Layouts, ARowPlacesChildrenLeftToRightWithPaddingAndSpacing) {
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    row->padding = {10, 10, 5, 5};
    row->spacing = 20;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleLeft;
    GameObject* a = Child({50, 40});
    GameObject* b = Child({60, 20});
    GameObject* hidden = Child({500, 500});
    hidden->SetActive(false);
    // a starts at -150 + 10 = -140 and b at -140 + 50 + 20 = -70. Centred vertically, a spans
    // -20..20 and b -10..10.
    h.Step();
    // Panel space spans x -150..150, y -50..50.
    EXPECT_EQ(R(a), (Rect{-140, -20, 50, 40}));
    EXPECT_EQ(R(b), (Rect{-70, -10, 60, 20}));
}

TEST_F(Layouts, AColumnThatControlsSizesSharesTheSpaceAndHonoursMinimums) {
    panel->Transform().SetSizeDelta({100, 300});
    auto* column = panel->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childControlHeight = true;
    column->childForceExpandHeight = false;
    column->spacing = 10;
    GameObject* a = Child({0, 0});
    auto* ea = a->AddComponent<LayoutElement>();
    ea->minHeight = 50;
    ea->preferredHeight = 80;
    GameObject* b = Child({0, 0});
    auto* eb = b->AddComponent<LayoutElement>();
    eb->minHeight = 30;
    eb->flexibleHeight = 1;
    h.Step();
    // a gets its preferred 80, b takes the rest: 300 - 80 - 10 = 210; top to bottom.
    EXPECT_EQ(R(a), (Rect{-50, 70, 100, 80}));
    // The top of b is 150 - 80 - 10 = 60, and 210 below that is -150.
    EXPECT_EQ(R(b), (Rect{-50, -150, 100, 210}));
    panel->Transform().SetSizeDelta({100, 60});  // too small: both fall back towards their minimums
    h.Step();
    // Minimums and gap need 50 + 30 + 10 = 90 where 60 is available, so the children overflow the
    // panel instead of shrinking further. The margin allows for rounding.
    EXPECT_GE(R(a).height, 50 - 1e-3);
    EXPECT_GE(R(b).height, 30 - 1e-3);
}

TEST_F(Layouts, AGridFillsRowsFromTheUpperLeft) {
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {0, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(Child({1, 1}));
    }
    h.Step();
    EXPECT_EQ(R(cells[0]), (Rect{-150, 0, 100, 50}));
    EXPECT_EQ(R(cells[2]), (Rect{50, 0, 100, 50}));
    // The fourth child wraps to the first column of the second row: x = -150, y = 0 - 50 = -50.
    EXPECT_EQ(R(cells[3]), (Rect{-150, -50, 100, 50}));
}

TEST_F(Layouts, AnEnvelopeFitterCoversItsParentAtItsAspectRatio) {
    GameObject* art = Child({1, 1});
    auto* fitter = art->AddComponent<AspectRatioFitter>();
    fitter->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
    fitter->aspectRatio = 1;  // square art over a 300 x 100 panel
    h.Step();
    // Covering follows the panel's longer side, so the square is 300 and sticks out above and
    // below. Fitting, tested next, follows the shorter one, 100.
    EXPECT_EQ(R(art), (Rect{-150, -150, 300, 300}));
    fitter->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
    h.Step();
    EXPECT_EQ(R(art), (Rect{-50, -50, 100, 100}));
}

namespace {
// A column that counts how often it is laid out.
class CountingColumn : public VerticalLayoutGroup {
public:
    int applied = 0;
    void Apply() override {
        ++applied;
        VerticalLayoutGroup::Apply();
    }
};
}  // namespace

// A still frame lays nothing out again; a rectangle, a child list or the screen size changing does.
TEST_F(Layouts, LayoutsAreAppliedAgainOnlyWhenSomethingTheyReadChanged) {
    auto* column = panel->AddComponent<CountingColumn>();
    column->childForceExpandHeight = false;
    GameObject* a = Child({50, 40});
    h.Step(2);
    // The baseline is taken after two frames, so the first layout does not count as a repeat.
    int applied = column->applied;
    h.Step(5);
    EXPECT_EQ(column->applied, applied) << "still frames";

    // The changes build on one another, as they act on the same panel in this order. Spacing is
    // set by plain assignment, so the layout has to notice the new value without being told.
    std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a child's size", [&] { a->Transform().SetSizeDelta({50, 60}); }},
        {"a child added", [&] { Child({20, 20}); }},
        {"a child hidden", [&] { a->SetActive(false); }},
        {"the panel's rectangle", [&] { panel->Transform().SetSizeDelta({300, 200}); }},
        {"the column's spacing alone", [&] { column->spacing = 12; }},
        {"the screen size", [&] { h.GetEngine().OnScreenResized(800, 1000); }},
    };
    for (auto& [what, change] : changes) {
        applied = column->applied;
        change();
        h.Step();
        EXPECT_GT(column->applied, applied) << what;
        applied = column->applied;
        h.Step(3);
        EXPECT_EQ(column->applied, applied) << what << ", then still";
    }
}
