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
