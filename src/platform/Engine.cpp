/*
 * Starts and stops the engine, steps it frame by frame and paces those frames in RunMainLoop. A
 * step lays out, takes events, runs the component callbacks, routines and tweens, lays out again,
 * draws, and only then destroys queued objects and swaps scenes, so that the tree is not torn down
 * by the engine while it is walked. GameObject::ChangeCount ties the parts together: the component
 * snapshot, the layouts, the drawing and the test for a still frame compare it with a count they
 * stored, so a change to the tree that is not noted there goes unseen. The loop sleeps once frames
 * stay still.
 */
#include "platform/Engine.h"

#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Canvas.h"
#include "platform/DrawableScale.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Tween.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {
// Set while an engine lives. The constructor claims it and has to give it back on each of its
// failures, since the destructor of a half-built object does not run.
Engine* g_current = nullptr;

// The letter, digit and function key ranges are mapped by offset, so KeyCode has to list them in
// SDL's order: SDL_SCANCODE_C is 2 past A and gives KeyCode::A + 2. Zero is mapped apart because
// SDL places it after 9. Left and right Control, and left and right Alt, become one key each.
KeyCode KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::Escape;
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL:
            return KeyCode::Control;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT:
            return KeyCode::Alt;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        default:
            return KeyCode::None;
    }
}

// A root without a Canvas sorts as 0, level with canvases of that order.
int SortingOrderOf(GameObject* root) {
    auto* canvas = root->GetComponent<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

// Goes depth first, a node's components before those of its children. An inactive node cuts off
// its whole subtree, while disabled components are still listed: ForEachComponent and RunStarts
// filter them at the time of the call.
void CollectComponents(GameObject& node, std::vector<Component*>& out) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    for (auto& c : node.Components()) {
        out.push_back(c.get());
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        CollectComponents(*node.Child(i), out);
    }
}
}  // namespace

Engine& Engine::Current() {
    if (!g_current) {
        throw std::logic_error("No engine is running: create a platform::Engine (or a TestHarness) first");
    }
    return *g_current;
}

bool Engine::Exists() {
    return g_current != nullptr;
}

namespace {
// Start-up paints every picture into a large buffer that goes once uploaded. glibc raises its
// threshold for giving such buffers their own pages after the first is freed, and the later ones
// then stay in the heap as free space that is never returned: keep the threshold where it is.
void KeepLargeBuffersOutOfTheHeap() {
#if defined(__GLIBC__)
    // A static local runs this once per process, however many engines are made in turn. Setting
    // the threshold by hand, whatever the value, is what turns off glibc's own adjusting of it.
    static const bool once = [] { return mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1; }();
    (void)once;
#endif
}

// What start-up freed in the heap goes back to the system, once, when the program first rests.
void ReturnFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    KeepLargeBuffersOutOfTheHeap();
    // Checked before g_current is touched, so a refused second engine leaves the running one in
    // place.
    if (g_current) {
        throw std::logic_error("An engine is running already; only one may exist at a time");
    }
    g_current = this;
    // This state is static and outlives an engine: without the resets a new engine would begin
    // with the clock, input, pause flags and tweens of the one before.
    Time::Reset();
    Input::Reset();
    Application::quitRequested_ = false;
    Application::paused_ = false;
    Application::focused_ = true;
    Application::headless_ = options_.headless;
    Application::frameRequested_ = false;
    Tween::KillAll();
    uint32_t wanted = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options_.headless ? 0u : SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(wanted) != 0) {
        g_current = nullptr;
        throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    }
    sdlSubsystems_ = wanted;
    // Touches also arrive as mouse events marked SDL_TOUCH_MOUSEID. HandleEvent skips those and
    // works from the finger events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // SDL starts text input with the video; the input method waits until a text field has focus.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
    Time::realClockStart_ = SDL_GetPerformanceCounter();
    scene_ = std::make_unique<Scene>("");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    int width = options_.width, height = options_.height;
    if (options_.render) {
        try {
            renderer_ = options_.headless ? Renderer::CreateHeadless(width, height)
                                          : Renderer::CreateWindowed(options_.title, width, height,
                                                                     options_.renderer);
        } catch (...) {
            // The destructor will not run after a throw from here, so SDL and g_current are
            // released by hand; otherwise no later engine could start.
            SDL_QuitSubSystem(sdlSubsystems_);
            g_current = nullptr;
            throw;
        }
        // The renderer may have settled on another size than the one asked for, and the screen
        // follows the renderer.
        width = renderer_->Width();
        height = renderer_->Height();
    }
    Screen::SetSize(width, height);
    Screen::dpi_ = 160;
    Screen::safeAreaOverride_ = {};
    if (renderer_ && renderer_->Window()) {
        float ddpi = 0;
        int display = SDL_GetWindowDisplayIndex(renderer_->Window());
        // The display's density counts only when SDL can tell it; failing that, the 160 set above
        // stays. It is scaled from points to pixels: 96 at 2 pixels per point gives 192.
        if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
            Screen::dpi_ = ddpi * renderer_->PixelsPerPoint();
        }
    }
    // Needs the density and the size settled above, so it comes last. OnScreenResized repeats it
    // for a new size.
    events_.ScaleDragThresholdToScreen(Screen::Dpi(), std::min(width, height));
}

