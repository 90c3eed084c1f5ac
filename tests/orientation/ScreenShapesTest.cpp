/*
 * Tries the components that fit a layout to the screen on bare nodes, without starting the app or
 * rendering. LayoutSupportDisplay picks one of four value sets by the screen's aspect and writes
 * it to the layout element or group beside it; AdjustRectTransformForSafeArea turns the safe area
 * and the banner into offsets of its own rectangle. Each case builds a harness with its screen
 * size, creates the nodes, fills the public fields and then steps, since the components do their
 * work during the frames. Expectations therefore come after the step.
 */
#include <gtest/gtest.h>

#include "orientation/AdjustRectTransformForSafeArea.h"
#include "orientation/ScreenShapes.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/TestHarness.h"

namespace {

using platform::GameObject;

// The expected class is the same for both ways up, so the ratio behind it is the long side over
// the short one: 720 x 1280 and 1280 x 720 both give 1.78.
struct Shape {
    const char* name;
    int width;
    int height;
    AspectClass aspect;
};

// Phones of 16:9, 18:9 and 19.5:9, a 3:2 screen and a 4:3 tablet, each both ways up.
const Shape Shapes[] = {
    {"16:9 portrait", 720, 1280, AspectClass::Normal},    {"16:9 landscape", 1280, 720, AspectClass::Normal},
    {"18:9 portrait", 1080, 2160, AspectClass::Equal2},   {"18:9 landscape", 2160, 1080, AspectClass::Equal2},
    {"19.5:9 portrait", 1170, 2532, AspectClass::Large2}, {"19.5:9 landscape", 2532, 1170, AspectClass::Large2},
    {"3:2 landscape", 2160, 1440, AspectClass::Tablet},   {"4:3 portrait", 1536, 2048, AspectClass::Tablet},
    {"4:3 landscape", 2048, 1536, AspectClass::Tablet},
};

TEST(ScreenShapesTest, EachScreenShapeTakesTheValueSetOfItsClass) {
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(shape.name);
        // The screen size is given when the harness is built, so each shape gets a harness of its
        // own, which ends with the loop's pass.
        platform::TestHarness harness({.width = shape.width, .height = shape.height, .render = false});
        GameObject* node = GameObject::Create("Element");
        auto* element = node->AddComponent<platform::LayoutElement>();
        auto* display = node->AddComponent<LayoutSupportDisplay>();
        // The four sets share no value, so a wrong pick shows up in the numbers and not just in
        // Chosen().
        display->layoutNormalRatio = {10, 11, false, false};
        display->layoutEqual2Ratio = {20, 21, false, false};
        display->layoutLarge2Ratio = {30, 31, false, false};
        display->layoutTabletRatio = {40, 41, false, false};
        GameObject* row = GameObject::Create("Row");
        auto* group = row->AddComponent<platform::HorizontalLayoutGroup>();
        auto* groupDisplay = row->AddComponent<LayoutSupportDisplay>();
        // The first display leaves this type at its default and drives a LayoutElement; a group
        // has to be asked for, and then the layoutGroup sets are read instead.
        groupDisplay->layoutSupportType = LayoutSupportType::HorizontalOrVerticalLayoutGroup;
        groupDisplay->layoutGroupNormalRatio = {1, 2, 3, 4, 5, false};
        groupDisplay->layoutGroupEqual2Ratio = {6, 7, 8, 9, 10, false};
        groupDisplay->layoutGroupLarge2Ratio = {11, 12, 13, 14, 15, false};
        groupDisplay->layoutGroupTabletRatio = {16, 17, 18, 19, 20, false};
        harness.Step(2);
        EXPECT_EQ(display->Chosen(), shape.aspect);
        const float expected = shape.aspect == AspectClass::Normal   ? 10
                               : shape.aspect == AspectClass::Equal2 ? 20
                               : shape.aspect == AspectClass::Large2 ? 30
                                                                     : 40;
        EXPECT_EQ(element->minWidth, expected);
        EXPECT_EQ(element->minHeight, expected + 1);
        // The first number of the chosen set; the others follow from it. For Equal2 the set is 6,
        // 7, 8, 9, 10, so left is 6, bottom 9 and spacing 10.
        const float left = shape.aspect == AspectClass::Normal   ? 1
                           : shape.aspect == AspectClass::Equal2 ? 6
                           : shape.aspect == AspectClass::Large2 ? 11
                                                                 : 16;
        EXPECT_EQ(group->padding.left, left);
        EXPECT_EQ(group->padding.bottom, left + 3);
        EXPECT_EQ(group->spacing, left + 4);
    }
}

