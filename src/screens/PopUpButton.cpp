/*
 * Fills and drives a menu with a fixed set of rows that are reused: opening it hides everything,
 * then loads one item into each row from the first on and turns those rows on. A click runs the
 * action stored in the row. From Start to OnDestroy the menu also listens for orientation changes
 * and adapts its layout to them.
 */
#include "screens/PopUpButton.h"

#include <stdexcept>

#include "orientation/DeviceOrientationHandler.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

void PopUpButton::SetUp(const std::string& text, bool selected, std::function<void()> action) {
    callback = std::move(action);
    if (label != nullptr) {
        label->SetText(text);
        label->SetColor(selected ? colorSelected : platform::Color{0.5f, 0.5f, 0.5f, 1});
    }
}

void PopUpButton::SetActive(bool active) {
    Owner().SetActive(active);
}

void PopUpButton::OnPointerClick(platform::PointerEventData& /*data*/) {
    // The callback may hide this row: keep it alive through the call.
    auto action = callback;
    if (action) {
        action();
    }
}

void PopUpWindow::show(const ActionItem& item) {
    show(std::vector<ActionItem>{item});
}

void PopUpWindow::show(const std::vector<ActionItem>& items) {
    // Clears the rows of the last opening first: with three rows and two items, the third row
    // stays hidden. A list that is too long throws after this, so the menu is left closed.
    hide();
    if (items.size() > popUpButtons.size()) {
        throw std::logic_error("More menu items than menu rows");
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ActionItem& item = items[i];
        // An item without a callback still gets an action, closing the menu, and its label goes
        // grey.
        std::function<void()> action = item.HasCallback() ? item.GetCallback() : [this] { hide(); };
        popUpButtons[i]->SetUp(item.GetLabel(), item.HasCallback(), std::move(action));
        popUpButtons[i]->SetActive(true);
    }
    Owner().SetActive(true);
}

void PopUpWindow::hide() {
    Owner().SetActive(false);
    for (PopUpButton* row : popUpButtons) {
        row->SetActive(false);
    }
}

// The first row must be active too, so a menu shown with an empty list counts as closed.
bool PopUpWindow::isOpened() const {
    return !popUpButtons.empty() && popUpButtons.front()->Owner().ActiveSelf() && Owner().ActiveSelf();
}

void PopUpWindow::Start() {
    auto* handler = DeviceOrientationHandler::instance();
    subscription =
        handler->OnVerticalOrientationChanged.AddListener([this](bool v) { OnVerticalChanged(v); });
    // The listener hears only later changes, so the present orientation is applied here once.
    OnVerticalChanged(handler->isVertical);
}

void PopUpWindow::OnDestroy() {
    if (!DeviceOrientationHandler::destroyed && DeviceOrientationHandler::existing() != nullptr) {
        DeviceOrientationHandler::existing()->OnVerticalOrientationChanged.RemoveListener(subscription);
    }
}

void PopUpWindow::OnVerticalChanged(bool vertical) {
    if (rows != nullptr) {
        rows->SetAnchoredPosition({rows->AnchoredPosition().x, vertical ? 0.0f : -landscapeRowsDrop});
    }
    if (height == nullptr) {
        return;
    }
    if (auto* element = height->GetComponent<platform::LayoutElement>()) {
        element->minHeight = static_cast<float>(vertical ? portraitYoffset : lanscapeYoffset);
    }
}
