// A frame of the win dance (52 cards looping along a figure), update and draw, headless, with the
// renderer's damage tracking on and off.
#include <benchmark/benchmark.h>

#include "BenchStage.h"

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

struct Stage : BenchStage {
    Stage(int width, int height) : BenchStage("dance_bench", width, height) {}
    // A dance started and stepped through its fly-in and first lap, so every card runs on the figure,
    // spread along all of it.
    void StartLooping(Dance::DanceManager& dancer) {
        GameSettings::Instance().danceCurrentCounter = 0;  // the star: one track, every card on it
        SolitaireStageViewHelperClass::instance()->ShowDance([] {});
        harness->StepUntil([&] { return dancer.isLooping && dancer.pathSet.lapped[0]; }, 1000);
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
