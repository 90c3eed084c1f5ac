/*
 * Drives an engine frame by frame and checks when components get their callbacks. Recorder
 * components write lines such as "A.Awake" to a shared log, and the tests compare that log with
 * the expected order after h.Step(). Covered are activation, destruction, templates, scene
 * changes, pausing, keys and the object tree. Destruction and scene changes requested during a
 * frame take effect at its end, so many checks come in pairs, before and after a step. Two tests
 * run the real main loop and use a second thread to send the events that wake it.
 */
#include "Recorder.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/TestHarness.h"
#include "platform/Time.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <unistd.h>

using namespace platform;
using platform::test::Recorder;

// Code holds plain pointers and Refs to these objects, and a copy or a move would leave them
// pointing at the wrong instance. A Routine may change hands but has one holder at a time; its
// move cannot throw, so a growing std::vector can move its elements.
static_assert(!std::is_copy_constructible_v<GameObject> && !std::is_move_constructible_v<GameObject>);
static_assert(!std::is_copy_constructible_v<Component> && !std::is_move_constructible_v<Component>);
static_assert(!std::is_copy_assignable_v<RectTransform> && !std::is_move_assignable_v<RectTransform>);
static_assert(!std::is_copy_constructible_v<Routine> && std::is_nothrow_move_constructible_v<Routine>);
static_assert(std::is_copy_constructible_v<Ref<GameObject>> && std::is_copy_assignable_v<Ref<Image>>);
static_assert(!std::is_copy_constructible_v<Engine> && !std::is_move_constructible_v<Engine>);
static_assert(!std::is_copy_constructible_v<TestHarness>);

namespace {
// Keeps the lines that do not contain the given text anywhere. "Update" therefore also drops
// FixedUpdate and LateUpdate, while "Fixed" drops FixedUpdate alone. Tests use it where the number
// of frames or fixed steps is not the point.
std::vector<std::string> Without(const std::vector<std::string>& log, const std::string& call) {
    std::vector<std::string> out;
    for (auto& line : log) {
        if (line.find(call) == std::string::npos) {
            out.push_back(line);
        }
    }
    return out;
}

// Points Recorder's static default log at this test's own vector, and clears it again in TearDown
// so that the pointer does not outlast the vector.
class LifeCycle : public ::testing::Test {
protected:
    TestHarness h{{.render = false}};
    std::vector<std::string> log;
    void SetUp() override { Recorder::defaultLog = &log; }
    void TearDown() override { Recorder::defaultLog = nullptr; }
};
}  // namespace

TEST_F(LifeCycle, AnActiveObjectAwakesAtOnceAndStartsBeforeItsFirstFixedUpdateAndUpdate) {
    GameObject::Create("A")->AddComponent<Recorder>();
    // Both calls come from within AddComponent, before a frame has run. Start waits for the first
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    log.clear();
    h.SetFrameSeconds(0.05);  // two fixed steps of 0.02 s fit in the first frame
    h.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.FixedUpdate", "A.Update",
                                             "A.LateUpdate"}));
    log.clear();
    h.Step();  // 0.10 s in, fixed time 0.04: three more steps reach 0.10
    EXPECT_EQ(log, (std::vector<std::string>{"A.FixedUpdate", "A.FixedUpdate", "A.FixedUpdate", "A.Update",
                                             "A.LateUpdate"}));
}

TEST_F(LifeCycle, AnObjectUnderAnInactiveParentAwakesOnlyWhenActivated) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject::Create("C", parent)->AddComponent<Recorder>();
    // Several frames pass to show that it is the activation, not the passing of a frame, that
    // brings Awake.
    h.Step(3);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    // Switching off and on again before the next frame repeats OnDisable and OnEnable, but Awake
    // does not come again, and Start comes once, in the frame that follows.
    parent->SetActive(false);
    parent->SetActive(true);
    h.Step();
    EXPECT_EQ(Without(log, "Update"),
              (std::vector<std::string>{"C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable", "C.Start"}));
}

