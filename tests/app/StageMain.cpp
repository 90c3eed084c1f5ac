// The game as the program registers it, with two test-only switches: a file written once the table
// takes input, and a screenshot a set time after the first click. The end-to-end test drives it.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/art/ArtAssets.h"
#include "content/settings/GameSettingsAsset.h"
#include "content/RegisterGame.h"
#include "diag/ScriptPlayer.h"
#include "persistence/ContinueModeGame.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/GameSetup.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "table/CardMove.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

// Dealt, restored, the loading cover gone and no card moving.
bool TableTakesInput() {
    auto* view = SolitaireStageViewHelperClass::instance();
    // Nothing here waits or changes state, so the frame callback can ask again after each frame.
    // The null test comes first because IsDealing is called through the same pointer.
    if (view == nullptr || view->IsDealing() || platform::GameObject::FindGlobal("LoadingCover") != nullptr) {
        return false;
    }
    // A table still waiting for its saved game would pass the other tests, so the load has to have
    // succeeded as well.
    if (ContinueModeGame::instance == nullptr || !ContinueModeGame::instance->loadSuccess) {
        return false;
    }
    // One moving card is enough to answer no; a view without CardMove children counts as at rest.
    for (CardMove* move : view->Owner().GetComponentsInChildren<CardMove>()) {
        if (move->IsMoving()) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string dataDir;
    std::string script;
    int width = 720;
    int height = 1280;
    unsigned seed = 1;
    // Below zero means no screenshot was asked for; the frame callback tests for exactly that.
    double shotAfter = -1;
    std::string shotFile;
    std::string readyFile;
    platform::RendererChoice renderer = platform::RendererChoice::Auto;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Taking a value moves i on, so the loop never reads it as a switch. With
        // "--shot-after-click 1.5 a.png" at i = 1, two calls leave i at 3 and the loop goes on at
        // 4. A missing value comes back as an empty string.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--data-dir") {
            dataDir = next();
        } else if (arg == "--script") {
            script = next();
        } else if (arg == "--shot-after-click") {
            shotAfter = std::stod(next());
            shotFile = next();
        } else if (arg == "--ready-file") {
            readyFile = next();
        } else if (arg == "--renderer") {
            if (!platform::Renderer::ParseChoice(next(), renderer)) {
                std::fprintf(stderr, "solitaire_stage: --renderer wants software, accelerated or auto\n");
                return 2;
            }
        } else if (arg == "--seed") {
            seed = static_cast<unsigned>(std::stoul(next()));
        } else if (arg == "--size") {
            std::string size = next();
            // "540x900" gives 540 and 900; a part that does not parse keeps its default, so "540"
            // alone leaves the height at 1280.
            std::sscanf(size.c_str(), "%dx%d", &width, &height);
        } else {
            std::fprintf(stderr,
                         "usage: solitaire_stage [--headless] [--data-dir DIR] [--script FILE] [--seed N] "
                         "[--size WxH] [--renderer KIND] [--ready-file FILE] [--shot-after-click SECONDS FILE]\n");
            return 2;
        }
    }
    if (headless) {
        // The last argument, 0, keeps a driver already set in the environment. This has to come
        // before audio starts, when SDL reads the variable.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    using namespace platform;
    if (!dataDir.empty()) {
        // The preferences file and setup.dataDir are both derived from this path further down, so
        // it is set before either.
        Application::SetPersistentDataPath(dataDir);
    }
    try {
        EngineOptions options;
        options.headless = headless;
        options.width = width;
        options.height = height;
        options.renderer = renderer;
        Engine engine(options);
        PlayerPrefs::Open(Application::PersistentDataPath() / "prefs.sqlite");
        Audio::Init(headless);
        // The same seed goes into the setup below, so a run can be repeated with --seed.
        Random::InitState(seed);
        GameSetup setup;
        setup.headless = headless;
        setup.width = width;
        setup.height = height;
        setup.seed = seed;
        setup.dataDir = Application::PersistentDataPath();
        content::RegisterGame(setup);
        SceneManager::LoadSceneImmediately(setup.startScene);
        int code = 0;
        // A script replaces the interactive loop: the ready file and the screenshot are handled
        // only in the other branch, and the script's result becomes the exit code.
        if (!script.empty()) {
            code = RunScriptFile(engine, script);
        } else {
            // --ready-file is written once the table is dealt and takes input; with --shot-after-click the
            // window is captured that many seconds after the first click, and the program ends.
            LoopOptions loop;
            bool capturing = false;
            bool ready = false;
            double clickedAt = -1;
            engine.AddEventListener([&](const SDL_Event& event) {
                // Only the first release of a mouse button sets the time; later clicks do not
                // postpone the screenshot.
                if (event.type == SDL_MOUSEBUTTONUP && clickedAt < 0) {
                    clickedAt = Time::RealtimeSinceStartup();
                }
            });
            loop.afterFrame = [&](int64_t) {
                if (!ready && !readyFile.empty() && TableTakesInput()) {
                    ready = true;
                    // The file stays empty, since its existence is the whole signal. The ready
                    // flag is set before the attempt, so opening it is tried only once.
                    if (std::FILE* f = std::fopen(readyFile.c_str(), "w")) {
                        std::fclose(f);
                    }
                }
                if (shotAfter < 0 || clickedAt < 0) {
                    return;
                }
                // The capture takes two passes, because a frame has to be drawn between the
                // request and the save. With a click at 10.0 and a delay of 1.5, the first pass at
                // or after 11.5 makes the request and the next one saves and quits, even when
                // saving fails.
                if (capturing) {
                    if (!engine.GetRenderer()->SavePng(shotFile)) {
                        code = 1;
                    }
                    Application::Quit();
                } else if (Time::RealtimeSinceStartup() >= clickedAt + shotAfter &&
                           engine.GetRenderer() != nullptr) {
                    engine.GetRenderer()->CaptureNextFrame();
                    capturing = true;
                }
            };
            RunMainLoop(engine, loop);
        }
        // Quit is raised while preferences and audio are still open, so whatever responds to it
        // can still use them.
        engine.RaiseQuit();
        PlayerPrefs::Close();
        Audio::Shutdown();
        return code;
    } catch (const std::exception& e) {
        Log::Error(std::string("solitaire_stage stopped: ") + e.what());
        return 1;
    }
}
