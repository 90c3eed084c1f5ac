/*
 * Gives the windows one shared bridge, and answers orientation and sound requests through its
 * entries when they are set.
 */
#include "screens/ScreensBridge.h"

#include "platform/Input.h"

ScreensBridge& Screens() {
    static ScreensBridge bridge;
    return bridge;
}

bool ScreensIsVertical() {
    if (Screens().isVertical) {
        return Screens().isVertical();
    }
    // Anything but the two landscape values counts as upright.
    auto o = platform::Input::GetDeviceOrientation();
    return o != platform::DeviceOrientation::LandscapeLeft &&
           o != platform::DeviceOrientation::LandscapeRight;
}

void ScreensPlaySound(const std::string& name) {
    if (Screens().playSound) {
        Screens().playSound(name);
    }
}
