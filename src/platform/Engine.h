#pragma once

#include "platform/EventSystem.h"
#include "platform/Renderer.h"
#include "platform/Routine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;

namespace platform {

class GameObject;
class Renderer;
class Scene;

struct EngineOptions {
    bool headless = true;  // offscreen software renderer; false opens a window
    bool render = true;    // false: no renderer at all (logic-only tests)
    int width = 1080;      // pixels (a window's size in points)
    int height = 1920;
    std::string title = "Solitaire";
    RendererChoice renderer = RendererChoice::Auto;  // a window's; headless is always software
    // Calls PlayerPrefs::CommitFrame at the end of every frame.
    bool commitPrefs = true;
};

// The engine: scenes, the frame and its order, input, routines, tweens and drawing. One at a time.
// One frame (Step):
//   poll SDL events -> keys and the pointer, layouts, pointer events through the event system;
//   fixed steps (Time::FixedDeltaTime) as many as the elapsed time asks for; pending Start calls;
//   Update; routines that are due; LateUpdate; tweens and particles; layouts; draw;
//   end-of-frame routines; destroy what was destroyed; load a requested scene; commit preferences.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine alive now; throws std::logic_error when there is none.
    static Engine& Current();
    static bool Exists();

    // Runs one frame that lasted dt real seconds (the injectable clock: tests pass fixed lengths).
    // The frame's delta is capped at Time::MaximumDeltaTime, or at maxDelta when given (the loop
    // passes a longer cap after it slept on purpose, so timed waits stay on time).
    void Step(double dt, double maxDelta = -1);
    int64_t FramesStepped() const { return framesStepped_; }
    // Frames actually drawn: a frame that changed nothing keeps the last picture.
    int64_t FramesDrawn() const { return framesDrawn_; }

    Renderer* GetRenderer() const { return renderer_.get(); }
    EventSystem& Events() { return events_; }
    RoutineScheduler& Routines() { return routines_; }
    Scene& ActiveScene() { return *scene_; }
    Scene& PersistentScene() { return *persistent_; }
    // Roots of the loaded scenes in draw order: root canvases by sorting order, then scene order.
    std::vector<GameObject*> RootsInDrawOrder() const;

    // Something will change without input: tweens, routines waiting on frames, particles, a
    // component's RequestFrame, or scene changes in the last frame.
    bool IsAnimating() const;
    // Real seconds until a routine's timed wait is due, negative when none.
    double SecondsUntilTimedWork() const;
    // True when the last frame changed nothing that is drawn and nothing asked for frames.
    bool LastFrameWasStill() const { return lastFrameStill_; }
    // Walks of the scene tree for its active components; a frame in an unchanged tree makes none.
    int64_t ComponentWalks() const { return componentWalks_; }

    // Feeds an SDL event to the engine as the next poll would (tests push real SDL events instead).
    void HandleEvent(const SDL_Event& event);
    // While the application is paused (in the background), takes only the events that bring it back
    // or end it, until one does; no frame runs meanwhile.
    void HoldWhilePaused();
    // Called for every SDL event before the engine handles it (the audio and ads layers listen).
    void AddEventListener(std::function<void(const SDL_Event&)> listener);
    // Called at the end of every frame, after preferences are committed.
    void AddFrameEndListener(std::function<void()> listener);

    // Window size changes: the screen, canvases and layouts follow.
    void OnScreenResized(int width, int height);
    // Raised to every component, as the application goes to the background and back.
    void RaisePause(bool paused);
    void RaiseFocus(bool focused);
    void RaiseQuit();

    // Scene management (SceneManager calls these).
    void RequestSceneLoad(const std::string& name);
    void LoadSceneNow(const std::string& name);
    // Destroy requests (GameObject::Destroy calls these).
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    // Awake and OnEnable of a freshly built tree are held back until it is complete.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild(GameObject* root);
    bool Building() const { return buildDepth_ > 0; }
    // Runs Awake/OnEnable for the components of an active subtree that have not had them.
    void Activate(GameObject& node);
    void Deactivate(GameObject& node);

    // Time::RealtimeSinceStartup reads the wall clock from now on (the program's loop; tests keep
    // the stepped clock).
    void UseRealClock();

    // Applies canvases and layout groups when a rectangle, a child list, anything else drawn, a
    // layout component's settings or the screen size changed since they were last applied.
    void ApplyLayouts();
    // Applies them now, changed or not (after changing a layout group's settings alone).
    void ForceLayouts();

private:
    void PollEvents();
    void ForEachComponent(const std::function<void(Component&)>& fn);
    void RunStarts();
    void DestroyPending();
    void ApplyPendingSceneLoad();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    // The components of the active nodes in tree order, walked again only after the tree changed.
    std::shared_ptr<const std::vector<Component*>> SnapshotComponents() const;

    EngineOptions options_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> persistent_;
    EventSystem events_;
    RoutineScheduler routines_;
    std::vector<std::function<void(const SDL_Event&)>> eventListeners_;
    std::vector<std::function<void()>> frameEndListeners_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> destroyComponentQueue_;
    std::string pendingScene_;
    int buildDepth_ = 0;
    int64_t framesStepped_ = 0;
    bool lastFrameStill_ = false;
    uint32_t sdlSubsystems_ = 0;
    bool inFrame_ = false;
    bool inputThisFrame_ = false;
    int64_t trackedFinger_ = -1;
    // The pause came from the window being hidden or minimised (not from the system's background).
    bool windowPaused_ = false;
    uint64_t lastDrawnChangeCount_ = 0;
    int64_t framesDrawn_ = 0;
    bool layoutsApplied_ = false;
    uint64_t layoutChangeCount_ = 0;
    uint64_t layoutSettings_ = 0;
    int layoutWidth_ = 0;
    int layoutHeight_ = 0;
    mutable std::shared_ptr<const std::vector<Component*>> components_;
    mutable uint64_t componentsChangeCount_ = 0;
    mutable int64_t componentWalks_ = 0;
};

// The program's loop: runs frames at Application::TargetFrameRate until Application::Quit, and
// sleeps once nothing moved and no input came for a few frames (until input, timed work, or a second).
struct LoopOptions {
    int maxFrames = -1;  // stop after this many frames (-1: until quit)
    std::function<void(int64_t frame)> afterFrame;
};
void RunMainLoop(Engine& engine, const LoopOptions& options);

}  // namespace platform
