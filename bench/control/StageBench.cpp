// Frames of the real "Stage" scene headless: the dealt table and the deal animation, update and draw.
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
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/TestHarness.h"
#include "table/CardItem.h"
#include "table/CardMove.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

struct Stage : BenchStage {
    explicit Stage(int width = 720, int height = 1280) : BenchStage("control_bench", width, height) {}
};

// Screen pixels the renderer drew again per frame, on average over the run.
void CountRedrawn(benchmark::State& state, Stage& stage, int64_t& total) {
    total += stage.harness->GetEngine().GetRenderer()->RedrawnAreaLastFrame();
    state.counters["redrawn_px"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
}

// Arguments: the screen's width and height in pixels.
void BM_DealtTableFrame(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        stage.harness->Step();
    }
}
BENCHMARK(BM_DealtTableFrame)->Args({720, 1280})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The engine draws the frame again, as when something changed that looks the same: the renderer
// finds nothing to draw again.
void BM_DealtTableFrameRedrawn(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int64_t redrawn = 0;
    for (auto _ : state) {
        platform::GameObject::NoteChange();
        stage.harness->Step();
        CountRedrawn(state, stage, redrawn);
    }
}
BENCHMARK(BM_DealtTableFrameRedrawn)->Args({720, 1280})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The whole table drawn, as the first frame or after the window lost its picture.
void BM_DealtTableFrameDrawnWhole(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    platform::Renderer& renderer = *stage.harness->GetEngine().GetRenderer();
    int64_t redrawn = 0;
    for (auto _ : state) {
        renderer.InvalidateFrame();
        platform::GameObject::NoteChange();
        stage.harness->Step();
        CountRedrawn(state, stage, redrawn);
    }
}
// 2560x1080: a wide desktop window under the Portrait choice, the portrait background enveloping it.
BENCHMARK(BM_DealtTableFrameDrawnWhole)
    ->Args({720, 1280})
    ->Args({1080, 1920})
    ->Args({2560, 1080})
    ->Unit(benchmark::kMillisecond);

// A face-up card dragged to and fro across the table through pointer events, one move a frame.
void BM_CardDragFrame(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto* view = SolitaireStageViewHelperClass::instance();
    CardItem* top = view->tableuStacks.back()->getChildestItem();
    const platform::RectTransform& rt = top->Owner().Transform();
    platform::Vector2 start = rt.TransformPoint(rt.GetRect().Center());
    float width = static_cast<float>(state.range(0));
    stage.harness->Press(start);
    stage.harness->MoveTo({start.x - 40, start.y - 40});
    if (view->draggedCard == nullptr) {
        state.SkipWithError("the card was not picked up");
        return;
    }
    int frame = 0;
    int64_t redrawn = 0;
    for (auto _ : state) {
        float t = static_cast<float>(frame++ % 60) / 60.0f;  // across most of the width and back
        float x = width * (0.15f + 0.7f * (t < 0.5f ? 2 * t : 2 - 2 * t));
        stage.harness->MoveTo({x, start.y - 200});
        CountRedrawn(state, stage, redrawn);
    }
    stage.harness->Release({start.x, start.y});  // after the timed loop
}
BENCHMARK(BM_CardDragFrame)->Args({720, 1280})->Args({1080, 1920})->Args({2560, 1080})->Unit(benchmark::kMillisecond);

void BM_DealAnimationFrame(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto* view = SolitaireStageViewHelperClass::instance();
    int64_t redrawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!view->IsDealing()) {
            StageManager::instance()->OnRestartGame();
        }
        state.ResumeTiming();
        stage.harness->Step();
        CountRedrawn(state, stage, redrawn);
    }
}
BENCHMARK(BM_DealAnimationFrame)->Args({720, 1280})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