// The order matters. Routines and tweens stop first, so that nothing resumes on a half-destroyed
// tree, and again after the OnDestroy calls, which may have started more. The renderer goes before
// SDL, which its window depends on, and g_current is cleared last, so that Current() still works
// in the callbacks.
Engine::~Engine() {
    routines_.StopEverything();
    Tween::KillAll();
    for (Scene* scene : {scene_.get(), persistent_.get()}) {
        for (GameObject* root : scene->Roots()) {
            DestroyNow(root);
        }
    }
    // Objects destroyed from OnDestroy go as well.
    destroyQueue_.clear();
    destroyComponentQueue_.clear();
    routines_.StopEverything();
    Tween::KillAll();
    scene_.reset();
    persistent_.reset();
    renderer_.reset();
    Text::ReleaseFonts();
    SDL_QuitSubSystem(sdlSubsystems_);
    g_current = nullptr;
}

std::shared_ptr<const std::vector<Component*>> Engine::SnapshotComponents() const {
    // Whatever adds, removes, activates or moves a node or a component notes a change, and nothing
    // is freed without one, so an unchanged count means the same components: a still frame and its
    // fixed steps skip the walk.
    if (!components_ || componentsChangeCount_ != GameObject::ChangeCount()) {
        // A new list is built and the old one is left as it is, so a caller still looping over the
        // old one is not disturbed. The reserve takes the last size as its guess.
        auto out = std::make_shared<std::vector<Component*>>();
        out->reserve(components_ ? components_->size() : 512);
        for (Scene* scene : {scene_.get(), persistent_.get()}) {
            for (GameObject* root : scene->Roots()) {
                CollectComponents(*root, *out);
            }
        }
        components_ = std::move(out);
        componentsChangeCount_ = GameObject::ChangeCount();
        ++componentWalks_;
    }
    return components_;
}

void Engine::ForEachComponent(const std::function<void(Component&)>& fn) {
    const auto components = SnapshotComponents();  // held: a call below may walk the tree afresh
    for (Component* c : *components) {
        // Asked right before each call, as an earlier component in the same pass may have disabled
        // this one. Components added during the pass are not in the list held and wait for the
        // next pass.
        if (c->IsActiveAndEnabled()) {
            fn(*c);
        }
    }
}

void Engine::RunStarts() {
    const auto components = SnapshotComponents();
    for (Component* c : *components) {
        if (!c->started_ && c->awoken_ && c->IsActiveAndEnabled()) {
            // Set before the call, so that a Start that throws or leads back here is not run a
            // second time.
            c->started_ = true;
            c->Start();
        }
    }
}

