/*
 * Keeps the window's geometry in PlayerPrefs between runs, and places the window through Xlib
 * where no window manager is running. Store leaves the size and position keys alone while the
 * window is full screen, so Restore can first apply the last windowed geometry and then turn full
 * screen on. CoverScreenWithoutWindowManager holds the windowed rectangle in a static shared by
 * its calls, so a call with on has to come before the one that puts the window back.
 */
#include "platform/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Renderer.h"

// Last: Xlib's macros (None, Status, Bool) would clash with names above.
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform::window_placement {

void Restore(Engine& engine) {
    Renderer* renderer = engine.GetRenderer();
    SDL_Window* window = renderer != nullptr ? renderer->Window() : nullptr;
    // The width key stands for a stored geometry, as Store writes it together with the height and
    // position.
    if (window == nullptr || !PlayerPrefs::IsOpen() || !PlayerPrefs::HasKey(WidthKey)) {
        return;
    }
    const int w = PlayerPrefs::GetInt(WidthKey);
    const int h = PlayerPrefs::GetInt(HeightKey);
    // Both sides must pass: a stored 1280 x 100 leaves the size as it is, though the position
    // below is still applied.
    if (w >= MinimumSide && h >= MinimumSide) {
        SDL_SetWindowSize(window, w, h);
    }
    if (PlayerPrefs::HasKey(XKey)) {
        SDL_SetWindowPosition(window, PlayerPrefs::GetInt(XKey), PlayerPrefs::GetInt(YKey));
    }
    if (PlayerPrefs::GetInt(FullScreenKey) != 0) {
        Application::SetFullScreen(true);
    }
    // The renderer has to measure the window again before its width and height are handed on.
    renderer->RefreshSize();
    engine.OnScreenResized(renderer->Width(), renderer->Height());
}

namespace {
// A window manager announces itself on the root window (the EWMH check window).
bool HasWindowManager(Display* display) {
    // True means only look the atom up: if no client has ever created it, the result is 0 and
    // there is no property to read.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) {
        return false;
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &data);
    // The call also succeeds when the property is absent or of another type, so type and count
    // decide.
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}
}  // namespace

bool CoverScreenWithoutWindowManager(SDL_Window* window, bool on) {
    SDL_SysWMinfo info;
    // SDL needs the caller's version filled in before SDL_GetWindowWMInfo is called.
    SDL_VERSION(&info.version);
    // The order matters: the x11 part of info may be read only once the subsystem is known to be
    // X11.
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 ||
        HasWindowManager(info.info.x11.display)) {
        return false;
    }
    Display* display = info.info.x11.display;
    const Window xWindow = info.info.x11.window;
    // The windowed place, as the X server has it: SDL's own idea of it lags behind here.
    static SDL_Rect windowed{};
    SDL_Rect place{};
    if (on) {
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &place) != 0) {
            return false;
        }
        XWindowAttributes about{};
        Window child = 0;
        // Measured before the move below, after which the server would report the covering
        // rectangle. The translation gives root coordinates, which the move needs.
        if (XGetWindowAttributes(display, xWindow, &about) != 0 &&
            XTranslateCoordinates(display, xWindow, DefaultRootWindow(display), 0, 0, &windowed.x, &windowed.y,
                                  &child) != 0) {
            windowed.w = about.width;
            windowed.h = about.height;
        }
    } else {
        // Still empty until a call with on has measured the window, so there is no place to go
        // back to.
        if (windowed.w <= 0 || windowed.h <= 0) {
            return false;
        }
        place = windowed;
    }
    // X rejects a width or height of zero, hence the lower bound of 1.
    XMoveResizeWindow(display, xWindow, place.x, place.y, static_cast<unsigned>(std::max(1, place.w)),
                      static_cast<unsigned>(std::max(1, place.h)));
    // Sends the request now instead of leaving it in Xlib's output buffer.
    XFlush(display);
    return true;
}

void Store(Engine& engine) {
    Renderer* renderer = engine.GetRenderer();
    SDL_Window* window = renderer != nullptr ? renderer->Window() : nullptr;
    if (window == nullptr || !PlayerPrefs::IsOpen() || PlayerPrefs::IsReadOnly()) {
        return;
    }
    // This flag includes the SDL_WINDOW_FULLSCREEN bit, so the test catches both kinds of full
    // screen.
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
