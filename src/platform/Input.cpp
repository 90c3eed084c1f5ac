/*
 * Holds the static key and pointer state that the query methods read, and can queue synthetic
 * mouse events. KeyEvent turns raw key reports into a held flag and one-frame down and up flags.
 * BeginFrame clears the one-frame flags but not the held ones, so it has to run before a frame's
 * events are recorded. PushMouseEvent changes none of this state itself; its events go through
 * SDL's queue.
 */
#include "platform/Input.h"

#include "platform/Screen.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace platform {

bool Input::GetKey(KeyCode key) {
    return keys_[static_cast<int>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return keysDown_[static_cast<int>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return keysUp_[static_cast<int>(key)];
}
bool Input::GetMouseButton(int button) {
    return button == 0 && pointerDown_;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && pointerPressedThisFrame_;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && pointerReleasedThisFrame_;
}

DeviceOrientation Input::GetDeviceOrientation() {
    if (orientationOverride_ != DeviceOrientation::Unknown) {
        return orientationOverride_;
    }
    // A square window counts as portrait.
    return Screen::Height() >= Screen::Width() ? DeviceOrientation::Portrait
                                               : DeviceOrientation::LandscapeLeft;
}

void Input::SetDeviceOrientationOverride(DeviceOrientation orientation) {
    orientationOverride_ = orientation;
}

void Input::BeginFrame() {
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) {
        keysDown_[i] = keysUp_[i] = false;
    }
    pointerPressedThisFrame_ = pointerReleasedThisFrame_ = false;
}

void Input::KeyEvent(KeyCode key, bool down) {
    int i = static_cast<int>(key);
    // Compared with the held state, so a repeated down report for a held key raises no second
    // press. A press and release within one frame leave both flags set and the key not held.
    if (down && !keys_[i]) {
        keysDown_[i] = true;
    } else if (!down && keys_[i]) {
        keysUp_[i] = true;
    }
    keys_[i] = down;
}

void Input::Reset() {
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) {
        keys_[i] = keysDown_[i] = keysUp_[i] = false;
    }
    pointerDown_ = pointerPressedThisFrame_ = pointerReleasedThisFrame_ = false;
    pointerPosition_ = {};
    multiTouchEnabled_ = true;
    orientationOverride_ = DeviceOrientation::Unknown;
}

void Input::PushMouseEvent(uint32_t sdlType, int x, int y) {
    SDL_Event event{};
    event.type = sdlType;
    if (sdlType == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        // Uses the button state recorded so far; a press still waiting in the queue does not show
        // here.
        event.motion.state = GetMouseButton(0) ? SDL_BUTTON_LMASK : 0;
        event.motion.which = 0;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = sdlType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.which = 0;
    }
    // SDL returns 0 for an event dropped by a filter, so that case does not throw.
    if (SDL_PushEvent(&event) < 0) {
        throw std::runtime_error(std::string("Could not push a pointer event: ") + SDL_GetError());
    }
}

}  // namespace platform
