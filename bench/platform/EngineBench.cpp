#include "BenchScene.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace platform;

namespace {
EngineOptions Headless(int width, int height) {
    EngineOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.commitPrefs = false;
    return options;
}

// One frame (update, event dispatch, layout and drawing) of the 300-node table with 60 moving sprites.
void BM_Frame(benchmark::State& state) {
    Engine engine(Headless(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    bench::BuildScene(60);
    for (int i = 0; i < 5; ++i) {
        engine.Step(1.0 / 45);
    }
    for (auto _ : state) {
        engine.Step(1.0 / 45);
    }
}
BENCHMARK(BM_Frame)
    ->Args({540, 960})
    ->Args({720, 1280})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

// The same frame drawn by an accelerated renderer in SDL's offscreen video driver (GL through Mesa).
void BM_FrameOffscreenGL(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EngineOptions options = Headless(720, 1280);
    options.headless = false;
    Engine engine(options);
    bench::BuildScene(60);
    for (int i = 0; i < 5; ++i) {
        engine.Step(1.0 / 45);
    }
    for (auto _ : state) {
        engine.Step(1.0 / 45);
    }
}
BENCHMARK(BM_FrameOffscreenGL)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The same frame without drawing: what the scene graph, components and events cost.
void BM_FrameNoDraw(benchmark::State& state) {
    EngineOptions options = Headless(720, 1280);
    options.render = false;
    Engine engine(options);
    bench::BuildScene(60);
    for (auto _ : state) {
        engine.Step(1.0 / 45);
    }
}
BENCHMARK(BM_FrameNoDraw)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Start-up to the first drawn frame: engine, scene, first frame (sprites uploaded, labels rasterised).
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine(Headless(720, 1280));
        bench::BuildScene(60);
        engine.Step(1.0 / 45);
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
