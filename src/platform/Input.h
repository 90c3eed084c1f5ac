#pragma once

#include "platform/Math.h"

#include <cstdint>

namespace platform {

enum class KeyCode {
    None,
    Escape,  // the Escape key and the device back key
    Return,
    Space,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Control,  // either Ctrl key
    Alt,      // either Alt key
    Count
};

// Device orientations in the platform's numbering.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6
};

// Keys and the pointer as of this frame. Mouse and touch are one pointer (button 0); with multi-touch
// off only the first finger counts. Positions are world space (pixels, origin lower left).
class Input {
public:
    static bool GetKey(KeyCode key);
    // True in the frame in which the key went down / up.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition() { return pointerPosition_; }
    static int TouchCount() { return pointerDown_ ? 1 : 0; }
    static bool MultiTouchEnabled() { return multiTouchEnabled_; }
    static void SetMultiTouchEnabled(bool on) { multiTouchEnabled_ = on; }
    // Desktop: the window's shape (Portrait when taller than wide, else LandscapeLeft); tests and
    // devices may set it.
    static DeviceOrientation GetDeviceOrientation();
    static void SetDeviceOrientationOverride(DeviceOrientation orientation);  // Unknown clears it

    // Puts a left-button mouse event (SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN or SDL_MOUSEBUTTONUP) at a
    // window position on SDL's queue, as the system would: what tests and scripts play through.
    static void PushMouseEvent(uint32_t sdlType, int x, int y);

private:
    friend class Engine;
    friend class EventSystem;
    static void BeginFrame();
    static void KeyEvent(KeyCode key, bool down);
    static void Reset();
    static inline bool keys_[static_cast<int>(KeyCode::Count)] = {};
    static inline bool keysDown_[static_cast<int>(KeyCode::Count)] = {};
    static inline bool keysUp_[static_cast<int>(KeyCode::Count)] = {};
    static inline bool pointerDown_ = false;
    static inline bool pointerPressedThisFrame_ = false;
    static inline bool pointerReleasedThisFrame_ = false;
    static inline Vector2 pointerPosition_;
    static inline bool multiTouchEnabled_ = true;
    static inline DeviceOrientation orientationOverride_ = DeviceOrientation::Unknown;
};

}  // namespace platform
