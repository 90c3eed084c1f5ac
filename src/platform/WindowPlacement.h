#pragma once

struct SDL_Window;

namespace platform {

class Engine;

// The desktop window's size, position and full-screen state, kept in the preference store so the
// next start opens the window where the player left it.
namespace window_placement {
inline constexpr const char* WidthKey = "WindowWidth";
inline constexpr const char* HeightKey = "WindowHeight";
inline constexpr const char* XKey = "WindowX";
inline constexpr const char* YKey = "WindowY";
inline constexpr const char* FullScreenKey = "WindowFullScreen";
// Smaller remembered windows are not restored: they would be of no use.
inline constexpr int MinimumSide = 160;

// Puts the engine's window at its remembered place; nothing without a window or a memory.
void Restore(Engine& engine);
// Remembers the window's place now (a full-screen window keeps the size it had before).
void Store(Engine& engine);
// Full screen is a request to the window manager; on an X display without one (a bare X server)
// nobody answers it and the window keeps its size while the game draws for the whole screen. There
// the window is moved and sized over the screen (on) or back to its windowed place (off) by hand.
// True when it did so.
bool CoverScreenWithoutWindowManager(SDL_Window* window, bool on);
}  // namespace window_placement

}  // namespace platform