TEST(ScreenShapesTest, TheClassBoundariesSitAtOneAndAHalfAndTwo) {
    struct Case {
        float ratio;
        AspectClass aspect;
    };
    // Both borders are closed on one side: exactly 1.5 is still Tablet, and exactly 2 is a class
    // of its own between Normal and Large2. A 2160 x 1440 screen sits right on the first border, a
    // 2160 x 1080 one right on the second.
    for (Case c : {Case{1.0f, AspectClass::Tablet}, Case{1.5f, AspectClass::Tablet}, Case{1.51f, AspectClass::Normal},
                   Case{1.99f, AspectClass::Normal}, Case{2.0f, AspectClass::Equal2},
                   Case{2.01f, AspectClass::Large2}}) {
        EXPECT_EQ(ClassifyAspect(c.ratio), c.aspect) << c.ratio;
    }
}

TEST(ScreenShapesTest, ASetLeftAtItsDefaultChangesNothingAndAShareOfTheTargetNeverDividesByZero) {
    platform::TestHarness harness({.width = 720, .height = 1280, .render = false});
    GameObject* target = GameObject::Create("Target");
    target->Transform().SetSizeDelta({300, 200});
    GameObject* kept = GameObject::Create("Kept");
    auto* keptElement = kept->AddComponent<platform::LayoutElement>();
    keptElement->minWidth = 77;
    kept->AddComponent<LayoutSupportDisplay>()->layoutNormalRatio.minWidth = 5;  // but left at default
    GameObject* shared = GameObject::Create("Shared");
    auto* sharedElement = shared->AddComponent<platform::LayoutElement>();
    auto* display = shared->AddComponent<LayoutSupportDisplay>();
    display->rectTarget = &target->Transform();
    // With the last flag set the numbers are divisors of the target's size: 200 / 4 gives a height
    // of 50, while the divisor 0 for the width yields 1 and no division.
    display->layoutNormalRatio = {0, 4, false, true};
    harness.Step(2);
    EXPECT_EQ(keptElement->minWidth, 77);
    // The test never sets this flag; the component turns it on itself for a set that is a share of
    // a target.
    EXPECT_TRUE(display->reapplyEachFrame);
    EXPECT_FLOAT_EQ(sharedElement->minHeight, 50);
    EXPECT_FLOAT_EQ(sharedElement->minWidth, 1);
    target->Transform().SetSizeDelta({300, 400});
    harness.Step(1);
    EXPECT_FLOAT_EQ(sharedElement->minHeight, 100) << "a share follows the target every frame";
}

// A phone whose safe area is 88 pixels shorter than its screen, divisor 2, no adds: 44 units at the top,
// 44 plus the banner at the foot; in landscape the same margins go to the sides.
TEST(ScreenShapesTest, An88PixelUnsafeBorderInsetsTheTopBy44AndTheFootBy44AndTheBanner) {
    struct Case {
        int width;
        int height;
        platform::Rect safe;
    };
    // Both shapes lose 88 pixels along their long side: 1920 - 1832 = 88, split 44 and 44.
    for (Case c : {Case{1080, 1920, {0, 44, 1080, 1832}}, Case{1920, 1080, {44, 0, 1832, 1080}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        platform::TestHarness harness({.width = c.width, .height = c.height, .render = false});
        platform::Screen::SetSafeAreaOverride(c.safe);
        GameObject* node = GameObject::Create("Safe");
        // Anchored to the parent's corners, the offsets are plain insets from its edges: positive
        // in OffsetMin, negative in OffsetMax.
        node->Transform().SetAnchors({0, 0}, {1, 1});
        auto* safe = node->AddComponent<AdjustRectTransformForSafeArea>();
        safe->adjustForBannerAd = true;
        safe->bannerHeightMobile = 100;
        safe->ratio = 2;
        harness.Step(2);
        // Despite its name it holds the length lost along the long side, which is the height in
        // the portrait case. Divided by the ratio of 2 it gives the 44 expected below.
        EXPECT_FLOAT_EQ(safe->widthScreenSafe, 88);
        EXPECT_FLOAT_EQ(safe->bannerHeight, 100);
        const platform::RectTransform& rt = node->Transform();
        if (c.width < c.height) {
            EXPECT_FLOAT_EQ(rt.OffsetMax().y, -44) << "top";
            EXPECT_FLOAT_EQ(rt.OffsetMin().y, 144) << "foot: 44 and the banner";
            EXPECT_FLOAT_EQ(rt.OffsetMax().x, 0);
            EXPECT_FLOAT_EQ(rt.OffsetMin().x, 0);
        } else {
            EXPECT_FLOAT_EQ(rt.OffsetMax().x, -44) << "right";
            EXPECT_FLOAT_EQ(rt.OffsetMin().x, 44) << "left";
            // The foot carries the banner alone here, since the 44 went to the sides.
            EXPECT_FLOAT_EQ(rt.OffsetMin().y, 100) << "the banner";
        }
        safe->adjustForBannerAd = false;
        // Called by hand, measuring first, so that the changed flag takes effect without another
        // frame.
        safe->Measure();
        safe->Apply();
        EXPECT_FLOAT_EQ(safe->bannerHeight, 0);
    }
}

}  // namespace
