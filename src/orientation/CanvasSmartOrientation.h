#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
class RectTransform;
class CanvasScaler;
}  // namespace platform

enum class LandscapeMatching { WIDTH = 0, HEIGHT = 1, AS_PORTRAIT = 3 };

// Switches a canvas between its portrait and landscape arrangement when the orientation handler says so.
class CanvasSmartOrientation : public platform::Component {
public:
    std::vector<platform::GameObject*> portraitOnlyObjects;
    std::vector<platform::GameObject*> landscapeOnlyObjects;
    bool useMatchLandSpace = false;
    LandscapeMatching landscapeMatching = LandscapeMatching::AS_PORTRAIT;

    void Start() override;
    void OnDestroy() override;

    virtual void ChangeCanvasMatching(bool vertical);
    virtual void UpdateObjects(bool vertical);
    virtual void OnDeviceOrientationChanged(bool vertical) = 0;
    // Applies the current orientation again without touching the screen scaler.
    void Refresh();

protected:
    platform::CanvasScaler* Scaler();

private:
    platform::CanvasScaler* scaler = nullptr;
    int subscription = 0;
};

class SmartOrientationSimple : public CanvasSmartOrientation {
public:
    void OnDeviceOrientationChanged(bool vertical) override;
};

class SmartOrientationHUD : public CanvasSmartOrientation {
public:
    void OnDeviceOrientationChanged(bool vertical) override;
};

// The four places of one table transform.
struct SmartTransformHand {
    platform::RectTransform* target = nullptr;
    platform::RectTransform* portraitLeft = nullptr;
    platform::RectTransform* portraitRight = nullptr;
    platform::RectTransform* landscapeLeft = nullptr;
    platform::RectTransform* landscapeRight = nullptr;
};

class SmartOrientationStage : public CanvasSmartOrientation {
public:
    std::vector<SmartTransformHand> stackTransforms;
    std::vector<SmartTransformHand> foundationTransforms;
    std::vector<SmartTransformHand> tableuSmartHandTransforms;

    // The table's card scaling and spacing after a move; none skips them.
    static inline std::function<void(bool vertical)> scaleCard;
    static inline std::function<void(bool reset)> setDistanceBetweenCard;
    // The banner is shown in portrait and hidden in landscape; none when there is no ads controller.
    static inline std::function<void(bool visible)> visibleBanner;

    void OnDeviceOrientationChanged(bool vertical) override;
    void ToggleBottomPanel();

private:
    platform::Routine PlaceLater(SmartTransformHand hand, bool vertical);
};
