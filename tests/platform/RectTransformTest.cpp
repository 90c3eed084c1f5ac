/*
 * Checks RectTransform against positions worked out by hand: a rectangle inside its parent, world
 * positions, inherited scale and rotation, and a change of parent. Every test starts from a new
 * harness with a 400 by 800 screen and one parent object, adds children and reads their placement
 * back. Objects without a parent are laid out against the screen.
 */
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/TestHarness.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// Leaves room for float rounding, above all after rotations.
constexpr float kEps = 1e-3f;

void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, kEps);
    EXPECT_NEAR(got.y, want.y, kEps);
}

class RectMath : public ::testing::Test {
protected:
    // Must stay declared before parent: members are initialised in this order, and the harness has
    // to exist when GameObject::Create runs.
    TestHarness h{{.width = 400, .height = 800, .render = false}};
    // A 200 x 100 parent whose pivot sits at (100, 200) in world space.
    GameObject* parent = [] {
        GameObject* p = GameObject::Create("Parent");
        // Anchored to the lower-left corner of the screen, the anchored position is also the world
        // position.
        p->Transform().SetAnchors({0, 0}, {0, 0});
        p->Transform().SetSizeDelta({200, 100});
        p->Transform().SetAnchoredPosition({100, 200});
        return p;
    }();
};
}  // namespace

TEST_F(RectMath, AnchorsPivotAndSizeDeltaPlaceTheRectangleInItsParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect expectedInParent;  // parent space: the parent's rect spans (-100,-50)..(100,50)
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {-20, -10, 40, 20}},
        {"lower-left corner, pivot low left", {0, 0}, {0, 0}, {0, 0}, {5, 6}, {10, 10}, {-95, -44, 10, 10}},
        {"upper-right, pivot high right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 20}, {65, 25, 30, 20}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45, 180, 90}},
        {"stretched width only", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 30}, {-100, 10, 200, 30}},
    };
    // Take the upper-right case: the anchor is the parent corner (100, 50), the offset (-5, -5)
    // puts the pivot at (95, 45), and a high right pivot leaves the whole 30 x 20 size below and
    // left of it, so the rectangle starts at (65, 25). With stretched anchors sizeDelta is added
    // to the parent's size: 200 - 20 = 180 wide.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* child = GameObject::Create("Child", parent);
        RectTransform& rt = child->Transform();
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.anchored);
        rt.SetSizeDelta(c.sizeDelta);
        Rect r = rt.RectInParent();
        EXPECT_NEAR(r.x, c.expectedInParent.x, kEps);
        EXPECT_NEAR(r.y, c.expectedInParent.y, kEps);
        EXPECT_NEAR(r.width, c.expectedInParent.width, kEps);
        EXPECT_NEAR(r.height, c.expectedInParent.height, kEps);
        // Offsets describe the same corners relative to the anchors.
        Vector2 offMin = rt.OffsetMin(), offMax = rt.OffsetMax();
        GameObject* twin = GameObject::Create("Twin", parent);
        // Anchors go in before the offsets, which are measured from them. In the upper-right case
        // the offsets are (-35, -25) and (-5, -5), and they must rebuild the same rectangle
        // without a position or size being set.
        twin->Transform().SetAnchors(c.anchorMin, c.anchorMax);
        twin->Transform().SetPivot(c.pivot);
        twin->Transform().SetOffsetMin(offMin);
        twin->Transform().SetOffsetMax(offMax);
        EXPECT_EQ(twin->Transform().RectInParent(), r);
        GameObject::Destroy(child);
        GameObject::Destroy(twin);
        h.Step();
    }
}

TEST_F(RectMath, ARootIsPlacedInTheScreenAndResizingTheParentMovesAnchoredChildren) {
    ExpectNear(Vector2(parent->Transform().Position()), {100, 200});
    GameObject* corner = GameObject::Create("Corner", parent);
    corner->Transform().SetAnchors({1, 1}, {1, 1});
    // Half the parent's size from its pivot: 100 + 100 and 200 + 50.
    ExpectNear(Vector2(corner->Transform().Position()), {200, 250});
    parent->Transform().SetSizeDelta({300, 100});
    // The parent grows about its centred pivot, so its right edge moves by only half of the added
    // 100.
    ExpectNear(Vector2(corner->Transform().Position()), {250, 250});
    GameObject* full = GameObject::Create("Full");
    full->Transform().SetAnchors({0, 0}, {1, 1});
    full->Transform().SetSizeDelta({0, 0});
    // The rectangle is given relative to its own centred pivot, hence the start at minus half the
    // screen.
    EXPECT_EQ(full->Transform().GetRect(), (Rect{-200, -400, 400, 800}));
}

