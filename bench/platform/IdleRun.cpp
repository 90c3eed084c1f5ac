// Runs the real main loop over a still 300-node table for a number of seconds (10 by default) and
// prints the CPU seconds it used, then the same with 60 sprites moving for comparison.
#include "BenchScene.h"

#include "platform/Application.h"
#include "platform/Engine.h"

#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace platform;

namespace {
// User and system time of the whole process, every thread included, counted since the process
// began; a cost is therefore the difference of two readings. With 1 s and 700000 µs of user time
// and 600000 µs of system time it returns 2.3.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The clocks start after the engine and the scene are built, so their set-up is left out of the
// figures. The engine is a local and is gone before the next Run builds its own.
void Run(const char* what, int moving, double seconds) {
    EngineOptions options;
    options.headless = true;
    options.width = 720;
    options.height = 1280;
    options.commitPrefs = false;
    Engine engine(options);
    Application::SetTargetFrameRate(45);
    bench::BuildScene(moving);
    double startCpu = CpuSeconds();
    uint64_t start = SDL_GetPerformanceCounter();
    int64_t frames = 0;
    LoopOptions loop;
    double firstFrameCpu = 0;
    // Captures this function's locals by reference, which holds because RunMainLoop returns before
    // they go out of scope.
    loop.afterFrame = [&](int64_t frame) {
        frames = frame;
        if (frame == 1) {
            firstFrameCpu = CpuSeconds() - startCpu;
        }
        double wall =
            static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
        // Checked after a frame has ended, so the wall time printed can run a little past the
        // seconds asked for.
        if (wall >= seconds) {
            Application::Quit();
        }
    };
    RunMainLoop(engine, loop);
    double wall = static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
    std::printf("%s: %.3f s of CPU over %.2f s of wall time, %lld frames (first frame %.3f s)\n", what,
                CpuSeconds() - startCpu, wall, static_cast<long long>(frames), firstFrameCpu);
}
}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // atof gives 0 for text that is no number, and the run then quits after its first frame.
    double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    Run("still table", 0, seconds);
    Run("60 moving sprites", 60, seconds);
    return 0;
}
