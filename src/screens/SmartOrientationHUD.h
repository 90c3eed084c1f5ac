#pragma once

#include "orientation/CanvasSmartOrientation.h"

class HUDController;

// The HUD's switcher: a won game keeps the HUD hidden whatever the orientation.
class SmartOrientationHUD : public CanvasSmartOrientation {
public:
    // The HUD it switches; set by the HUD builder.
    HUDController* hud = nullptr;

    void OnDeviceOrientationChanged(bool vertical) override;
};