TEST_F(LifeCycle, DisablingAComponentStopsItsUpdatesButNotItsObject) {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    h.Step();
    log.clear();
    r->SetEnabled(false);
    h.Step(2);
    // Filtering on "Fixed" leaves Update and LateUpdate visible, so a disabled component that
    // still ran would show up here. After enabling, Start is not repeated.
    EXPECT_EQ(Without(log, "Fixed"), (std::vector<std::string>{"A.OnDisable"}));
    r->SetEnabled(true);
    h.Step();
    EXPECT_EQ(Without(log, "Fixed"),
              (std::vector<std::string>{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifeCycle, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheSubtree) {
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>();
    h.Step();
    log.clear();
    // A Ref turns empty when its object is gone, whereas the plain pointers parent and child must
    // not be used after the next step.
    Ref<GameObject> parentRef(parent), childRef(child);
    GameObject::Destroy(parent);
    EXPECT_TRUE(parentRef && childRef);  // still there during the frame
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(GameObject::FindGlobal("C"), nullptr);  // but no longer active
    h.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // The whole subtree is disabled first and destroyed second, with the parent ahead of the child
    // in both passes.
    EXPECT_EQ(Without(log, "Update"),
              (std::vector<std::string>{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_EQ(h.GetEngine().ActiveScene().RootCount(), 0);
}

TEST_F(LifeCycle, DestroyingAComponentKeepsItsObject) {
    GameObject* a = GameObject::Create("A");
    auto* r = a->AddComponent<Recorder>();
    h.Step();
    GameObject::Destroy(r);
    // The lookup stops finding the component at once, although the component list is checked only
    // after the frame has ended.
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    h.Step();
    EXPECT_EQ(a->Components().size(), 1u);  // the RectTransform stays
    EXPECT_THROW(GameObject::Destroy(&a->Transform()), std::logic_error);
}

namespace {
// Finds its child's component in Awake: works only when the whole tree exists before Awake.
class NeedsChild : public Component {
public:
    bool foundChild = false;
    void Awake() override { foundChild = Owner().GetComponentInChildren<Recorder>() != nullptr; }
};
}  // namespace

TEST_F(LifeCycle, ATemplateIsBuiltWholeBeforeItsComponentsAwake) {
    // With plain calls, AddComponent would awake NeedsChild at once, before the Row exists.
    // Instantiate has to hold Awake back until the function has returned the finished tree, and
    // foundChild shows whether it did.
    Resources::RegisterTemplate("Panel", [](GameObject* parent) {
        GameObject* root = GameObject::Create("Panel", parent);
        root->AddComponent<NeedsChild>();
        GameObject::Create("Row", root)->AddComponent<Recorder>();
        return root;
    });
    GameObject* holder = GameObject::Create("Holder");
    GameObject* panel = Resources::Instantiate("Panel", holder);
    EXPECT_EQ(panel->Name(), "Panel(Clone)");
    EXPECT_EQ(panel->Parent(), holder);
    EXPECT_TRUE(panel->GetComponent<NeedsChild>()->foundChild);
    EXPECT_EQ(log, (std::vector<std::string>{"Row.Awake", "Row.OnEnable"}));
    // Caught by hand rather than with EXPECT_THROW because the exact message is compared as well.
    try {
        Resources::Instantiate("Missing");
        FAIL() << "a missing template must raise";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Asset can't found");
    }
    // Templates are registered through static calls and not through the fixture, so they are
    // removed here to keep them from later tests.
    Resources::ClearTemplates();
}

TEST_F(LifeCycle, LoadingASceneReplacesItAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    SceneManager::RegisterScene("First", [] { GameObject::Create("Old")->AddComponent<Recorder>(); });
    // The same rule as for templates: NeedsChild is added before its child exists, so Awake must
    // wait until the whole scene is built. FindGlobal already finds New during the build.
    SceneManager::RegisterScene("Second", [] {
        GameObject::Create("New")->AddComponent<NeedsChild>();
        GameObject::Create("Child", GameObject::FindGlobal("New"))->AddComponent<Recorder>();
    });
    SceneManager::LoadSceneImmediately("First");
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::DontDestroyOnLoad(keeper);
    h.Step();
    SceneManager::LoadScene("Second");
    EXPECT_NE(GameObject::FindGlobal("Old"), nullptr);  // not before the end of the frame
    h.Step();
    EXPECT_EQ(GameObject::FindGlobal("Old"), nullptr);
    ASSERT_NE(GameObject::FindGlobal("New"), nullptr);
    EXPECT_TRUE(GameObject::FindGlobal("New")->GetComponent<NeedsChild>()->foundChild);
    // Compares the pointer, not just the name, so the object must be the same one and not a
    // rebuilt copy.
    EXPECT_EQ(GameObject::FindGlobal("Keeper"), keeper);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    // An unknown name is reported by the request itself, not at the end of the frame.
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), std::runtime_error);
    SceneManager::ClearRegistry();
}

TEST_F(LifeCycle, BackgroundAndForegroundEventsRaisePauseAndResumeOnce) {
    GameObject::Create("A")->AddComponent<Recorder>();
    h.Step();
    log.clear();
    // The first two events both announce the way to the background, so the second must not raise
    // Pause again. With three events queued before one step, Pause and Resume fall into the same
    // frame.
    for (Uint32 type :
         {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND}) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }
    h.Step();
    EXPECT_EQ(Without(log, "Update"), (std::vector<std::string>{"A.Pause", "A.Resume"}));
}

// Real window events, as a desktop sends them: focus moving to another window is no pause, hiding or
// minimising the window is, and each comes back once.
TEST_F(LifeCycle, OnlyAHiddenOrMinimisedWindowPausesNotFocusOnAnotherWindow) {
    GameObject::Create("A")->AddComponent<Recorder>();
    h.Step();
    // Focus and pause are separate states, so a case gives both: focusedAway is what IsFocused
    // must return while away, and a non-empty calls list also means that IsPaused must be true
    // then.
    struct Case {
        const char* what;
        std::vector<SDL_WindowEventID> away, back;
        bool focusedAway;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"focus on another window", {SDL_WINDOWEVENT_FOCUS_LOST}, {SDL_WINDOWEVENT_FOCUS_GAINED}, false, {}},
        {"minimised and restored",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED},
         {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
         false,
         {"A.Pause", "A.Resume"}},
        {"hidden and shown", {SDL_WINDOWEVENT_HIDDEN}, {SDL_WINDOWEVENT_SHOWN}, true, {"A.Pause", "A.Resume"}},
    };
    // Queues the events and runs one frame, so the state can be checked as soon as this returns.
    // SDL_PushEvent copies the event, so the local may go out of scope.
    auto push = [this](const std::vector<SDL_WindowEventID>& events) {
        for (SDL_WindowEventID id : events) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = static_cast<Uint8>(id);
            SDL_PushEvent(&e);
        }
        h.Step();
    };
    for (const Case& c : cases) {
        log.clear();
        push(c.away);
        EXPECT_EQ(Application::IsFocused(), c.focusedAway) << c.what;
        EXPECT_EQ(Application::IsPaused(), !c.calls.empty()) << c.what;
        // Time spent away must not add a second Pause to the log.
        h.StepSeconds(1.5);
        push(c.back);
        EXPECT_TRUE(Application::IsFocused()) << c.what;
        EXPECT_FALSE(Application::IsPaused()) << c.what;
        EXPECT_EQ(Without(log, "Update"), c.calls) << c.what;
    }
}

// Sent to the background (a hidden or minimised window, or the system's background), the game holds
// still as it does on a phone: no frame runs and no game time passes until it comes back, so the game
// clock does not count the time away. Back in the foreground the frames go on at once.
TEST_F(LifeCycle, NoFrameRunsAndNoGameTimePassesWhileInTheBackground) {
    GameObject::Create("A")->AddComponent<Recorder>();
    log.clear();
    constexpr double kAway = 1.2;
    auto push = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    };
    // No frame runs in the background, so afterFrame is not called there and cannot send the event
    // that ends the wait. Another thread has to do it.
    std::thread comesBack;
    int framesAway = 0;
    LoopOptions loop;
    loop.maxFrames = 30;
    loop.afterFrame = [&](int64_t frame) {
        framesAway += Application::IsPaused() ? 1 : 0;
        // Must be true for one frame only: assigning to a std::thread that is still joinable ends
        // the program.
        if (frame == 5) {
            push(SDL_APP_DIDENTERBACKGROUND);
            comesBack = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::duration<double>(kAway));
                push(SDL_APP_DIDENTERFOREGROUND);
            });
        }
    };
    const double gameStart = Time::TimeSinceStart();
    const auto realStart = std::chrono::steady_clock::now();
    RunMainLoop(h.GetEngine(), loop);
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    // A std::thread that is destroyed before it is joined ends the program, so this comes before
    // the checks.
    comesBack.join();
    const double game = Time::TimeSinceStart() - gameStart;

    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(Without(log, "Update"), (std::vector<std::string>{"A.Start", "A.Pause", "A.Resume"}));
    // Only the frame that took the event ends paused.
    EXPECT_LE(framesAway, 1);
    // The time away is no part of the game's time (the frame after it may count a capped frame's worth).
    EXPECT_GE(real, kAway);
    // If the run took 1.7 s in real time, 1.2 s of it away, the game clock may show at most 0.5 s
    // plus one capped frame and 0.05 s of slack.
    EXPECT_LT(game, real - kAway + Time::MaximumDeltaTime() + 0.05) << "game " << game << " s, real " << real << " s";
}

