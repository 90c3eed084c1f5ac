/*
 * Runs an engine one fixed-length frame at a time and feeds it input through SDL's event queue.
 * Each input helper queues its events and then calls Step, so the action has been through a frame
 * when the call returns. Larger gestures are built from smaller ones: Click is a Press and a
 * Release, and the object variants look up a node's centre first. World positions have their
 * origin at the lower left, so y is flipped on the way to SDL and to the renderer's pixels.
 */
#include "platform/TestHarness.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"
#include "platform/Time.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace platform {

TestHarness::TestHarness() : TestHarness(Options{}) {}

TestHarness::TestHarness(Options options) : options_(options) {
    EngineOptions engineOptions;
    engineOptions.headless = !options_.window;
    engineOptions.renderer = options_.renderer;
    engineOptions.render = options_.render;
    engineOptions.width = options_.width;
    engineOptions.height = options_.height;
    engineOptions.commitPrefs = options_.commitPrefs;
    engine_ = std::make_unique<Engine>(engineOptions);
    Random::InitState(options_.seed);
    // Events left on the queue by an earlier harness in this process must not reach this one.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TestHarness::~TestHarness() {
    // The engine goes first, while the log capture is still alive.
    engine_.reset();
}

void TestHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->Step(options_.frameSeconds);
    }
}

void TestHarness::StepSeconds(double seconds) {
    // The small slack absorbs rounding: 45 frames of 1/45 second may add up to just under 1, which
    // would otherwise cost a 46th frame.
    double until = Time::UnscaledTime() + seconds - 1e-9;
    int guard = 0;
    // The guard ends the loop after a million frames if the clock does not advance, as with a
    // frame length of zero.
    while (Time::UnscaledTime() < until && guard++ < 1000000) {
        Step();
    }
}

bool TestHarness::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) {
            return true;
        }
        Step();
    }
    // Checks the result of the last step too. With maxFrames at 0 the predicate is tested once and
    // no frame runs.
    return predicate();
}

void TestHarness::PushMouse(int type, Vector2 position) {
    // SDL counts y downwards from the top: on a screen 1280 high, world y 1000 becomes 280.
    // Positions are rounded to whole pixels.
    Input::PushMouseEvent(static_cast<uint32_t>(type), static_cast<int>(std::lround(position.x)),
                          static_cast<int>(std::lround(static_cast<float>(Screen::Height()) - position.y)));
}

void TestHarness::Press(Vector2 position) {
    // The motion is queued ahead of the button so the pointer has arrived before it goes down;
    // both fall in the same frame.
    PushMouse(SDL_MOUSEMOTION, position);
    PushMouse(SDL_MOUSEBUTTONDOWN, position);
    Step();
}

void TestHarness::MoveTo(Vector2 position) {
    PushMouse(SDL_MOUSEMOTION, position);
    Step();
}

void TestHarness::Release(Vector2 position) {
    PushMouse(SDL_MOUSEBUTTONUP, position);
    Step();
}

void TestHarness::Click(Vector2 position) {
    Press(position);
    Release(position);
}

void TestHarness::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    // At least one step, which also keeps the division below valid. Four steps from x 0 to 100
    // visit 25, 50, 75 and 100, so the last move lands on the target before the release.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    Release(to);
}

GameObject& TestHarness::FindObject(const std::string& nameOrPath) {
    GameObject* found = GameObject::FindGlobal(nameOrPath);
    if (!found) {
        throw std::runtime_error("No active object named " + nameOrPath);
    }
    return *found;
}

Vector2 TestHarness::CenterOf(const GameObject& node) {
    const RectTransform& rt = node.Transform();
    // The rectangle is in the node's local space, hence the conversion to world space.
    return rt.TransformPoint(rt.GetRect().Center());
}

void TestHarness::ClickObject(const std::string& objectName) {
    // The centre is taken once, before the press; a node that moves during the press frame is not
    // followed.
    Click(CenterOf(FindObject(objectName)));
}

void TestHarness::DragObject(const std::string& objectName, Vector2 to, int steps) {
    Drag(CenterOf(FindObject(objectName)), to, steps);
}

void TestHarness::Wheel(Vector2 position, float lines) {
    PushMouse(SDL_MOUSEMOTION, position);
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // The integer field drops fractions, so half a line gives 0 here and 0.5 in preciseY.
    event.wheel.y = static_cast<Sint32>(lines);
    event.wheel.preciseY = lines;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
    Step();
}

void TestHarness::PressKey(int sdlScancode) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(sdlScancode);
    // The key code follows from the scancode through the current keyboard layout, so code reading
    // either field sees the key.
    event.key.keysym.sym = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(sdlScancode));
    event.key.state = SDL_PRESSED;
    SDL_PushEvent(&event);
    Step();
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
    Step();
}

void TestHarness::TypeText(const std::string& utf8) {
    // SDL carries at most 31 bytes per event; split between characters.
    size_t start = 0;
    while (start < utf8.size()) {
        size_t end = std::min(utf8.size(), start + 31);
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to that
        // character's first byte. After 30 ASCII letters, a two-byte character would be split at
        // 31; the cut moves to 30 and the character goes whole into the next event.
        while (end > start && end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
            --end;
        }
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, utf8.data() + start, end - start);
        SDL_PushEvent(&event);
        start = end;
    }
    Step();
}

void TestHarness::PressBack() {
    PressKey(SDL_SCANCODE_AC_BACK);
}

uint32_t TestHarness::PixelAt(Vector2 world) const {
    Renderer* r = engine_->GetRenderer();
    if (!r) {
        throw std::logic_error("This harness draws nothing: make it with render = true");
    }
    int x = static_cast<int>(std::floor(world.x));
    // On a surface 1280 high, world y 0.5 gives 1279.5 and so row 1279, the bottom one.
    int y = static_cast<int>(std::floor(static_cast<float>(r->Height()) - world.y));
    return r->PixelAt(x, y);
}

bool TestHarness::Screenshot(const std::filesystem::path& file) const {
    Renderer* r = engine_->GetRenderer();
    // Without a renderer this returns false, where PixelAt throws.
    return r && r->SavePng(file);
}

}  // namespace platform
