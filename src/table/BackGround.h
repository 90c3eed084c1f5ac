#pragma once

#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform
class DeviceOrientationHandler;
class IViewEvents;

// The table's background picture for the chosen background and orientation, and the special overlay
// whose opacity follows the stage manager's `spImageAlpha`.
class BackGround : public platform::Component {
public:
    platform::GameObject* titleInBackGround = nullptr;
    platform::Image* spImage = nullptr;
    bool useUpdate = true;

    // The stage manager, whose overlay alpha the picture follows; none keeps it clear.
    IViewEvents* game = nullptr;
    // Portrait when there is no orientation handler.
    DeviceOrientationHandler* orientation = nullptr;

    int ShownIndex() const { return shownIndex_; }
    float AppliedAlpha() const { return appliedAlpha_; }

    void Start() override;
    void Update() override;

private:
    void ApplyBackground(int index, bool vertical);
    void ApplyOverlay(int index);
    void ApplyOverlayAlpha();
    platform::Image* image_ = nullptr;
    int shownIndex_ = -1;
    bool appliedVertical_ = true;
    int overlayIndex_ = -1;
    float appliedAlpha_ = -1;
};
