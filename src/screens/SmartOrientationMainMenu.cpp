/*
 * Switches the main menu between its two layouts and puts the landscape halves on the sides the
 * player's hand calls for. Start subscribes Apply to orientation changes and runs it once;
 * OnDestroy removes the listener. PlaceSides is reached from both Apply and Update, and
 * placedHand_ lets it skip repeated work.
 */
#include "screens/SmartOrientationMainMenu.h"

#include "orientation/DeviceOrientationHandler.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace {
void SetShown(platform::GameObject* node, bool on) {
    if (node != nullptr && node->ActiveSelf() != on) {
        node->SetActive(on);
    }
}
}  // namespace

void SmartOrientationMainMenu::Start() {
    auto* handler = DeviceOrientationHandler::instance();
    subscription_ = handler->OnVerticalOrientationChanged.AddListener([this](bool v) { Apply(v); });
    subscribed_ = true;
    Apply(handler->isVertical);
}

void SmartOrientationMainMenu::OnDestroy() {
    if (subscribed_ && !DeviceOrientationHandler::destroyed &&
        DeviceOrientationHandler::existing() != nullptr) {
        DeviceOrientationHandler::existing()->OnVerticalOrientationChanged.RemoveListener(subscription_);
    }
}

void SmartOrientationMainMenu::Apply(bool vertical) {
    SetShown(portraitLayout, vertical);
    SetShown(landscapeLayout, !vertical);
    PlaceSides(GameSettings::Instance().isHandSet);
}

// The hand may change on the settings screen opened from the menu.
void SmartOrientationMainMenu::Update() {
    PlaceSides(GameSettings::Instance().isHandSet);
}

void SmartOrientationMainMenu::PlaceSides(bool leftHand) {
    const int hand = leftHand ? 1 : 0;
    // Update calls this every frame, so an unchanged hand returns early; the initial -1 matches
    // neither hand and lets the first call through.
    if (hand == placedHand_) {
        return;
    }
    placedHand_ = hand;
    // With sideOffset 300, a left hand puts the buttons at -300 and the name at 300.
    const float buttons = leftHand ? -sideOffset : sideOffset;
    if (landscapeButtonSide != nullptr) {
        landscapeButtonSide->SetAnchoredPosition({buttons, landscapeButtonSide->AnchoredPosition().y});
    }
    if (landscapeTitleSide != nullptr) {
        landscapeTitleSide->SetAnchoredPosition({-buttons, landscapeTitleSide->AnchoredPosition().y});
    }
}