namespace {
// Adds at most one to a counter per Update, so a count of 2 means that the presses were seen in
// two different updates, not merged into one.
class BackWatcher : public Component {
public:
    int downs = 0, ups = 0;
    void Update() override {
        downs += Input::GetKeyDown(KeyCode::Escape) ? 1 : 0;
        ups += Input::GetKeyUp(KeyCode::Escape) ? 1 : 0;
    }
};
}  // namespace

TEST_F(LifeCycle, EscapeAndTheDeviceBackKeyAreTheSameKeyForOneFrame) {
    auto* watcher = GameObject::Create("W")->AddComponent<BackWatcher>();
    h.PressBack();
    h.PressKey(SDL_SCANCODE_ESCAPE);
    h.Step();
    EXPECT_EQ(watcher->downs, 2);
    EXPECT_EQ(watcher->ups, 2);
}

TEST_F(LifeCycle, SiblingOrderAndFindByPath) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject* c = GameObject::Create("C", b);
    EXPECT_EQ(root->Find("B/C"), c);
    EXPECT_EQ(root->Find("B/X"), nullptr);
    // C is a grandchild of Root, so this search goes deeper than the direct children and needs no
    // path.
    EXPECT_EQ(root->FindInChildren("C"), c);
    EXPECT_EQ(GameObject::FindGlobal("Root/B/C"), c);
    a->SetAsLastSibling();
    EXPECT_EQ(root->Child(0), b);
    EXPECT_EQ(a->SiblingIndex(), 1);
    a->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), a);
    c->SetParent(a);
    EXPECT_EQ(root->Find("A/C"), c);
    // C is now a child of A, so this would close a loop in the tree. The call must refuse it.
    EXPECT_THROW(a->SetParent(c), std::logic_error);
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindGlobal("B"), nullptr);  // global find skips inactive nodes
    EXPECT_EQ(root->Find("B"), b);                    // a path below a node does not
}