// Advances the game by one frame of dt seconds. A maxDelta above 0 replaces the usual cap on the
// step; RunMainLoop uses that after a sleep. With dt 2.0, a cap of 1.5 and a time scale of 0.5,
// game time gains 0.75, unscaled time 1.5 and real time the full 2.0.
void Engine::Step(double dt, double maxDelta) {
    if (inFrame_) {
        throw std::logic_error("Engine::Step called from inside a frame");
    }
    // Clears the flag on any way out, exceptions included; left set, it would make every later
    // Step throw.
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(inFrame_);
    ++framesStepped_;
    Application::frameRequested_ = false;
    inputThisFrame_ = false;
    // Taken before any work, so that the last line of the step can tell whether anything at all
    // changed in this frame.
    uint64_t changesBefore = GameObject::ChangeCount();
    double cap = maxDelta > 0 ? maxDelta : Time::maximumDeltaTime_;
    // A negative dt counts as 0, so game time does not run backwards.
    double unscaled = std::clamp(dt, 0.0, cap);
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = static_cast<float>(unscaled);
    Time::deltaTime_ = static_cast<float>(unscaled * Time::timeScale_);
    Time::time_ += Time::deltaTime_;
    Time::unscaledTime_ += unscaled;
    Time::realtime_ += dt;

    Input::BeginFrame();
    // Laid out before the poll, so that pointer events meet the rectangles of this frame.
    ApplyLayouts();
    PollEvents();

    RunStarts();
    double fixed = Time::fixedDeltaTime_;
    // Catches up in whole steps and leaves the rest for later frames: with steps of 0.02 and the
    // time gone from 0 to 0.05, two steps run and 0.01 stays over. The small tolerance keeps a
    // step that is due from slipping by a rounding error, and a step length of 0 would never end
    // the loop.
    while (fixed > 0 && Time::fixedTime_ + fixed <= Time::time_ + 1e-9) {
        Time::fixedTime_ += fixed;
        Time::inFixedStep_ = true;
        try {
            ForEachComponent([](Component& c) {
                if (c.started_) {
                    c.FixedUpdate();
                }
            });
        } catch (...) {
            // The flag must not stay set when a FixedUpdate throws, so it is cleared before the
            // exception goes on.
            Time::inFixedStep_ = false;
            throw;
        }
        Time::inFixedStep_ = false;
    }
    // Run again for components that the fixed steps created or enabled, so that their Start comes
    // before their first Update. One still not started is passed over by the loops below.
    RunStarts();
    ForEachComponent([](Component& c) {
        if (c.started_) {
            c.Update();
        }
    });
    routines_.Run(RoutineScheduler::UpdatePhase);
    ForEachComponent([](Component& c) {
        if (c.started_) {
            c.LateUpdate();
        }
    });
    Tween::StepAll(Time::deltaTime_, Time::unscaledDeltaTime_);
    // The second layout of the frame takes in what the updates, routines and tweens moved, before
    // it is drawn.
    ApplyLayouts();
    // A frame that changed nothing drawn keeps the picture already shown: a still table costs
    // next to nothing.
    if (renderer_ && (GameObject::ChangeCount() != lastDrawnChangeCount_ || renderer_->FramesDrawn() == 0 ||
                      renderer_->CaptureRequested())) {
        // Stored before drawing, so that a change noted while drawing makes the next frame draw
        // again.
        lastDrawnChangeCount_ = GameObject::ChangeCount();
        renderer_->DrawFrame(RootsInDrawOrder());
        renderer_->Present();
        ++framesDrawn_;
        if (framesDrawn_ == 1) {
            Log::Info("Engine: first frame shown");
        }
    }
    // Routines waiting for the end of the frame resume after the picture is shown but before
    // queued objects are destroyed, so they can still reach those objects.
    routines_.Run(RoutineScheduler::EndOfFramePhase);
    DestroyPending();
    // The scene is replaced after the pending destruction, when no loop over the components is
    // left in this step.
    ApplyPendingSceneLoad();
    if (options_.commitPrefs) {
        PlayerPrefs::CommitFrame();
    }
    for (auto& listener : frameEndListeners_) {
        listener();
    }
    Audio::Idle();
    // Judged last, so that changes made by destruction, a scene load or the listeners count as
    // well. Such a frame is not still, and the next one follows without a sleep and draws them.
    lastFrameStill_ = !inputThisFrame_ && GameObject::ChangeCount() == changesBefore && !IsAnimating();
}

// Tells whether the next frame has work even without input. The destroy queue can still hold
// objects here when something queued them after DestroyPending ran.
bool Engine::IsAnimating() const {
    return Application::frameRequested_ || Tween::ActiveCount() > 0 || routines_.NeedsNextFrame() ||
           !pendingScene_.empty() || !destroyQueue_.empty();
}

double Engine::SecondsUntilTimedWork() const {
    return routines_.SecondsUntilNextTimedWait();
}

// The stable sort keeps roots of equal order as they were listed, the scene's before the
// persistent ones: scene orders 0 and 5 with a persistent 0 give scene 0, persistent 0, scene 5.
std::vector<GameObject*> Engine::RootsInDrawOrder() const {
    std::vector<GameObject*> roots = scene_->Roots();
    auto persistent = persistent_->Roots();
    roots.insert(roots.end(), persistent.begin(), persistent.end());
    std::stable_sort(roots.begin(), roots.end(),
                     [](GameObject* a, GameObject* b) { return SortingOrderOf(a) < SortingOrderOf(b); });
    return roots;
}