TEST_F(RectMath, NestedScaleAndRotationCarryToTheWorldAndBack) {
    parent->Transform().SetLocalScale({2, 2, 1});
    parent->Transform().SetLocalEulerZ(90);
    GameObject* child = GameObject::Create("Child", parent);
    child->Transform().SetAnchoredPosition({10, 0});
    child->Transform().SetLocalScale({0.5f, 3, 1});
    // (10, 0) scaled by 2 and turned a quarter counter-clockwise: (0, 20) from the parent's pivot.
    ExpectNear(Vector2(child->Transform().Position()), {100, 220});
    EXPECT_NEAR(child->Transform().EulerZ(), 90, kEps);
    // Scales multiply down the chain: 2 * 0.5 = 1 and 2 * 3 = 6.
    Vector3 lossy = child->Transform().LossyScale();
    EXPECT_NEAR(lossy.x, 1, kEps);
    EXPECT_NEAR(lossy.y, 6, kEps);
    // The way back: (80, 200) lies (-20, 0) from the parent's pivot; undoing the quarter turn
    // gives (0, 20), and dividing by the scale of 2 gives (0, 10).
    child->Transform().SetPosition({80, 200, 0});
    ExpectNear(Vector2(child->Transform().LocalPosition()), {0, 10});
    Vector2 corners[4];
    child->Transform().GetWorldCorners(corners);
    // Corners 0 and 2 are taken as opposite ones, so the point halfway between them is the centre.
    EXPECT_TRUE(child->Transform().ContainsWorldPoint(corners[0] + (corners[2] - corners[0]) * 0.5f));
    EXPECT_FALSE(child->Transform().ContainsWorldPoint(corners[2] + Vector2{1, 1}));
}

TEST_F(RectMath, ReparentingKeepsOrResetsTheWorldPlacement) {
    GameObject* other = GameObject::Create("Other");
    other->Transform().SetAnchors({0, 0}, {0, 0});
    other->Transform().SetAnchoredPosition({300, 600});
    other->Transform().SetLocalScale({0.5f, 0.5f, 1});
    other->Transform().SetLocalEulerZ(30);
    GameObject* card = GameObject::Create("Card", parent);
    card->Transform().SetAnchoredPosition({20, 10});
    Vector3 world = card->Transform().Position();

    // Keeping the world placement means the local values must make up for Other: its scale of 0.5
    // calls for a local scale of 2, and its 30 degrees must be cancelled.
    card->SetParent(other, true);
    ExpectNear(Vector2(card->Transform().Position()), Vector2(world));
    EXPECT_NEAR(card->Transform().EulerZ(), 0, kEps);
    EXPECT_NEAR(card->Transform().LossyScale().x, 1, kEps);
    EXPECT_NEAR(card->Transform().LocalScale().x, 2, kEps);

    card->SetParent(parent, false);
    // The first move left a changed local scale, rotation and position, which this second one
    // keeps, so they are reset before the next check.
    card->Transform().SetLocalScale({1, 1, 1});
    card->Transform().SetLocalEulerZ(0);
    card->Transform().SetAnchoredPosition({20, 10});
    card->SetParent(other, false);  // local placement kept: now relative to Other
    ExpectNear(Vector2(card->Transform().LocalPosition()), {20, 10});
    // The card has no turn of its own, so the 30 degrees come from Other alone.
    EXPECT_NEAR(card->Transform().EulerZ(), 30, kEps);

    card->SetParent(nullptr, true);
    EXPECT_EQ(card->Parent(), nullptr);
    // With no parent left to supply it, the turn must now be the card's own.
    EXPECT_NEAR(card->Transform().EulerZ(), 30, kEps);
}
