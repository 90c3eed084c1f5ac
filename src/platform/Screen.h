#pragma once

#include "platform/Math.h"

namespace platform {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

// The drawable surface in pixels. On the desktop the safe area is the whole screen unless set.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static Vector2 Size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    static float Dpi() { return dpi_; }
    static Rect SafeArea();
    static void SetSafeAreaOverride(Rect area);  // a zero-sized rectangle clears it
    static ScreenOrientation Orientation() { return orientation_; }
    // A phone turns its screen to it; a desktop window keeps the shape the player gave it.
    static void SetOrientation(ScreenOrientation orientation);

private:
    friend class Engine;
    friend class Renderer;
    static void SetSize(int width, int height);
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline float dpi_ = 160;
    static inline Rect safeAreaOverride_;
    static inline ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

}  // namespace platform
