// Measured runs of the real program's scenes in the real loop: start-up to the first dealt frame, resident
// memory once dealt, and the CPU seconds of a still table over 10 s.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "RendererProbe.h"
#include "content/settings/GameSettingsAsset.h"
#include "content/stage/StageScene.h"
#include "control/StageManager.h"
#include "persistence/ContinueModeGame.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Renderer.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/GameSetup.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "table/CardMove.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

// User and system time of this process with its threads; a probe child is not included. For
// example 2 s and 1 s with 250000 and 500000 microseconds give 3.75.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Takes the number from the line that starts with "VmRSS:". The 6 skips that label, and stol
// passes over the blanks before the number and stops at the unit after it. Without such a line the
// result is -1.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// True once the stage exists, its game logic is set, the deal is over and no card is moving. The
// null tests matter because it is asked after each frame until it first holds, which may be before
// the scene is up.
bool Dealt() {
    auto* view = SolitaireStageViewHelperClass::instance();
    auto* manager = StageManager::instance();
    if (view == nullptr || manager == nullptr || !manager->gameLogic || view->IsDealing()) {
        return false;
    }
    // The end of the deal is not enough: a single card still on its way means the table is not at
    // rest.
    for (CardMove* move : view->Owner().GetComponentsInChildren<CardMove>()) {
        if (move->IsMoving()) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Arguments: none (headless), or "--window software|accelerated|auto": the real window (under a
// display) with that renderer, and the audio device as the program opens it (dummy driver unless
// SDL_AUDIODRIVER says otherwise); auto asks a child process what OpenGL draws with, as the program does.
int main(int argc, char** argv) {
    using namespace platform;
    // The probe starts /proc/self/exe, which is this program here, so it has to answer the flag
    // itself.
    if (argc == 2 && std::string(argv[1]) == kProbeFlag) {
        return RunRendererProbe();
    }
    // Times count from here, so loading the program before main is not part of them.
    const auto start = std::chrono::steady_clock::now();
    bool window = argc > 2 && std::string(argv[1]) == "--window";
    RendererChoice choice = RendererChoice::Auto;
    if (window && !Renderer::ParseChoice(argv[2], choice)) {
        std::fprintf(stderr, "control_run: --window wants software, accelerated or auto\n");
        return 2;
    }
    // The process number keeps runs at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("control_run_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Log::SetQuiet(true);
    Application::SetPersistentDataPath(folder);
    EngineOptions options;
    options.headless = true;
    options.width = 720;
    options.height = 1280;
    options.headless = !window;
    options.renderer = choice;
    if (window) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // In a new folder no answer is kept yet, so the probe's first call returns nullopt while
        // the child runs beside the measurement.
        Renderer::SetOpenGlProbe([folder] { return ProbeOpenGlInChild(folder); });
    }
    {
        // This scope destroys the engine before the folder is removed below.
        Engine engine(options);
        if (window) {
            Audio::Init(false);
            std::printf("drawing %s\n", engine.GetRenderer()->DrawsIntoWindowSurface() ? "in software into the window"
                                                                                      : "with the accelerated renderer");
        }
        PlayerPrefs::Open(folder / "prefs.sqlite");
        RegisterGameSettings();
        GameSetup setup;
        setup.width = options.width;
        setup.height = options.height;
        // Must come before the load, which reads the start scene from setup.
        RegisterStageScenes(setup);
        SceneManager::LoadSceneImmediately(setup.startScene);

        // A negative value means not reached yet. If the loop ends early, it is printed as it is,
        // so -1 s appears as -1000 ms.
        double firstTable = -1;
        double firstDealt = -1;
        double firstDealtCpu = 0;
        long rss = 0;
        double stillStartCpu = -1;
        double stillStartReal = 0;
        double stillCpu = 0;
        long stillRss = 0;
        LoopOptions loop;
        loop.afterFrame = [&](int64_t) {
            double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Recorded once, at the first frame with at least 52 cards registered, whether or not
            // they have reached their places.
            if (auto* view = SolitaireStageViewHelperClass::instance();
                firstTable < 0 && view != nullptr && view->cardsById.size() >= 52) {
                firstTable = now;
            }
            // The test for a negative value comes first, so the search through the cards stops
            // once the deal has been seen.
            if (firstDealt < 0 && Dealt()) {
                firstDealt = now;
                firstDealtCpu = CpuSeconds();
                rss = ResidentKiB();
            }
            // The loading cover goes at the gate; from then on the table is still.
            if (firstDealt >= 0 && stillStartCpu < 0 && GameObject::FindGlobal("LoadingCover") == nullptr &&
                now > firstDealt + 1.0) {
                // The baseline is taken more than 1 s after the deal, which keeps the end of the
                // start-up out of the figure. With the deal done at 2.5 s, it falls after 3.5 s
                // and the run ends after 13.5 s.
                stillStartCpu = CpuSeconds();
                stillStartReal = now;
            }
            if (stillStartCpu >= 0 && now - stillStartReal >= 10.0) {
                // Only the difference counts, so the CPU time of start-up and deal drops out.
                stillCpu = CpuSeconds() - stillStartCpu;
                stillRss = ResidentKiB();
                // The loop has no frame limit set here, so this request is what ends the
                // measurement.
                Application::Quit();
            }
        };
        RunMainLoop(engine, loop);
        std::printf("start-up to the first frame of the table with its 52 cards: %.0f ms\n",
                    firstTable * 1000);
        std::printf("start-up to the first dealt frame: %.0f ms (CPU %.0f ms; the deal animation included)\n",
                    firstDealt * 1000, firstDealtCpu * 1000);
        std::printf("resident memory after dealing: %.1f MiB, once the table rested 10 s: %.1f MiB\n",
                    static_cast<double>(rss) / 1024.0, static_cast<double>(stillRss) / 1024.0);
        std::printf("CPU of a still table over 10 s: %.3f s\n", stillCpu);
        PlayerPrefs::Close();
        Audio::Shutdown();
    }
    // The probe writes its answer into the folder, so it must be finished before the folder is
    // deleted.
    FinishRendererProbe();
    std::filesystem::remove_all(folder);
    return 0;
}