void Engine::ApplyLayouts() {
    // What a layout reads (rectangles, children, activity, pictures and text) notes a change when
    // it changes, and so does applying it; the layout components' own fields are compared. A still
    // frame has nothing to lay out again.
    const uint64_t settings = LayoutSettingsSignature();
    if (layoutsApplied_ && GameObject::ChangeCount() == layoutChangeCount_ && Screen::Width() == layoutWidth_ &&
        Screen::Height() == layoutHeight_ && settings == layoutSettings_) {
        return;
    }
    ForceLayouts();
    layoutSettings_ = settings;
}

// Lays out every active root whether or not anything changed; ApplyLayouts is the variant that
// checks first.
void Engine::ForceLayouts() {
    // A pass that moved something is followed by another, until one moves nothing.
    const uint64_t before = GameObject::ChangeCount();
    for (GameObject* root : RootsInDrawOrder()) {
        if (!root->ActiveInHierarchy()) {
            continue;
        }
        // An active scaler takes the place of the canvas's own fitting. Either runs before the
        // layouts below it, which depend on the size of the root.
        if (auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) {
            scaler->Apply();
        } else if (auto* canvas = root->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) {
            canvas->Fit();
        }
        // Qualified because the member function of the same name would hide the free one.
        platform::ApplyLayouts(*root);
    }
    layoutsApplied_ = true;
    // The count from before the pass is stored on purpose. If it was 40 and the pass raised it to
    // 43, the next ApplyLayouts finds 43 against 40 and runs again; a pass that moves nothing
    // leaves the two equal.
    layoutChangeCount_ = before;
    layoutWidth_ = Screen::Width();
    layoutHeight_ = Screen::Height();
}

void Engine::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
    }
    // The window's size is read after every poll, not only on its events: a loop woken from its sleep
    // by the news of a size takes the size at once, and the events come a poll later. This frame is
    // drawn at the size the window has.
    if (renderer_ && renderer_->Window() && renderer_->RefreshSize()) {
        OnScreenResized(renderer_->Width(), renderer_->Height());
    }
}

// Blocks until the pause ends or the program quits, waking every 50 ms to look for events. No Step
// runs meanwhile, so RunMainLoop resets its clock afterwards.
void Engine::HoldWhilePaused() {
    while (Application::IsPaused() && !Application::IsQuitting()) {
        SDL_Delay(50);
        SDL_PumpEvents();
        // The lifecycle events only (quit, background and foreground, display and window): input stays
        // queued for the first frame back.
        SDL_Event event;
        // Stops at the event that ends the pause; the events behind it stay queued for the next
        // frame's poll.
        while (Application::IsPaused() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_SYSWMEVENT) == 1) {
            HandleEvent(event);
        }
        // A window on screen again comes back even when its window manager said nothing of it.
        SDL_Window* window = renderer_ ? renderer_->Window() : nullptr;
        // Only a pause that began with the window being hidden or minimized is lifted this way.
        // One that began with the app going to the background waits for its own event.
        if (window != nullptr && windowPaused_ && Application::IsPaused()) {
            const Uint32 flags = SDL_GetWindowFlags(window);
            if ((flags & SDL_WINDOW_SHOWN) != 0 && (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0) {
                RaisePause(false);
            }
        }
    }
}

void Engine::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    eventListeners_.push_back(std::move(listener));
}

void Engine::AddFrameEndListener(std::function<void()> listener) {
    frameEndListeners_.push_back(std::move(listener));
}

