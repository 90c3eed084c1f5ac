// Frames of the real "Stage" scene in a real window (run it under a display: xvfb-run), drawn in
// software into the window's surface or through the accelerated renderer. The argument picks the
// renderer: 0 software, 1 accelerated. process_cpu_ms is the whole process's CPU per frame, so it
// counts a software rasterizer's own threads, which the benchmark's CPU time (this thread) misses.
#include <benchmark/benchmark.h>

#include "BenchStage.h"

#include <SDL.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>

#include "control/StageManager.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

platform::RendererChoice ChoiceOf(const benchmark::State& state) {
    return state.range(0) == 0 ? platform::RendererChoice::Software : platform::RendererChoice::Accelerated;
}

struct Stage : BenchStage {
    explicit Stage(const benchmark::State& state) : BenchStage("light_bench", 720, 1280, true, ChoiceOf(state)) {}
};

// Per frame, averaged over the run: the process's CPU and the screen pixels drawn again.
struct Counters {
    benchmark::State& state;
    platform::Renderer& renderer;
    double startCpu = ProcessCpuMs();
    int64_t redrawn = 0;
    void Frame() { redrawn += renderer.RedrawnAreaLastFrame(); }
    ~Counters() {
        state.counters["process_cpu_ms"] =
            benchmark::Counter(ProcessCpuMs() - startCpu, benchmark::Counter::kAvgIterations);
        state.counters["redrawn_px"] = benchmark::Counter(static_cast<double>(redrawn), benchmark::Counter::kAvgIterations);
        state.SetLabel(renderer.DrawsIntoWindowSurface() ? "window surface" : "accelerated");
    }
};

// A face-up card dragged to and fro across the table through pointer events, one move a frame.
void BM_WindowCardDragFrame(benchmark::State& state) {
    Stage stage(state);
    auto* view = SolitaireStageViewHelperClass::instance();
    CardItem* top = view->tableuStacks.back()->getChildestItem();
    const platform::RectTransform& rt = top->Owner().Transform();
    platform::Vector2 start = rt.TransformPoint(rt.GetRect().Center());
    float width = static_cast<float>(platform::Screen::Width());
    stage.harness->Press(start);
    stage.harness->MoveTo({start.x - 40, start.y - 40});
    if (view->draggedCard == nullptr) {
        state.SkipWithError("the card was not picked up");
        return;
    }
    int frame = 0;
    {
        Counters counters{state, *stage.harness->GetEngine().GetRenderer()};
        for (auto _ : state) {
            float t = static_cast<float>(frame++ % 60) / 60.0f;
            float x = width * (0.15f + 0.7f * (t < 0.5f ? 2 * t : 2 - 2 * t));
            stage.harness->MoveTo({x, start.y - 200});
            counters.Frame();
        }
    }
    stage.harness->Release({start.x, start.y});
}
BENCHMARK(BM_WindowCardDragFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Deals again and again; with cover, under an opaque full-screen cover as at start-up.
void DealFrames(benchmark::State& state, bool cover) {
    Stage stage(state);
    if (cover) {
        platform::GameObject* node = platform::GameObject::Create("BenchCover");
        node->AddComponent<platform::Canvas>()->SetSortingOrder(30000);
        node->AddComponent<platform::Image>()->SetColor({0.05f, 0.25f, 0.12f, 1});
        stage.harness->Step(2);
    }
    auto* view = SolitaireStageViewHelperClass::instance();
    Counters counters{state, *stage.harness->GetEngine().GetRenderer()};
    for (auto _ : state) {
        state.PauseTiming();
        if (!view->IsDealing()) {
            StageManager::instance()->OnRestartGame();
        }
        state.ResumeTiming();
        stage.harness->Step();
        counters.Frame();
    }
}
void BM_WindowDealAnimationFrame(benchmark::State& state) {
    DealFrames(state, false);
}
BENCHMARK(BM_WindowDealAnimationFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
void BM_WindowDealUnderCoverFrame(benchmark::State& state) {
    DealFrames(state, true);
}
BENCHMARK(BM_WindowDealUnderCoverFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A play that wakes the sleeping audio device (SDL_AUDIODRIVER picks it; dummy when unset): the
// time is the play's call on the main thread, and wake_ms the time from the call to the device's
// first buffer mixed with the clip in it. Argument 0: the play comes as the device has just gone
// to sleep; 1: after 200 ms of silence.
void BM_AudioWake(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    double now = 0;
    platform::Audio::SetClock([&now] { return now; });
    platform::Audio::Init(false);
    if (platform::Audio::Device() == platform::Audio::DeviceState::Silent) {
        state.SkipWithError("no audio device");
        return;
    }
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = "tick";
    clip->samples.assign(441, 1000);
    platform::AudioSource source;
    source.SetClip(clip);
    double wakeMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        source.Stop();
        platform::Audio::Idle();
        now += 2;
        platform::Audio::Idle();
        if (state.range(0) == 1) {
            SDL_Delay(200);
        }
        const int64_t passes = platform::Audio::MixPasses();
        const uint64_t start = SDL_GetPerformanceCounter();
        state.ResumeTiming();
        source.Play();
        state.PauseTiming();
        while (platform::Audio::MixPasses() == passes) {
            SDL_Delay(0);
        }
        wakeMs += static_cast<double>(SDL_GetPerformanceCounter() - start) * 1e3 /
                  static_cast<double>(SDL_GetPerformanceFrequency());
        state.ResumeTiming();
    }
    state.counters["wake_ms"] = benchmark::Counter(wakeMs, benchmark::Counter::kAvgIterations);
    platform::Audio::Shutdown();
    platform::Audio::SetClock(nullptr);
}
BENCHMARK(BM_AudioWake)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
