#pragma once

#include <array>
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "table/DancePathSet.h"

namespace platform {
class RectTransform;
}
namespace Dance {
class DanceManager;
}

// Picks the next figure from the settings' counter and starts the dance on it.
class DanceIniter : public platform::Component {
public:
    Dance::DanceManager* manager = nullptr;  // set in the scene
    DancePathSet pathSet;

    // Builds the figure of the settings' counter and moves the counter on (wrapping at the total, and
    // stored); a usable figure is laid out on the four foundation nodes and run. False when no dance
    // started.
    bool Show(const std::array<platform::RectTransform*, 4>& foundations, platform::Vector2 cardScale,
              std::function<void()> onFinished);
    // The cards scatter now.
    void Hide();
};
