#pragma once

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// Drives the engine headless for tests: a fixed frame length, real SDL events for the pointer
// (pushed on SDL's queue and read by the engine's poll like a player's), log capture and screenshots.
//   TestHarness h({.width = 720, .height = 1280});
//   SceneManager::LoadSceneImmediately("Stage");   // or build nodes by hand
//   h.Step(10);
//   h.ClickObject("Card id: 12");
class TestHarness {
public:
    struct Options {
        int width = 720;
        int height = 1280;
        double frameSeconds = 1.0 / 45.0;
        bool render = true;       // false: no renderer (faster, no screenshots)
        bool commitPrefs = true;  // PlayerPrefs::CommitFrame at the end of each frame
        uint32_t seed = 1;        // Random::InitState
        // A window (of the offscreen video driver in tests) drawn with that renderer, instead of
        // the offscreen surface.
        bool window = false;
        RendererChoice renderer = RendererChoice::Software;
    };
    TestHarness();
    explicit TestHarness(Options options);
    ~TestHarness();
    TestHarness(const TestHarness&) = delete;
    TestHarness& operator=(const TestHarness&) = delete;

    Engine& GetEngine() { return *engine_; }
    double FrameSeconds() const { return options_.frameSeconds; }
    void SetFrameSeconds(double seconds) { options_.frameSeconds = seconds; }

    // Steps frames of the fixed length.
    void Step(int frames = 1);
    // Steps until that much unscaled time has passed.
    void StepSeconds(double seconds);
    // Steps until the predicate holds; false when it did not within maxFrames.
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 1000);

    // Pointer actions at world positions (pixels, origin lower left); each is delivered by the next
    // frame's event poll, and these calls step that frame.
    void Press(Vector2 position);
    void MoveTo(Vector2 position);
    void Release(Vector2 position);
    void Click(Vector2 position);
    // Press at from, move in `steps` frames to to, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 8);
    // The same on the centre of a named node (found by name or path; throws when missing).
    void ClickObject(const std::string& objectName);
    void DragObject(const std::string& objectName, Vector2 to, int steps = 8);
    // A mouse wheel movement over a position, in lines (positive y: away from the user).
    void Wheel(Vector2 position, float lines);
    void PressKey(int sdlScancode);  // down in one frame, up in the next
    void PressBack();
    // Types text as the system's text entry delivers it, in one frame.
    void TypeText(const std::string& utf8);

    // The centre of a node's rectangle in world space.
    static Vector2 CenterOf(const GameObject& node);
    static GameObject& FindObject(const std::string& nameOrPath);

    const Log::Capture& Logs() const { return logs_; }
    std::vector<std::string> LogLines() const { return logs_.Lines(); }

    // Pixel 0xAARRGGBB at a world position of the last drawn frame.
    uint32_t PixelAt(Vector2 worldPosition) const;
    bool Screenshot(const std::filesystem::path& file) const;

private:
    void PushMouse(int type, Vector2 position);
    Options options_;
    Log::Capture logs_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace platform
