/*
 * Decides which orientation the game uses and tells listeners about it. The saved setting either
 * fixes the orientation or lets it follow the device; Update samples it and ApplyOrientation sets
 * the screen, updates isVertical and raises the events. One handler is reached through a static
 * pointer, created on first use and kept across scene loads, while the destroyed flag tells others
 * that it has gone.
 */
#include "orientation/DeviceOrientationHandler.h"

#include <algorithm>

#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

using platform::DeviceOrientation;

bool DeviceOrientationHandler::destroyed = false;
DeviceOrientationHandler* DeviceOrientationHandler::_instance = nullptr;

DeviceOrientationHandler* DeviceOrientationHandler::instance() {
    if (_instance == nullptr) {
        auto* node = platform::GameObject::Create("DeviceOrientationHandler");
        platform::GameObject::DontDestroyOnLoad(node);
        _instance = node->AddComponent<DeviceOrientationHandler>();
    }
    return _instance;
}

DeviceOrientationHandler::~DeviceOrientationHandler() {
    // Only the registered handler clears the pointer, so destroying an older one does not drop its
    // replacement.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void DeviceOrientationHandler::Awake() {
    _instance = this;
    // Switchers that start before this handler read the orientation in force, not a landscape default.
    isVertical = currentOrientation == DeviceOrientation::Portrait ||
                 currentOrientation == DeviceOrientation::PortraitUpsideDown;
}

void DeviceOrientationHandler::Start() {
    destroyed = false;
    ApplyOrientation();
    lastAppliedOrientation = currentOrientation;
}

void DeviceOrientationHandler::OnDestroy() {
    destroyed = true;
    if (_instance == this) {
        _instance = nullptr;
    }
}

DeviceOrientation DeviceOrientationHandler::SampleOrientation() const {
    switch (GameSettings::Instance().orientationType) {
        case OrientationType::Portrait:
            // Must match what ApplyOrientation stores for the same setting; otherwise Update would
            // see a difference at each check and apply again and again.
            return DeviceOrientation::PortraitUpsideDown;
        case OrientationType::LandSpace:
            return DeviceOrientation::LandscapeLeft;
        default:
            return platform::Input::GetDeviceOrientation();
    }
}

void DeviceOrientationHandler::Update() {
    // This is a pause after each apply, not a polling period: once CheckInterval has passed, every
    // frame samples until ApplyOrientation resets the counter.
    if (sinceApply < CheckInterval) {
        sinceApply += platform::Time::DeltaTime();
        return;
    }
    DeviceOrientation sample = SampleOrientation();
    // A sample outside the allowed list, such as a device lying flat when that is not listed, is
    // ignored and the current orientation stays.
    bool allowed = std::find(allowedOrientations.begin(), allowedOrientations.end(), sample) !=
                   allowedOrientations.end();
    if (allowed && sample != currentOrientation) {
        ApplyOrientation();
    }
}

void DeviceOrientationHandler::ApplyOrientation() {
    const OrientationType choice = GameSettings::Instance().orientationType;
    sinceApply = 0;
    platform::ScreenOrientation screen = platform::ScreenOrientation::AutoRotation;
    switch (choice) {
        case OrientationType::Portrait:
            currentOrientation = DeviceOrientation::PortraitUpsideDown;
            screen = platform::ScreenOrientation::Portrait;
            break;
        case OrientationType::LandSpace:
            currentOrientation = DeviceOrientation::LandscapeLeft;
            screen = platform::ScreenOrientation::LandscapeLeft;
            break;
        default: {
            // Auto follows the device (the window's shape on a desktop); a device lying flat keeps the
            // orientation it had.
            DeviceOrientation sample = platform::Input::GetDeviceOrientation();
            if (std::find(allowedOrientations.begin(), allowedOrientations.end(), sample) !=
                allowedOrientations.end()) {
                currentOrientation = sample;
            }
            break;
        }
    }
    platform::Screen::SetOrientation(screen);
    // Only this event depends on a real change; the ones below are raised on every apply, even
    // when the orientation is the same.
    if (currentOrientation != lastAppliedOrientation) {
        lastAppliedOrientation = currentOrientation;
        OnOrientationAdsRefresh.Invoke();
    }
    OnDeviceOrientationChanged.Invoke(currentOrientation);
    // The cast carries the number over unchanged, so listeners depend on both enums numbering
    // their orientations alike.
    OnScreenOrientationChanged.Invoke(static_cast<platform::ScreenOrientation>(currentOrientation));
    // Set before the two vertical events, so their listeners get the same answer from
    // IsVerticalLayout as from their argument. Listeners of the earlier events still read the
    // previous value.
    isVertical = currentOrientation == DeviceOrientation::Portrait ||
                 currentOrientation == DeviceOrientation::PortraitUpsideDown;
    OnVerticalOrientationChanged.Invoke(isVertical);
    OnVerticalOrientationWin.Invoke(isVertical);
}

bool IsVerticalLayout() {
    auto* handler = DeviceOrientationHandler::existing();
    // With no handler the layout counts as portrait, and none is created just to answer.
    return handler == nullptr || handler->isVertical;
}
