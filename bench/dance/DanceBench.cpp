// A frame of the win dance (52 cards looping along a figure), update and draw, headless, with the
// renderer's damage tracking on and off.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/settings/GameSettingsAsset.h"
#include "content/stage/StageScene.h"
#include "control/StageManager.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/GameSetup.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/TestHarness.h"
#include "table/CardMove.h"
#include "table/DanceIniter.h"
#include "table/DanceManager.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

struct Stage {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "dance_bench";
    std::unique_ptr<platform::TestHarness> harness;

    Stage(int width, int height) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::Log::SetQuiet(true);
        platform::Application::SetPersistentDataPath(folder);
        platform::PlayerPrefs::Open(folder / "prefs.sqlite");
        platform::TestHarness::Options options;
        options.frameSeconds = 1.0 / 60.0;
        options.width = width;
        options.height = height;
        harness = std::make_unique<platform::TestHarness>(options);
        RegisterGameSettings();
        platform::GameSetup setup;
        setup.width = options.width;
        setup.height = options.height;
        RegisterStageScenes(setup);
        platform::SceneManager::LoadSceneImmediately("Startup");
        harness->StepUntil([] { return Dealt(); }, 2000);
    }
    ~Stage() {
        harness.reset();
        platform::PlayerPrefs::Close();
        GameSettings::ResetInstance();
        std::filesystem::remove_all(folder);
    }
    static bool Dealt() {
        auto* view = SolitaireStageViewHelperClass::instance();
        auto* manager = StageManager::instance();
        if (view == nullptr || manager == nullptr || !manager->gameLogic || view->IsDealing()) {
            return false;
        }
        for (CardMove* move : view->Owner().GetComponentsInChildren<CardMove>()) {
            if (move->IsMoving()) {
                return false;
            }
        }
        return ContinueModeGame::instance != nullptr && ContinueModeGame::instance->loadSuccess &&
               platform::GameObject::FindGlobal("LoadingCover") == nullptr;
    }
    // A dance started and stepped through its fly-in, so every card runs on the figure.
    void StartLooping(Dance::DanceManager& dancer) {
        GameSettings::Instance().danceCurrentCounter = 0;  // the star: one track, every card on it
        SolitaireStageViewHelperClass::instance()->ShowDance([] {});
        harness->StepUntil([&] { return dancer.isLooping; }, 1000);
    }
};

// Arguments: the screen's width and height in pixels, and the renderer's damage tracking (1 on, 0 off).
void BM_DanceFrame(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    platform::Renderer& renderer = *stage.harness->GetEngine().GetRenderer();
    renderer.SetDrawShortcuts(state.range(2) != 0);
    auto* view = SolitaireStageViewHelperClass::instance();
    if (view == nullptr || view->dance == nullptr || view->dance->manager == nullptr) {
        state.SkipWithError("the table has no dance");
        return;
    }
    Dance::DanceManager& dancer = *view->dance->manager;
    stage.StartLooping(dancer);
    if (!dancer.isLooping) {
        state.SkipWithError("the dance did not reach its loop");
        return;
    }
    int64_t redrawn = 0;
    for (auto _ : state) {
        if (!dancer.isLooping || dancer.phaseClock > Dance::DanceManager::LoopDuration - 1.0f) {
            state.PauseTiming();
            dancer.DirectStop();
            stage.StartLooping(dancer);
            state.ResumeTiming();
        }
        stage.harness->Step();
        redrawn += renderer.RedrawnAreaLastFrame();
    }
    state.counters["redrawn_px"] = benchmark::Counter(static_cast<double>(redrawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DanceFrame)
    ->ArgNames({"w", "h", "shortcuts"})
    ->Args({720, 1280, 1})
    ->Args({720, 1280, 0})
    ->Args({1536, 2048, 1})
    ->Args({1536, 2048, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