namespace {
// Asks for the new scene while the frame is still going through the components. Replacing the
// scene on the spot would destroy the very component whose Update is running.
class Loader : public Component {
public:
    void Update() override { SceneManager::LoadSceneImmediately("Next"); }
};
}  // namespace

TEST_F(LifeCycle, LoadingASceneFromAnUpdateWaitsForTheEndOfTheFrame) {
    SceneManager::RegisterScene("Next", [] { GameObject::Create("Fresh")->AddComponent<Recorder>(); });
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Loader>();
    a->AddComponent<Recorder>();  // updated after the loader in the same frame: must still exist
    h.Step();
    EXPECT_NE(GameObject::FindGlobal("Fresh"), nullptr);
    EXPECT_EQ(GameObject::FindGlobal("A"), nullptr);
    // Recorder in the new scene writes to the same log, so the lines that start with "A." are
    // picked out. Searching backwards from position 0 tests for a prefix.
    std::vector<std::string> a_calls;
    for (auto& line : log) {
        if (line.rfind("A.", 0) == 0) {
            a_calls.push_back(line);
        }
    }
    EXPECT_EQ(Without(a_calls, "Fixed"),
              (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate",
                                        "A.OnDisable", "A.OnDestroy"}));
    SceneManager::ClearRegistry();
}

