#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/TestHarness.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// A 100 x 100 viewport centred at (200, 200) over a 100 x 300 content hanging from its top edge.
class Scrolling : public ::testing::Test {
protected:
    TestHarness h{{.width = 400, .height = 400}};
    GameObject* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Button* button = nullptr;  // at the top of the content
    int clicks = 0;

    void SetUp() override {
        GameObject* back = GameObject::Create("Back");
        back->Transform().SetAnchors({0, 0}, {1, 1});
        back->Transform().SetSizeDelta({0, 0});
        back->AddComponent<Image>()->SetColor({0, 0, 0, 1});
        viewport = GameObject::Create("Viewport");
        viewport->Transform().SetAnchors({0, 0}, {0, 0});
        viewport->Transform().SetAnchoredPosition({200, 200});
        viewport->AddComponent<Image>()->SetColor({0, 0, 1, 1});
        viewport->AddComponent<RectMask2D>();
        scroll = viewport->AddComponent<ScrollRect>();
        GameObject* c = GameObject::Create("Content", viewport);
        content = &c->Transform();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 300});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        GameObject* b = GameObject::Create("Button", c);
        b->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        b->Transform().SetPivot({0.5f, 1});
        b->Transform().SetSizeDelta({80, 60});
        b->AddComponent<Image>()->SetColor({1, 0, 0, 1});
        button = b->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        h.Step();
    }
};
}  // namespace

TEST_F(Scrolling, DraggingMovesTheContentWithoutClickingAndStopsAtItsEnds) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    h.Click({200, 225});  // on the button, inside the viewport
    EXPECT_EQ(clicks, 1);
    h.Drag({200, 225}, {200, 275}, 5);
    EXPECT_EQ(clicks, 1);  // a drag that starts on the button scrolls instead
    // The content follows from where the drag began: the first 10-pixel step crossed the threshold.
    ASSERT_EQ(h.GetEngine().Events().DragThreshold(), 10);
    EXPECT_NEAR(content->AnchoredPosition().y, 40, 0.01);
    h.Drag({200, 200}, {200, 1000}, 5);
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 0.01);  // the bottom of the content reached
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
    h.Drag({200, 200}, {200, -1000}, 5);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01);
    h.Wheel({200, 200}, -1);  // one line towards the user shows what lies below
    EXPECT_NEAR(content->AnchoredPosition().y, scroll->scrollSensitivity, 0.01);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 100, 0.01);
}

TEST_F(Scrolling, TheMaskClipsDrawingAndHits) {
    scroll->SetVerticalNormalizedPosition(0);  // the button now lies above the viewport, clipped
    h.Step();
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 0.01);
    // The button's rectangle spans y 350..410 in world space: above the viewport (150..250).
    EXPECT_EQ(h.PixelAt({200, 300}), 0xFF000000u);  // not drawn outside the viewport
    h.Click({200, 360});
    EXPECT_EQ(clicks, 0);                           // nor hit there
    EXPECT_EQ(h.PixelAt({200, 200}), 0xFF0000FFu);  // the viewport itself
    scroll->SetVerticalNormalizedPosition(1);
    h.Step();
    EXPECT_EQ(h.PixelAt({200, 240}), 0xFFFF0000u);  // back in view
}
