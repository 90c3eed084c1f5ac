#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Input.h"
#include "platform/Screen.h"

// Decides the layout's orientation from the player's choice (Auto follows the device), samples the device at most once a second and
// tells the switchers.
class DeviceOrientationHandler : public platform::Component {
public:
    static constexpr float CheckInterval = 1.0f;

    static bool destroyed;

    platform::DeviceOrientation currentOrientation = platform::DeviceOrientation::Portrait;
    platform::DeviceOrientation lastAppliedOrientation = platform::DeviceOrientation::Unknown;
    std::array<platform::DeviceOrientation, 4> allowedOrientations{
        platform::DeviceOrientation::Portrait, platform::DeviceOrientation::PortraitUpsideDown,
        platform::DeviceOrientation::LandscapeLeft, platform::DeviceOrientation::LandscapeRight};
    float sinceApply = 0;
    bool isVertical = false;

    platform::Event<platform::DeviceOrientation> OnDeviceOrientationChanged;
    platform::Event<platform::ScreenOrientation> OnScreenOrientationChanged;
    platform::Event<bool> OnVerticalOrientationChanged;
    platform::Event<bool> OnVerticalOrientationWin;
    // The applied orientation changed: full-screen ads are requested again for it.
    platform::Event<> OnOrientationAdsRefresh;

    // The handler; on first use a kept scene object "DeviceOrientationHandler" is made for it.
    static DeviceOrientationHandler* instance();
    // The handler when one exists; never makes one.
    static DeviceOrientationHandler* existing() { return _instance; }

    ~DeviceOrientationHandler() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    platform::DeviceOrientation SampleOrientation() const;
    void ApplyOrientation();

private:
    static DeviceOrientationHandler* _instance;
};

// Portrait when there is no handler.
bool IsVerticalLayout();
