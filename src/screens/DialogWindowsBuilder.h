#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/PointerEvents.h"
#include "screens/ActionItem.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

// One row of the message box: a label and two callbacks run in turn on click.
class DialogButton : public platform::Component, public platform::IPointerClickHandler {
public:
    platform::Text* label = nullptr;
    std::function<void()> first;
    std::function<void()> second;

    void Set(const std::string& text, platform::Color color, std::function<void()> firstValue,
             std::function<void()> secondValue);
    void Click();
    void OnPointerClick(platform::PointerEventData&) override { Click(); }
};

// The message box: a text and up to three rows of buttons.
class DialogWindowsBase : public platform::Component {
public:
    platform::GameObject* container = nullptr;
    platform::Text* message = nullptr;
    std::vector<DialogButton*> dialogButtons;

    // Row i gets item i: white when it has a callback, grey when not; a click runs the item's callback
    // (or hides the box) and then hides the box.
    void show(const std::string& text, const std::vector<ActionItem>& items);
    void hide();
};

// The message box, made from the template "DialogWindow" on first use.
class DialogWindowsBuilder {
public:
    static DialogWindowsBase* Instance();
    // Forgets the box (its scene went away).
    static void Reset();

    static void ShowSimpleMessage(const std::string& text);
    static void ShowSimpleOkMessage(const std::string& text);
    static void ShowOkCancelMessage(const std::string& text, std::function<void()> ok,
                                    std::function<void()> cancel);
    static void ShowLaterMessage(const std::string& text, std::function<void()> ok,
                                 std::function<void()> cancel, std::function<void()> later);
    static void ShowTwoButtonsWindow(const std::string& text, const std::string& firstLabel,
                                     std::function<void()> first, const std::string& secondLabel,
                                     std::function<void()> second);
};
