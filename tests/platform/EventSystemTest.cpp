/*
 * Checks how pointer and keyboard input reaches components, from hit testing and the climb to an
 * ancestor's handler up to clicks, drags, buttons, toggles and input fields. A test builds boxes
 * on a 400 x 400 screen and feeds presses, drags and keys through the harness. Small handler
 * components write what they receive into one log owned by the fixture, so the order of events
 * across several objects can be compared as a single list.
 */
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/RectTransform.h"
#include "platform/TestHarness.h"
#include "platform/Text.h"

#include <SDL.h>

#include <gtest/gtest.h>

using namespace platform;

namespace {
// Takes every pointer event and writes it down with the object's name.
class Catcher : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler {
public:
    // Belongs to the fixture and must be set before the first event, because the handlers use it
    // directly.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back(Name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(Name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back(Name() + ".click"); }
};

class Dragger : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    // Moves are counted instead of logged, so the expected log does not depend on how many of them
    // a drag produces.
    int drags = 0;
    Vector2 last;
    void OnBeginDrag(PointerEventData&) override { log->push_back(Name() + ".begin"); }
    void OnDrag(PointerEventData& d) override {
        ++drags;
        last = d.position;
    }
    void OnEndDrag(PointerEventData&) override { log->push_back(Name() + ".end"); }
};

class Events : public ::testing::Test {
protected:
    TestHarness h{{.width = 400, .height = 400, .render = false}};
    std::vector<std::string> log;

    // A 100 x 100 box centred at (x, y) in world space.
    GameObject* Box(const std::string& name, float x, float y, GameObject* parent = nullptr) {
        GameObject* node = GameObject::Create(name, parent);
        // A box without a parent is anchored to the corner at the origin, so its anchored position
        // equals its world position. A child keeps its default anchors, and (0, 0) places it over
        // its parent.
        if (!parent) {
            node->Transform().SetAnchors({0, 0}, {0, 0});
        }
        node->Transform().SetAnchoredPosition(parent ? Vector2{x, y} : Vector2{x, y});
        // The image is what makes the box a raycast target; without one a pointer would have
        // nothing to hit.
        node->AddComponent<Image>();
        return node;
    }
    Catcher* Catch(GameObject* node) {
        auto* c = node->AddComponent<Catcher>();
        c->log = &log;
        return c;
    }
};
}  // namespace

TEST_F(Events, TheTopmostRaycastTargetInDrawOrderIsHit) {
    GameObject* back = Box("Back", 200, 200);
    GameObject* front = Box("Front", 230, 200);
    Catch(back);
    Catch(front);
    h.Step();
    // Back covers x from 150 to 250 and Front from 180 to 280, so 240 lies in both and 160 in Back
    // alone.
    h.Click({240, 200});  // both cover it: the later sibling is drawn on top
    h.Click({160, 200});  // only the back one
    EXPECT_EQ(log, (std::vector<std::string>{"Front.down", "Front.up", "Front.click", "Back.down", "Back.up",
                                             "Back.click"}));
    log.clear();
    // Only the sibling order changes, and the click follows without a step between, so hit testing
    // must use the new order at once.
    back->SetAsLastSibling();
    h.Click({240, 200});
    EXPECT_EQ(log.front(), "Back.down");
}

TEST_F(Events, HitsPassThroughNonTargetsAndNonBlockingGroups) {
    struct Case {
        const char* name;
        std::function<void(GameObject* front)> setup;
        std::string expected;
    } cases[] = {
        {"front is a target", [](GameObject*) {}, "Front.down"},
        {"not a raycast target", [](GameObject* f) { f->GetComponent<Image>()->SetRaycastTarget(false); },
         "Back.down"},
        {"group does not block",
         [](GameObject* f) { f->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "Back.down"},
        {"transparent group still blocks", [](GameObject* f) { f->AddComponent<CanvasGroup>()->SetAlpha(0); },
         "Front.down"},
        {"inactive", [](GameObject* f) { f->SetActive(false); }, "Back.down"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        GameObject* back = Box("Back", 200, 200);
        GameObject* front = Box("Front", 200, 200);
        Catch(back);
        Catch(front);
        c.setup(front);
        h.Click({200, 200});
        ASSERT_FALSE(log.empty());
        // The first entry is enough, because the press names whichever box was hit.
        EXPECT_EQ(log.front(), c.expected);
        GameObject::Destroy(back);
        GameObject::Destroy(front);
        // The step clears the destroyed boxes away before the next case puts new ones in the same
        // place.
        h.Step();
    }
}

TEST_F(Events, AnEventGoesToTheNearestAncestorWithAHandler) {
    GameObject* card = Box("Card", 200, 200);
    Catch(card);
    // Face has an image, so it is hit first, but it has no handler, and the event climbs to Card.
    GameObject* face = Box("Face", 0, 0, card);  // a plain picture over the card
    (void)face;
    h.Click({200, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"Card.down", "Card.up", "Card.click"}));
}

TEST_F(Events, AMoveBelowTheThresholdStaysAClickAndBeyondItBecomesADrag) {
    GameObject* card = Box("Card", 200, 200);
    auto* dragger = card->AddComponent<Dragger>();
    dragger->log = &log;
    GameObject* face = Box("Face", 0, 0, card);
    Catch(face);
    int threshold = h.GetEngine().Events().DragThreshold();
    ASSERT_GE(threshold, 5);

    // Ends two short of the threshold: with a threshold of 10 the pointer moves 8, so the press is
    // still a click and the dragger on the parent hears nothing.
    h.Drag({200, 200}, {200.0f + threshold - 2, 200}, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"Face.down", "Face.up", "Face.click"}));
    EXPECT_EQ(dragger->drags, 0);

    log.clear();
    // The press lands on Face, which handles down and up, while the nearest drag handler is its
    // parent Card. The two therefore share one gesture, and the order of their entries shows when
    // Card takes over.
    h.Drag({200, 200}, {300, 250}, 4);
    // The press goes up without a click once the drag handler (the card) takes over.
    EXPECT_EQ(log, (std::vector<std::string>{"Face.down", "Card.begin", "Face.up", "Card.end"}));
    EXPECT_GE(dragger->drags, 3);
    EXPECT_EQ(dragger->last, (Vector2{300, 250}));
}

