#include "platform/WindowPlacement.h"

#include <SDL.h>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Renderer.h"

namespace platform::window_placement {

void Restore(Engine& engine) {
    Renderer* renderer = engine.GetRenderer();
    SDL_Window* window = renderer != nullptr ? renderer->Window() : nullptr;
    if (window == nullptr || !PlayerPrefs::IsOpen() || !PlayerPrefs::HasKey(WidthKey)) {
        return;
    }
    const int w = PlayerPrefs::GetInt(WidthKey);
    const int h = PlayerPrefs::GetInt(HeightKey);
    if (w >= MinimumSide && h >= MinimumSide) {
        SDL_SetWindowSize(window, w, h);
    }
    if (PlayerPrefs::HasKey(XKey)) {
        SDL_SetWindowPosition(window, PlayerPrefs::GetInt(XKey), PlayerPrefs::GetInt(YKey));
    }
    if (PlayerPrefs::GetInt(FullScreenKey) != 0) {
        Application::SetFullScreen(true);
    }
    renderer->RefreshSize();
    engine.OnScreenResized(renderer->Width(), renderer->Height());
}

void Store(Engine& engine) {
    Renderer* renderer = engine.GetRenderer();
    SDL_Window* window = renderer != nullptr ? renderer->Window() : nullptr;
    if (window == nullptr || !PlayerPrefs::IsOpen() || PlayerPrefs::IsReadOnly()) {
        return;
    }
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    PlayerPrefs::SetInt(FullScreenKey, full ? 1 : 0);
    if (!full) {
        int w = 0, h = 0, x = 0, y = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GetWindowPosition(window, &x, &y);
        PlayerPrefs::SetInt(WidthKey, w);
        PlayerPrefs::SetInt(HeightKey, h);
        PlayerPrefs::SetInt(XKey, x);
        PlayerPrefs::SetInt(YKey, y);
    }
    PlayerPrefs::Save();
}

}  // namespace platform::window_placement
