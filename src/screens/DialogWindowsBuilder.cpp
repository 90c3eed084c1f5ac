/*
 * Keeps one shared message box and reuses it until Reset, after which the next use builds a new
 * one. The Show functions turn a text and callbacks into a list of items, get the box through
 * Instance and pass both to show, which spreads the items over the rows. A click ends up in
 * DialogButton::Click, which runs the two functions show gave that row. A new message replaces the
 * one before it.
 */
#include "screens/DialogWindowsBuilder.h"

#include "orientation/ScreenShapes.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Text.h"

using platform::Color;
using platform::GameObject;

namespace {
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
platform::Ref<DialogWindowsBase>& Box() {
    static platform::Ref<DialogWindowsBase> box;
    return box;
}
}  // namespace

void DialogButton::Set(const std::string& text, Color color, std::function<void()> firstValue,
                       std::function<void()> secondValue) {
    if (label) {
        label->SetText(text);
        label->SetColor(color);
    }
    first = std::move(firstValue);
    second = std::move(secondValue);
}

void DialogButton::Click() {
    // Copies, because a callback may show another message, and Set would then replace this row's
    // functions while one of them runs.
    auto a = first;
    auto b = second;
    if (a) {
        a();
    }
    if (b) {
        b();
    }
}

void DialogWindowsBase::show(const std::string& text, const std::vector<ActionItem>& items) {
    // Clears the earlier message's rows: after three items, a message with two would otherwise
    // leave the third row up.
    hide();
    if (message) {
        message->SetText(text);
    }
    auto hideBox = [this] { hide(); };
    // Stops at the shorter list: four items on three rows lose the fourth.
    for (size_t i = 0; i < items.size() && i < dialogButtons.size(); ++i) {
        const ActionItem& item = items[i];
        DialogButton* row = dialogButtons[i];
        // An item without a callback gets hideBox twice; the second run changes nothing, since
        // hiding only sets objects inactive.
        row->Set(item.GetLabel(), item.HasCallback() ? Color::White() : kGrey,
                 item.HasCallback() ? item.GetCallback() : hideBox, hideBox);
        row->Owner().SetActive(true);
    }
    if (container) {
        container->SetActive(true);
    }
}

void DialogWindowsBase::hide() {
    if (container) {
        container->SetActive(false);
    }
    for (DialogButton* row : dialogButtons) {
        row->Owner().SetActive(false);
    }
}

DialogWindowsBase* DialogWindowsBuilder::Instance() {
    auto& box = Box();
    if (!box) {
        GameObject* root = platform::Resources::Instantiate("DialogWindow");
        GiveMinimumTouchSize(root);
        box = root->GetComponentInChildren<DialogWindowsBase>(true);
    }
    return box.Get();
}

void DialogWindowsBuilder::Reset() {
    Box().Reset();
}

void DialogWindowsBuilder::ShowSimpleMessage(const std::string& text) {
    // An empty list leaves the rows hidden, so the box stays until hide or another message comes.
    Instance()->show(text, {});
}

void DialogWindowsBuilder::ShowSimpleOkMessage(const std::string& text) {
    Instance()->show(text, {ActionItem("OK")});
}

void DialogWindowsBuilder::ShowOkCancelMessage(const std::string& text, std::function<void()> ok,
                                               std::function<void()> cancel) {
    Instance()->show(text, {ActionItem("OK", std::move(ok)), ActionItem("Cancel", std::move(cancel))});
}

void DialogWindowsBuilder::ShowLaterMessage(const std::string& text, std::function<void()> ok,
                                            std::function<void()> cancel, std::function<void()> later) {
    Instance()->show(text, {ActionItem("OK", std::move(ok)), ActionItem("Cancel", std::move(cancel)),
                            ActionItem("Later", std::move(later))});
}

void DialogWindowsBuilder::ShowTwoButtonsWindow(const std::string& text, const std::string& firstLabel,
                                                std::function<void()> first, const std::string& secondLabel,
                                                std::function<void()> second) {
    Instance()->show(text,
                     {ActionItem(firstLabel, std::move(first)), ActionItem(secondLabel, std::move(second))});
}
