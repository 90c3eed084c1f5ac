/*
 * Keeps the drawable size, safe area and orientation as static state shared by the whole program.
 * SetSize is private to the engine and renderer, and SafeArea follows the size as long as no
 * override is set.
 */
#include "platform/Screen.h"

#include <SDL.h>

namespace platform {

Rect Screen::SafeArea() {
    // Both sides must be positive, so an override of 0 by 50 still yields the full surface.
    if (safeAreaOverride_.width > 0 && safeAreaOverride_.height > 0) {
        return safeAreaOverride_;
    }
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void Screen::SetSafeAreaOverride(Rect area) {
    safeAreaOverride_ = area;
}

void Screen::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    orientation_ = orientation;
    bool portrait =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    bool landscape =
        orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
    // Each choice permits both ways up: LandscapeLeft also allows LandscapeRight. AutoRotation
    // matches neither group and allows all four.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, portrait ? "Portrait PortraitUpsideDown"
                                       : landscape
                                           ? "LandscapeLeft LandscapeRight"
                                           : "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight");
}

}  // namespace platform
