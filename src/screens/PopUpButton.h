#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/PointerEvents.h"
#include "screens/ActionItem.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace platform

// One row of the game menu: its label, drawn grey when the row has nothing to do.
class PopUpButton : public platform::Component, public platform::IPointerClickHandler {
public:
    platform::Color colorSelected{1, 1, 1, 1};
    platform::Text* label = nullptr;

    void SetUp(const std::string& text, bool selected, std::function<void()> action);
    void SetActive(bool active);
    void OnPointerClick(platform::PointerEventData& data) override;
    const std::function<void()>& Callback() const { return callback; }

private:
    std::function<void()> callback;
};

// The drop-down game menu.
class PopUpWindow : public platform::Component {
public:
    int portraitYoffset = 0;
    int lanscapeYoffset = 0;
    platform::GameObject* hidePanelButton = nullptr;
    platform::GameObject* hidePanelButton2 = nullptr;
    platform::GameObject* height = nullptr;
    std::vector<PopUpButton*> popUpButtons;
    // The node holding the rows, lowered by landscapeRowsDrop in landscape, where the bottom panel is
    // lower and the top panel comes nearer; none keeps the rows where they were built.
    platform::RectTransform* rows = nullptr;
    float landscapeRowsDrop = 0;

    void show(const ActionItem& item);
    // The list must not be longer than the rows.
    void show(const std::vector<ActionItem>& items);
    void hide();
    bool isOpened() const;

    void Start() override;
    void OnDestroy() override;
    void OnVerticalChanged(bool vertical);

private:
    int subscription = 0;
};
