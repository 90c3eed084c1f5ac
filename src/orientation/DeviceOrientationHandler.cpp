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
            return DeviceOrientation::PortraitUpsideDown;
        case OrientationType::LandSpace:
            return DeviceOrientation::LandscapeLeft;
        default:
            return platform::Input::GetDeviceOrientation();
    }
}

void DeviceOrientationHandler::Update() {
    if (sinceApply < CheckInterval) {
        sinceApply += platform::Time::DeltaTime();
        return;
    }
    DeviceOrientation sample = SampleOrientation();
    bool allowed = std::find(allowedOrientations.begin(), allowedOrientations.end(), sample) !=
                   allowedOrientations.end();
    if (allowed && sample != currentOrientation) {
        ApplyOrientation();
    }
}

void DeviceOrientationHandler::ApplyOrientation() {
    GameSettings& s = GameSettings::Instance();
    s.orientationType = OrientationType::Portrait;
    sinceApply = 0;
    int setting = static_cast<int>(s.orientationType);
    currentOrientation = static_cast<DeviceOrientation>(setting + 1);
    platform::Screen::SetOrientation(s.orientationType == OrientationType::LandSpace
                                         ? platform::ScreenOrientation::LandscapeLeft
                                         : platform::ScreenOrientation::Portrait);
    if (currentOrientation != lastAppliedOrientation) {
        lastAppliedOrientation = currentOrientation;
        OnOrientationAdsRefresh.Invoke();
    }
    OnDeviceOrientationChanged.Invoke(currentOrientation);
    OnScreenOrientationChanged.Invoke(static_cast<platform::ScreenOrientation>(currentOrientation));
    isVertical = currentOrientation == DeviceOrientation::Portrait ||
                 currentOrientation == DeviceOrientation::PortraitUpsideDown;
    OnVerticalOrientationChanged.Invoke(isVertical);
    OnVerticalOrientationWin.Invoke(isVertical);
}

bool IsVerticalLayout() {
    auto* handler = DeviceOrientationHandler::existing();
    return handler == nullptr || handler->isVertical;
}
