#include "platform/Screen.h"

#include "platform/Engine.h"
#include "platform/Renderer.h"

#include <SDL.h>

namespace platform {

Rect Screen::SafeArea() {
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
    SDL_SetHint(SDL_HINT_ORIENTATIONS, portrait ? "Portrait PortraitUpsideDown"
                                       : landscape
                                           ? "LandscapeLeft LandscapeRight"
                                           : "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight");
    if (!Engine::Exists() || !Engine::Current().GetRenderer()) {
        return;
    }
    Renderer& renderer = *Engine::Current().GetRenderer();
    if (SDL_Window* window = renderer.Window()) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if ((portrait && w > h) || (landscape && h > w)) {
            SDL_SetWindowSize(window, h, w);
            renderer.RefreshSize();
            Engine::Current().OnScreenResized(renderer.Width(), renderer.Height());
        }
    }
}

}  // namespace platform
