#pragma once

#include <functional>

#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

// The table's background picture for the chosen background and orientation, and the special overlay
// whose opacity follows the stage manager's `spImageAlpha`.
class BackGround : public platform::Component {
public:
    platform::GameObject* titleInBackGround = nullptr;
    platform::Image* spImage = nullptr;
    bool useUpdate = true;

    // The stage manager's `spImageAlpha`; none when there is no stage manager.
    static inline std::function<float()> spImageAlphaSource;
    // The orientation handler's `isVertical`; portrait when not set.
    static inline std::function<bool()> isVerticalSource;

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