// The session bus connection SDL's X11 driver opens keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its name, hence the C linkage. The pattern holds for
    // the whole test program, not just for the tests here.
    return "leak:libdbus-1.so\n";
}

// The loop at rest sleeps until input comes; the input that wakes it is handled in the very next frame,
// not one frame later. The X11 driver shows it (its wait reads the events in), so the test runs in a
// window on its own X server.
TEST(RestingLoop, InputThatWakesTheLoopIsHandledInTheFirstFrameAfter) {
    // Derived from the process id so that test runs side by side seldom share a display: process
    // 12345 gives 1700 + 95 = 1795. The result lies between 1700 and 1949.
    const int number = 1700 + getpid() % 250;
    const std::string display = ":" + std::to_string(number);
    // Stops the server and removes the file with its process id, also when a failed ASSERT leaves
    // the test early. The harness lives in an inner scope, so its window is gone by then.
    struct XServer {
        std::string pidFile;
        ~XServer() { (void)std::system(("kill $(cat " + pidFile + ") >/dev/null 2>&1; rm -f " + pidFile).c_str()); }
    } server{(std::filesystem::temp_directory_path() / ("resting_xvfb_" + std::to_string(getpid()))).string()};
    const std::string start = "Xvfb " + display + " -screen 0 400x400x24 -nolisten tcp >/dev/null 2>&1 & echo $! > ";
    // The server runs in the background and the status is that of the echo, so 0 does not mean
    // that the server is up. The socket is polled for that, for up to 100 x 50 ms = 5 s.
    ASSERT_EQ(std::system((start + server.pidFile).c_str()), 0);
    const std::filesystem::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(std::filesystem::exists(socket)) << "no X server on " << display;
    // What the rest of the run sees is put back afterwards.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    // An unset variable is kept apart from an empty one so that it can be unset again. The value
    // is copied because setenv may invalidate the pointer from getenv.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY"}) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    // Set before the harness is created, because SDL reads both when it starts its video driver.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", display.c_str(), 1);
    std::vector<std::pair<int64_t, int64_t>> handled;  // frame it was handled in, frames run before the push
    {
        TestHarness h{{.width = 200, .height = 200, .window = true}};
        const Uint32 wake = SDL_RegisterEvents(1);
        // Both counters are shared between the loop's thread and the pusher, so they are atomic.
        std::atomic<int64_t> framesRun{0};
        std::atomic<int64_t> framesBeforePush{-1};
        h.GetEngine().AddEventListener([&](const SDL_Event& e) {
            if (e.type == wake) {
                // framesRun counts finished frames, so an event seen now belongs to the next one:
                // with 12 frames finished it is handled in frame 13.
                handled.emplace_back(framesRun.load() + 1, framesBeforePush.load());
            }
        });
        std::thread pusher([&] {
            for (int i = 0; i < 3; ++i) {
                // Well after the loop has gone to sleep (a tenth of a second still), well before its timed wake.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                // Read before the push. Afterwards the loop may already have woken and finished a
                // frame, and the count would be too high.
                framesBeforePush = framesRun.load();
                SDL_Event e{};
                e.type = wake;
                SDL_PushEvent(&e);
            }
            // Gives the third event time to be handled before the loop is told to quit.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        LoopOptions loop;
        // No maxFrames is set, so it is the SDL_QUIT from the pusher that ends this loop.
        loop.afterFrame = [&](int64_t frame) { framesRun = frame; };
        RunMainLoop(h.GetEngine(), loop);
        pusher.join();
        // With another driver the test could pass without having tried the wait it is about.
        EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
    }
    // Restored before the checks below, since a failing ASSERT returns at once and would leave the
    // changed environment to later tests.
    for (const auto& [name, value] : saved) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    ASSERT_EQ(handled.size(), 3u);
    for (const auto& [frame, before] : handled) {
        EXPECT_EQ(frame, before + 1) << "pushed after frame " << before;
    }
}
