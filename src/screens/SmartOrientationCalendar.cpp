/*
 * Keeps the calendar's visible layout in step with the device orientation. Start subscribes to the
 * handler and applies the current orientation at once; each later change arrives through the same
 * Apply, until OnDestroy removes the listener.
 */
#include "screens/SmartOrientationCalendar.h"

#include <algorithm>
#include <string>

#include "orientation/DeviceOrientationHandler.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Screen.h"

namespace {
void SetShown(platform::GameObject* node, bool on) {
    if (node != nullptr && node->ActiveSelf() != on) {
        node->SetActive(on);
    }
}
}  // namespace

void SmartOrientationCalendar::Start() {
    auto* handler = DeviceOrientationHandler::instance();
    subscription = handler->OnVerticalOrientationChanged.AddListener([this](bool v) { Apply(v); });
    subscribed = true;
    Apply(handler->isVertical);
}

void SmartOrientationCalendar::OnDestroy() {
    if (subscribed && !DeviceOrientationHandler::destroyed && DeviceOrientationHandler::existing() != nullptr) {
        DeviceOrientationHandler::existing()->OnVerticalOrientationChanged.RemoveListener(subscription);
    }
}

void SmartOrientationCalendar::Apply(bool vertical) {
    SetShown(portraitLayout, vertical);
    // Both landscape layouts are hidden first, so the one picked at the end is not joined by the
    // other.
    SetShown(landscapeLayout, false);
    SetShown(landscapeLayoutiPad, false);
    if (vertical) {
        return;
    }
    const float w = static_cast<float>(platform::Screen::Width());
    const float h = static_cast<float>(platform::Screen::Height());
    // Long side over short side, whichever way round: 2048 by 1536 gives 1.33 and the tablet
    // layout, 1920 by 1080 gives 1.78 and the ordinary one.
    const float aspect = std::min(w, h) > 0 ? std::max(w, h) / std::min(w, h) : 1.0f;
    platform::Log::Info("Calendar aspect = " + std::to_string(aspect));
    SetShown(aspect < TabletAspectBelow ? landscapeLayoutiPad : landscapeLayout, true);
}
