#pragma once

#include "platform/Component.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

// Shows the main menu's portrait layout when the device is upright and its landscape layout otherwise.
// The landscape layout stands in two halves, the name and the buttons; the buttons take the half of
// the player's hand, where the thumb rests.
class SmartOrientationMainMenu : public platform::Component {
public:
    platform::GameObject* portraitLayout = nullptr;
    platform::GameObject* landscapeLayout = nullptr;
    // The two halves of the landscape layout and how far each stands from the middle.
    platform::RectTransform* landscapeTitleSide = nullptr;
    platform::RectTransform* landscapeButtonSide = nullptr;
    float sideOffset = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Apply(bool vertical);

private:
    void PlaceSides(bool leftHand);

    int subscription_ = 0;
    bool subscribed_ = false;
    int placedHand_ = -1;  // -1 not placed yet, else 1 left, 0 right
};