// Listeners see every event first, even those the switch below ignores. Mouse, touch and keys are
// then turned into Input state and pointer events in world coordinates, and window and app events
// into pause and focus calls.
void Engine::HandleEvent(const SDL_Event& event) {
    for (auto& listener : eventListeners_) {
        listener(event);
    }
    // Stays at 1 without a window. For a window 800 points wide and a drawable of 1600 by 1200
    // pixels at a scale of 2 each way, the mouse at (100, 50) becomes (200, 1100).
    DrawableScale scale;
    if (renderer_ && renderer_->Window()) {
        int w = 0, h = 0;
        SDL_GetWindowSize(renderer_->Window(), &w, &h);
        scale = DrawableScale::Of(w, h, renderer_->Width(), renderer_->Height());
    }
    auto toWorld = [&](float x, float y) { return scale.ToWorld(x, y, Screen::Height()); };
    // SDL gives finger positions as fractions of the window with y down, so no window scale is
    // needed: (0.25, 0.25) on 1000 by 800 becomes (250, 600).
    auto fingerToWorld = [&](float x, float y) {
        return Vector2{x * static_cast<float>(Screen::Width()),
                       (1.0f - y) * static_cast<float>(Screen::Height())};
    };
    // Mouse and finger share one pointer. A second press while it is down moves the position but
    // is not reported as another press.
    auto pointerDown = [&](Vector2 p) {
        inputThisFrame_ = true;
        Input::pointerPosition_ = p;
        if (!Input::pointerDown_) {
            Input::pointerDown_ = true;
            Input::pointerPressedThisFrame_ = true;
            events_.PointerDown(p);
        }
    };
    // The position follows a pointer that is not pressed too, as Scroll uses it, but the event
    // system hears of moves only during a press.
    auto pointerMove = [&](Vector2 p) {
        inputThisFrame_ = true;
        Input::pointerPosition_ = p;
        if (Input::pointerDown_) {
            events_.PointerMove(p);
        }
    };
    auto pointerUp = [&](Vector2 p) {
        inputThisFrame_ = true;
        Input::pointerPosition_ = p;
        if (Input::pointerDown_) {
            Input::pointerDown_ = false;
            Input::pointerReleasedThisFrame_ = true;
            events_.PointerUp(p);
        }
    };
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Application::Quit();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            inputThisFrame_ = true;
            KeyCode key = KeyFromScancode(event.key.keysym.scancode);
            if (key == KeyCode::None && event.key.keysym.sym == SDLK_AC_BACK) {
                key = KeyCode::Escape;
            }
            // Repeats of a held key are kept from Input, which should see one press. They still
            // reach the focused field below, so holding Backspace goes on erasing.
            if (key != KeyCode::None && !(event.type == SDL_KEYDOWN && event.key.repeat)) {
                Input::KeyEvent(key, event.type == SDL_KEYDOWN);
            }
            if (InputField* field = InputField::Focused(); field && event.type == SDL_KEYDOWN) {
                if (key == KeyCode::Backspace) {
                    field->Backspace();
                } else if (key == KeyCode::Return || event.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) {
                    field->DeactivateInputField();
                }
            }
            break;
        }
        case SDL_TEXTINPUT:
            // Typed characters come as text events apart from the key presses, already composed by
            // the keyboard layout or input method.
            inputThisFrame_ = true;
            if (InputField* field = InputField::Focused()) {
                field->TypeText(event.text.text);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A touch also produces this mouse event, and its finger event is handled below;
            // taking both would handle one touch twice.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                pointerDown(toWorld(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                pointerMove(toWorld(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                pointerUp(toWorld(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                inputThisFrame_ = true;
                // A flipped wheel reports its amounts with the opposite sign, and this turns them
                // back.
                float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                events_.Scroll(Input::pointerPosition_,
                               {event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            }
            break;
        case SDL_FINGERDOWN:
            // One finger at a time drives the pointer: further fingers are ignored until the
            // tracked one lifts, and a finger that lands during a mouse press is ignored
            // altogether.
            if (trackedFinger_ < 0 && !Input::pointerDown_) {
                trackedFinger_ = event.tfinger.fingerId;
                pointerDown(fingerToWorld(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId == trackedFinger_) {
                pointerMove(fingerToWorld(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId == trackedFinger_) {
                // Freed before the release is passed on, so the next finger down can be tracked.
                trackedFinger_ = -1;
                pointerUp(fingerToWorld(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_WINDOWEVENT:
            if (renderer_) {
                renderer_->InvalidateFrame();  // the window's picture may be gone or remade
            }
            // A new size is taken after the poll (PollEvents), events or none.
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Asked before RaisePause sets the flag: when the app is paused already, the
                    // window does not claim that pause as its own.
                    if (!Application::IsPaused()) {
                        windowPaused_ = true;
                    }
                    RaisePause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    RaisePause(false);
                    break;
                // Focus on another window leaves the game on screen: no pause, only hiding it is one.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    RaiseFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    RaiseFocus(true);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    GameObject::NoteChange();  // the window lost its picture: draw it again
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            // Both events of the pair land here, and RaisePause drops the second because the state
            // no longer changes.
            RaisePause(true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            RaisePause(false);
            break;
        default:
            break;
    }
}

void Engine::OnScreenResized(int width, int height) {
    if (width == Screen::Width() && height == Screen::Height()) {
        return;
    }
    Screen::SetSize(width, height);
    // The roots depend on the screen's size, so their transforms are marked for computing anew
    // before the layouts below use them.
    for (GameObject* root : RootsInDrawOrder()) {
        root->Transform().MarkDirty();
    }
    GameObject::NoteChange();
    events_.ScaleDragThresholdToScreen(Screen::Dpi(), std::min(width, height));
    // Done at once and not left to the end of the step, as the resize is found during the poll and
    // this frame's Start and Update calls should see the new rectangles.
    ApplyLayouts();
}

// Passes on changes of state only, so a repeated event calls no component twice. The flag is set
// before the calls, and a component that asks during its callback gets the new state.
void Engine::RaisePause(bool paused) {
    if (!paused) {
        // Cleared even when nothing was paused, so that an old claim of the window cannot lift a
        // later pause.
        windowPaused_ = false;
    }
    if (Application::paused_ == paused) {
        return;
    }
    Application::paused_ = paused;
    ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::RaiseFocus(bool focused) {
    if (Application::focused_ == focused) {
        return;
    }
    Application::focused_ = focused;
    ForEachComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::RaiseQuit() {
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
}

// Brings a subtree to life, parents before children: Awake once in a component's life, then
// OnEnable if it is enabled. The flags on each component make a repeated call harmless to nodes
// already active, which EndBuild relies on when it walks every root.
void Engine::Activate(GameObject& node) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    // The callbacks may add components to the node, which would upset a loop over its own list, so
    // a copy is walked.
    std::vector<Component*> components;
    for (auto& c : node.Components()) {
        components.push_back(c.get());
    }
    for (Component* c : components) {
        if (c->IsDestroyed() || !node.ActiveInHierarchy()) {
            continue;
        }
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        // Checked again because Awake may have disabled or destroyed the component or switched off
        // its node. A disabled component has had its Awake by now but gets no OnEnable.
        if (c->enabled_ && !c->onEnableCalled_ && !c->IsDestroyed() && node.ActiveInHierarchy()) {
            c->onEnableCalled_ = true;
            c->OnEnable();
        }
    }
    for (GameObject* child : node.Children()) {
        Activate(*child);
    }
}

// OnDisable goes only to components whose OnEnable was called, so the two stay paired. Routines
// stop for the others too. awoken_ is left set: activating the node again brings OnEnable without
// a second Awake.
void Engine::Deactivate(GameObject& node) {
    std::vector<Component*> components;
    for (auto& c : node.Components()) {
        components.push_back(c.get());
    }
    for (Component* c : components) {
        if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            c->OnDisable();
        }
        routines_.StopAll(c);
    }
    for (GameObject* child : node.Children()) {
        Deactivate(*child);
    }
}

void Engine::EndBuild(GameObject* /*root*/) {
    // Builds can nest, and only the outermost end activates anything, so Awake finds the whole
    // tree in place and not a half-built one.
    if (--buildDepth_ > 0) {
        return;
    }
    // Brings the depth back to 0 should an end come without its beginning.
    buildDepth_ = 0;
    for (Scene* scene : {scene_.get(), persistent_.get()}) {
        for (GameObject* root : scene->Roots()) {
            Activate(*root);
        }
    }
}

// The queue holds references that can turn null and not bare pointers: an object queued twice, or
// together with its parent, is gone by its later turn and is skipped.
void Engine::QueueDestroy(GameObject* object) {
    destroyQueue_.emplace_back(object);
}
void Engine::QueueDestroy(Component* component) {
    destroyComponentQueue_.emplace_back(component);
}

void Engine::DestroyPending() {
    // Each round may queue more from its OnDestroy calls, so rounds go on until both queues are
    // empty. The limit of 100 keeps objects that queue each other without end from hanging the
    // frame; what remains waits for the next call.
    for (int guard = 0; guard < 100 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty()); ++guard) {
        // Taken out of the member before the walk, since the callbacks may append to the queue and
        // would invalidate a loop over it.
        auto components = std::move(destroyComponentQueue_);
        destroyComponentQueue_.clear();
        for (auto& ref : components) {
            if (Component* c = ref.Get()) {
                DestroyComponentNow(c);
            }
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects) {
            if (GameObject* object = ref.Get()) {
                DestroyNow(object);
            }
        }
    }
}

namespace {
void StopRoutinesOfSubtree(GameObject& node, RoutineScheduler& routines) {
    std::vector<Component*> components;
    for (auto& c : node.Components()) {
        components.push_back(c.get());
    }
    for (Component* c : components) {
        routines.StopAll(c);
    }
    for (GameObject* child : node.Children()) {
        StopRoutinesOfSubtree(*child, routines);
    }
}
}  // namespace

// Destroys the object and everything below it at once. The phases run over the whole subtree in
// turn: mark, stop routines, every OnDisable, every OnDestroy, and only then free the memory, so
// that siblings can still reach each other in their callbacks.
void Engine::DestroyNow(GameObject* object) {
    std::vector<GameObject*> nodes;
    std::function<void(GameObject*)> collect = [&](GameObject* n) {
        nodes.push_back(n);
        for (GameObject* child : n->Children()) {
            collect(child);
        }
    };
    collect(object);
    // Held as references because a callback may free other components of the subtree; those come
    // back null and are passed over.
    std::vector<Ref<Component>> all;
    for (GameObject* n : nodes) {
        n->destroyRequested_ = true;
        for (auto& c : n->Components()) {
            all.emplace_back(c.get());
        }
    }
    StopRoutinesOfSubtree(*object, routines_);
    for (auto& ref : all) {
        if (Component* c = ref.Get(); c && c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            c->OnDisable();
        }
    }
    for (auto& ref : all) {
        if (Component* c = ref.Get(); c && c->awoken_) {
            // Cleared before the call, so that a nested destruction does not run OnDestroy twice.
            // A component that never woke gets no OnDestroy.
            c->awoken_ = false;
            c->OnDestroy();
            // Stops what OnDestroy itself may have started, as the component is about to go.
            routines_.StopAll(c);
        }
    }
    Ref<GameObject> alive(object);
    if (!alive) {
        return;
    }
    auto owned = object->DetachFromParent();
    owned.reset();
    // Noted after the object is freed, so that the next SnapshotComponents walks the tree again
    // and does not hand out pointers to freed components.
    GameObject::NoteChange();
}

void Engine::DestroyComponentNow(Component* component) {
    // Taken before any callback, as OnDisable or OnDestroy may free the component; the later steps
    // ask it before they touch the component again.
    Ref<Component> ref(component);
    if (component->onEnableCalled_) {
        component->onEnableCalled_ = false;
        component->OnDisable();
    }
    routines_.StopAll(component);
    if (ref && component->awoken_) {
        component->awoken_ = false;
        component->OnDestroy();
    }
    routines_.StopAll(component);
    if (!ref) {
        return;
    }
    auto& list = component->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [component](auto& p) { return p.get() == component; });
    if (it != list.end()) {
        // Moved out first, so that the destructor runs at the end of this block, when the list no
        // longer holds the entry.
        auto owned = std::move(*it);
        list.erase(it);
    }
    GameObject::NoteChange();
}

void Engine::UseRealClock() {
    Time::realtime_ = Time::RealtimeSinceStartup();
    Time::realClock_ = true;
}

// Only notes the name; the load comes at the end of the step. Of several requests in one frame the
// last one wins.
void Engine::RequestSceneLoad(const std::string& name) {
    pendingScene_ = name;
}

void Engine::ApplyPendingSceneLoad() {
    if (pendingScene_.empty()) {
        return;
    }
    std::string name = pendingScene_;
    bool saved = inFrame_;
    // LoadSceneNow merely queues the name while this flag is set, so it is lowered for the load
    // and put back on both ways out.
    inFrame_ = false;
    try {
        LoadSceneNow(name);
    } catch (...) {
        inFrame_ = saved;
        // A scene that failed to load is forgotten, or every later frame would try it again.
        pendingScene_.clear();
        throw;
    }
    inFrame_ = saved;
    pendingScene_.clear();
}

void Engine::LoadSceneNow(const std::string& name) {
    if (inFrame_) {
        // The tree is being walked: replace the scene when the frame ends, as LoadScene does.
        RequestSceneLoad(name);
        return;
    }
    for (GameObject* root : scene_->Roots()) {
        DestroyNow(root);
    }
    // What the old scene's callbacks queued is destroyed while that scene still exists. The
    // persistent scene's roots are left alone.
    DestroyPending();
    scene_ = std::make_unique<Scene>(name);
    GameObject::NoteChange();
    const SceneManager::Builder* found = SceneManager::FindBuilder(name);
    if (!found || !*found) {
        throw std::runtime_error("Scene can't found");
    }
    // Copied, so that a build which changes the registered builders does not pull away the one
    // that is running.
    SceneManager::Builder build = *found;
    BeginBuild();
    try {
        build();
    } catch (...) {
        // Ended on failure as well: with the depth left raised, no later build would reach its
        // activation.
        EndBuild(nullptr);
        throw;
    }
    EndBuild(nullptr);
}

}  // namespace platform

namespace platform {

// Runs frames until the program quits or maxFrames is reached; a negative maxFrames means no
// limit. Each turn is one Step followed by one of three waits: the hold while paused, a sleep when
// nothing moves, or a short delay up to the target frame rate.
void RunMainLoop(Engine& engine, const LoopOptions& options) {
    engine.UseRealClock();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    double last = now();
    // Still for this long, the loop sleeps; a few frames, so that a frame between two pointer moves
    // does not put it to sleep.
    constexpr double kStillBeforeSleeping = 0.1;
    // Negative while frames are not still, otherwise the time at which the first still one ended.
    double stillSince = -1;
    bool slept = false;
    bool restedOnce = false;
    int64_t frames = 0;
    while (!Application::IsQuitting() && (options.maxFrames < 0 || frames < options.maxFrames)) {
        double frameStart = now();
        // Measured from start to start, so it takes in the delay or sleep of the turn before.
        double dt = frameStart - last;
        last = frameStart;
        // After a sleep, which lasts up to a second, the higher cap lets the time slept count in
        // full; -1 keeps the usual cap.
        engine.Step(dt, slept ? 1.5 : -1);
        slept = false;
        ++frames;
        if (options.afterFrame) {
            options.afterFrame(frames);
        }
        if (Application::IsPaused()) {
            // In the background the game holds still, as on a phone, where the system stops it: no
            // frame runs and no game time passes (the game clock among it) until it comes back.
            engine.HoldWhilePaused();
            // Leaves the time spent paused out of the next dt.
            last = now();
            continue;
        }
        double end = now();
        if (engine.LastFrameWasStill()) {
            if (stillSince < 0) {
                stillSince = end;
            }
        } else {
            stillSince = -1;
        }
        // Runs with a frame limit do not sleep, so they get through their frames at the normal
        // pace.
        if (stillSince >= 0 && end - stillSince >= kStillBeforeSleeping && options.maxFrames < 0) {
            // Nothing moves: wait for input, timed work or the next second.
            double wait = 1.0;
            double timed = engine.SecondsUntilTimedWork();
            // A negative answer means no timed wait is pending, and the full second stands.
            if (timed >= 0) {
                wait = std::min(wait, timed);
            }
            // Timed work due in 0.25 s gives 250 ms, while 0.0004 s would round down to 0, and the
            // loop would spin without resting.
            int ms = std::max(1, static_cast<int>(wait * 1000));
            if (!restedOnce) {
                restedOnce = true;
                ReturnFreedHeap();
            }
            if (engine.GetRenderer() && engine.GetRenderer()->Window()) {
                // With no event to fill in, SDL leaves the one that woke the loop in the queue,
                // where the next step's poll finds it.
                SDL_WaitEventTimeout(nullptr, ms);
#if SDL_VERSION_ATLEAST(2, 0, 22)
                // The wait leaves the poll's end marker ahead of the events it brought in: without it
                // the next frame's poll would stop there and the input that woke us wait a frame more.
                SDL_FlushEvent(SDL_POLLSENTINEL);
#endif
            } else {
                // Without a window no input can come, and SDL would poll the queue every millisecond.
                SDL_Delay(static_cast<Uint32>(ms));
            }
            slept = true;
            continue;
        }
        int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
        // At 60 frames a second a frame that took 6 ms has about 10.67 ms left. The delay is cut
        // to whole milliseconds, here 10, so it asks for no more than the time left.
        double remaining = 1.0 / fps - (now() - frameStart);
        if (remaining > 0.0005) {
            SDL_Delay(static_cast<Uint32>(remaining * 1000));
        }
    }
}

}  // namespace platform
