/*
 * Hides the HUD on an orientation change once the game is won.
 */
#include "screens/SmartOrientationHUD.h"

#include "screens/HUDController.h"

void SmartOrientationHUD::OnDeviceOrientationChanged(bool /*vertical*/) {
    if (hud != nullptr && hud->WinGame()) {
        hud->VisibleLayout(false);
    }
}