TEST_F(Events, TheDragThresholdScalesWithTheScreen) {
    EventSystem& events = h.GetEngine().Events();
    events.ScaleDragThresholdToScreen(160, 720);
    EXPECT_EQ(events.DragThreshold(), 10);
    events.ScaleDragThresholdToScreen(480, 1080);
    // The dpi decides when it is known: 480 is three times 160, so the threshold goes from 10 to
    // 30, although the short side only grows from 720 to 1080.
    EXPECT_EQ(events.DragThreshold(), 30);
    events.ScaleDragThresholdToScreen(0, 1440);  // no dpi known: from the short side
    EXPECT_EQ(events.DragThreshold(), 20);
}

TEST_F(Events, ButtonsClickOnlyWhenInteractableAndTintWhilePressed) {
    GameObject* node = Box("Button", 200, 200);
    auto* button = node->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    h.Step();
    h.Press({200, 200});
    EXPECT_TRUE(button->IsPressed());
    // The tint is read straight after the press and again after the release, so the colour must
    // follow the state without waiting for another step.
    EXPECT_EQ(node->GetComponent<Image>()->Tint(), button->pressedColor);
    h.Release({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(node->GetComponent<Image>()->Tint(), button->normalColor);

    button->SetInteractable(false);
    h.Click({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(node->GetComponent<Image>()->Tint(), button->disabledColor);

    button->SetInteractable(true);
    GameObject* panel = GameObject::Create("Panel");
    // The later clicks still aim at (200, 200), so the button has to keep its place in the world
    // when it moves under the panel.
    node->SetParent(panel);
    auto* group = panel->AddComponent<CanvasGroup>();
    // The button's own flag is on again here, so it is the group on its parent that stops the
    // click. Both must allow interaction for onClick to fire.
    group->SetInteractable(false);
    h.Click({200, 200});
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    h.Click({200, 200});
    EXPECT_EQ(clicks, 2);
    // Released away from the button: no click.
    h.Press({200, 200});
    h.Release({390, 390});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Events, ATogglesFlipsAndReportsItsValue) {
    GameObject* node = Box("Toggle", 200, 200);
    GameObject* check = Box("Check", 0, 0, node);
    // The check mark lies over the toggle, and as a non-target it lets the press through to the
    // toggle's own image.
    check->GetComponent<Image>()->SetRaycastTarget(false);
    auto* toggle = node->AddComponent<Toggle>();
    toggle->SetGraphic(check->GetComponent<Image>());
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    EXPECT_FALSE(check->GetComponent<Image>()->Enabled());
    h.Click({200, 200});
    h.Click({200, 200});
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    // Changes the state and the check mark but calls no listener, so values keeps its two entries.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_TRUE(check->GetComponent<Image>()->Enabled());
}

TEST_F(Events, AnObjectDestroyedWhilePressedGetsNothingMore) {
    GameObject* card = Box("Card", 200, 200);
    Catch(card);
    h.Press({200, 200});
    GameObject::Destroy(card);
    h.Step();
    // The pressed object is gone by now, so the release must not reach it: neither an up nor a
    // click joins the log.
    h.Release({200, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"Card.down"}));
}

TEST_F(Events, AnInputFieldEditsAfterAClickAndEndsOnReturnOrAPressElsewhere) {
    GameObject* node = Box("Name", 200, 200);
    GameObject* label = GameObject::Create("Label", node);
    auto* text = label->AddComponent<Text>();
    GameObject* hint = GameObject::Create("Hint", node);
    auto* placeholder = hint->AddComponent<Text>();
    placeholder->SetText("Your name");
    auto* field = node->AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->characterLimit = 6;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    h.TypeText("ignored");  // not editing yet
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(placeholder->Enabled());

    h.Click({200, 200});
    EXPECT_TRUE(field->IsFocused());
    h.TypeText("Zoë");
    // Zoë takes three of the six characters, so only the first three of these seven fit. The rest
    // is cut off; the input is not refused as a whole.
    h.TypeText("-123456");
    EXPECT_EQ(field->GetText(), "Zoë-12");  // six characters, not bytes
    for (int i = 0; i < 4; ++i) {           // the last one takes the two bytes of the ë
        h.PressKey(SDL_SCANCODE_BACKSPACE);
    }
    EXPECT_EQ(field->GetText(), "Zo");
    // While the field is focused its label shows a caret, which is not part of the field's own
    // text. It disappears when editing ends.
    EXPECT_EQ(text->GetText(), "Zo|");
    h.PressKey(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(text->GetText(), "Zo");

    // Focusing again keeps the earlier text and puts the caret at its end, so typing e gives Zoe.
    h.Click({200, 200});
    h.TypeText("e");
    h.Click({20, 20});  // a press elsewhere
    EXPECT_FALSE(field->IsFocused());
    // Each edit is reported once, with the whole text at its end, whether return or a press
    // elsewhere ended it.
    EXPECT_EQ(ended, (std::vector<std::string>{"Zo", "Zoe"}));
    EXPECT_FALSE(placeholder->Enabled());
}
