#pragma once

#include "platform/Component.h"

namespace platform {
class GameObject;
}

// Shows the calendar's portrait layout when the device is upright, otherwise one of its two landscape
// layouts: the tablet one for screens squarer than 1.51, the ordinary one for longer screens.
class SmartOrientationCalendar : public platform::Component {
public:
    static constexpr float TabletAspectBelow = 1.51f;

    platform::GameObject* portraitLayout = nullptr;
    platform::GameObject* landscapeLayout = nullptr;
    platform::GameObject* landscapeLayoutiPad = nullptr;

    void Start() override;
    void OnDestroy() override;
    void Apply(bool vertical);

private:
    int subscription = 0;
    bool subscribed = false;
};
