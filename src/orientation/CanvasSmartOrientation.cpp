/*
 * Keeps a canvas in step with the orientation handler: a change sets the scaler's match value,
 * switches the portrait-only and landscape-only objects, then calls the subclass hook. Start
 * subscribes and OnDestroy unsubscribes.
 */
#include "orientation/CanvasSmartOrientation.h"

#include "orientation/DeviceOrientationHandler.h"
#include "persistence/GameSettings.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

platform::CanvasScaler* CanvasSmartOrientation::Scaler() {
    if (scaler == nullptr) {
        scaler = Owner().GetComponent<platform::CanvasScaler>();
    }
    return scaler;
}

void CanvasSmartOrientation::Start() {
    auto* handler = DeviceOrientationHandler::instance();
    subscription =
        handler->OnVerticalOrientationChanged.AddListener([this](bool v) { ChangeCanvasMatching(v); });
    // The listener hears only later changes, so the orientation already in force is applied here.
    ChangeCanvasMatching(handler->isVertical);
}

void CanvasSmartOrientation::OnDestroy() {
    // The listener captures this and must not outlive it. Using existing() instead of instance()
    // avoids creating a handler during teardown.
    if (!DeviceOrientationHandler::destroyed && DeviceOrientationHandler::existing() != nullptr) {
        DeviceOrientationHandler::existing()->OnVerticalOrientationChanged.RemoveListener(subscription);
    }
}

void CanvasSmartOrientation::ChangeCanvasMatching(bool vertical) {
    float match = 0;
    // Portrait, or useMatchLandSpace in any orientation, leaves the match at 0.
    if (!vertical && !useMatchLandSpace) {
        switch (landscapeMatching) {
            case LandscapeMatching::WIDTH:
                match = 0;
                break;
            case LandscapeMatching::HEIGHT:
                match = 1;
                break;
            case LandscapeMatching::AS_PORTRAIT:
                match = IsVerticalLayout() ? 0.0f : 1.0f;
                break;
        }
    }
    if (Scaler() != nullptr) {
        Scaler()->SetMatchWidthOrHeight(match);
    }
    UpdateObjects(vertical);
    OnDeviceOrientationChanged(vertical);
}

void CanvasSmartOrientation::UpdateObjects(bool vertical) {
    for (platform::GameObject* node : portraitOnlyObjects) {
        node->SetActive(vertical);
    }
    for (platform::GameObject* node : landscapeOnlyObjects) {
        node->SetActive(!vertical);
    }
}

void CanvasSmartOrientation::Refresh() {
    bool vertical = IsVerticalLayout();
    UpdateObjects(vertical);
    OnDeviceOrientationChanged(vertical);
}

// ChangeCanvasMatching calls this last, so the value set here replaces the one chosen from
// landscapeMatching. Refresh reaches the scaler through it too.
void SmartOrientationSimple::OnDeviceOrientationChanged(bool /*vertical*/) {
    if (Scaler() != nullptr) {
        Scaler()->SetMatchWidthOrHeight(IsVerticalLayout() ? 0.0f : 1.0f);
    }
}
