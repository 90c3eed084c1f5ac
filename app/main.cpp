/*
 * Turns the command line into one run of the program. The probe child is split off first, then the
 * flags are parsed, and the jobs that only write art, icons or sounds finish before the data
 * folder is claimed. The history export needs the folder and the store but no engine. Otherwise
 * the engine, store, audio, random generator and game content are set up in that order, a scene is
 * loaded, and either a script or the main loop runs. Exit codes are 0 for success, 1 for a failed
 * job, 2 for a bad command line and 3 for a refused data folder; a script returns its own.
 */
#include "RendererProbe.h"
#include "content/RegisterGame.h"
#include "content/art/AppIcon.h"
#include "content/art/ArtReview.h"
#include "diag/ScriptPlayer.h"
#include "persistence/CalendarDate.h"
#include "persistence/GameHistory.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/GameSetup.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/WindowPlacement.h"

#include <SDL.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: solitaire [options]\n"
    "  --headless          draw offscreen, no window, no sound device\n"
    "  --data-dir DIR      keep preferences and the device identifier in DIR\n"
    "  --size WxH          window or offscreen size in pixels (default: the window as last left, else\n"
    "                      720x1280)\n"
    "  --renderer KIND     software, accelerated or auto (default): auto draws in software into the\n"
    "                      window when OpenGL has no graphics card behind it\n"
    "  --seed N            seed the random generators (the engine's and the game's)\n"
    "  --frames N          stop after N frames\n"
    "  --screenshot FILE   save the last frame as PNG (with --frames)\n"
    "  --scene NAME        start with that scene instead of the game's start-up scene\n"
    "  --today YYYY-MM-DD  take that day as today for the whole run (the daily challenge, the records)\n"
    "  --script FILE       play the lines of FILE through the real input at the game's frame rate\n"
    "                      on a fixed clock, then exit (see README: the scripted mode)\n"
    "  --art-sheet FILE    write every painted sprite and composed card to one PNG and exit\n"
    "  --sound-dump DIR    write every synthesized sound as a WAV file into DIR and exit\n"
    "  --paint-icon SIZE FILE  paint the program's icon SIZE pixels square into the PNG FILE and exit\n"
    "  --export-history FILE  write the history of games played as CSV to FILE and exit\n"
    "  --help              show this and exit\n"
    "  --version           show the version and exit\n";

// What the command line asked for. An empty string, an empty optional, -1 frames or an icon size
// of 0 means that the option was not given.
struct Flags {
    bool headless = false;
    std::string dataDir;
    int width = 720;
    int height = 1280;
    platform::RendererChoice renderer = platform::RendererChoice::Auto;
    // Width and height always hold a usable size, so this alone tells a requested 720x1280 from
    // the default.
    bool sizeGiven = false;
    std::optional<uint32_t> seed;
    int frames = -1;
    std::string screenshot;
    std::string scene;
    std::string script;
    std::string artSheet;
    std::string soundDump;
    int iconSize = 0;
    std::string iconFile;
    std::optional<CalendarDate> today;
    std::string exportHistory;
};

// The whole text must be a number that fits T: "12x", an empty text and an overflowing value are
// refused. from_chars skips no leading spaces and accepts no plus sign.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Returns the exit code when the program should stop at once.
std::optional<int> ParseFlags(int argc, char** argv, Flags& flags) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves i on to the next word and returns it, whatever it looks like, so the loop does not
        // read it again as an option. Null means the words ran out, and the message is already
        // printed.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "solitaire: %s needs a value\n%s", name, kUsage);
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("solitaire %s\n", SOLITAIRE_VERSION);
            return 0;
        }
        if (arg == "--headless") {
            flags.headless = true;
        } else if (arg == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) {
                return 2;
            }
            flags.dataDir = v;
        } else if (arg == "--size") {
            const char* v = value("--size");
            if (!v) {
                return 2;
            }
            std::string_view s = v;
            // For "720x1280" x is 3, which leaves "720" before it and "1280" after it. The limits
            // are tested only once both halves have parsed, and both sides must lie from 16 to
            // 16384.
            auto x = s.find('x');
            if (x == std::string_view::npos || !ParseNumber(s.substr(0, x), flags.width) ||
                !ParseNumber(s.substr(x + 1), flags.height) || flags.width < 16 || flags.height < 16 ||
                flags.width > 16384 || flags.height > 16384) {
                std::fprintf(stderr, "solitaire: --size wants WxH, for example 720x1280 (got %s)\n", v);
                return 2;
            }
            flags.sizeGiven = true;
        } else if (arg == "--renderer") {
            const char* v = value("--renderer");
            if (!v) {
                return 2;
            }
            if (!platform::Renderer::ParseChoice(v, flags.renderer)) {
                std::fprintf(stderr, "solitaire: --renderer wants software, accelerated or auto (got %s)\n", v);
                return 2;
            }
        } else if (arg == "--seed") {
            const char* v = value("--seed");
            // Parsed into a local first, so that flags.seed is set only by a valid number. Being
            // unsigned, it refuses a minus sign.
            uint32_t seed = 0;
            if (!v) {
                return 2;
            }
            if (!ParseNumber(std::string_view(v), seed)) {
                std::fprintf(stderr, "solitaire: --seed wants a whole number\n");
                return 2;
            }
            flags.seed = seed;
        } else if (arg == "--frames") {
            const char* v = value("--frames");
            if (!v) {
                return 2;
            }
            // 0 is refused as well, which leaves the negative default as the one sign of no limit
            // given.
            if (!ParseNumber(std::string_view(v), flags.frames) || flags.frames < 1) {
                std::fprintf(stderr, "solitaire: --frames wants a number of frames, 1 or more\n");
                return 2;
            }
        } else if (arg == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) {
                return 2;
            }
            flags.screenshot = v;
        } else if (arg == "--script") {
            const char* v = value("--script");
            if (!v) {
                return 2;
            }
            flags.script = v;
        } else if (arg == "--art-sheet") {
            const char* v = value("--art-sheet");
            if (!v) {
                return 2;
            }
            flags.artSheet = v;
        } else if (arg == "--paint-icon") {
            const char* size = value("--paint-icon");
            // The second call takes the word after the size. In "--paint-icon 64 icon.png" the
            // size is "64" and the file "icon.png"; if either is missing, file is null.
            const char* file = size ? value("--paint-icon") : nullptr;
            if (!file) {
                return 2;
            }
            if (!ParseNumber(std::string_view(size), flags.iconSize) || flags.iconSize < 8 ||
                flags.iconSize > 1024) {
                std::fprintf(stderr, "solitaire: --paint-icon wants a size from 8 to 1024 (got %s)\n", size);
                return 2;
            }
            flags.iconFile = file;
        } else if (arg == "--sound-dump") {
            const char* v = value("--sound-dump");
            if (!v) {
                return 2;
            }
            flags.soundDump = v;
        } else if (arg == "--today") {
            const char* v = value("--today");
            if (!v) {
                return 2;
            }
            // Parse gives an empty optional for a text it does not accept, which would otherwise
            // pass for no date given.
            flags.today = CalendarDate::Parse(v);
            if (!flags.today) {
                std::fprintf(stderr, "solitaire: --today wants a date as YYYY-MM-DD, for example 2027-01-15 (got %s)\n",
                             v);
                return 2;
            }
        } else if (arg == "--export-history") {
            const char* v = value("--export-history");
            if (!v) {
                return 2;
            }
            flags.exportHistory = v;
        } else if (arg == "--scene") {
            const char* v = value("--scene");
            if (!v) {
                return 2;
            }
            flags.scene = v;
        } else {
            std::fprintf(stderr, "solitaire: unknown option %s\n%s", argv[i], kUsage);
            return 2;
        }
    }
    // Done after the loop, so that the order of --screenshot and --frames does not matter. A
    // screenshot needs a last frame, hence a default of 60.
    if (!flags.screenshot.empty() && flags.frames < 0) {
        flags.frames = 60;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    // This comes before ParseFlags, which would refuse the flag as unknown, and before the data
    // folder is claimed, which the parent may already hold. The test matches the two words that
    // the parent passes to the child.
    if (argc == 2 && std::strcmp(argv[1], kProbeFlag) == 0) {
        return RunRendererProbe();
    }
    Flags flags;
    // An engaged optional ends the program even when it holds 0, as after --help or --version.
    if (auto exit = ParseFlags(argc, argv, flags)) {
        return *exit;
    }
    // The icon is looked at first, so with --art-sheet or --sound-dump on the same command line
    // only the icon is written.
    if (!flags.iconFile.empty()) {
        return art::WriteAppIcon(flags.iconSize, flags.iconFile) ? 0 : 1;
    }
    if (!flags.artSheet.empty() || !flags.soundDump.empty()) {
        // Review output needs no window: the art is painted and the sounds made in memory.
        bool ok = true;
        if (!flags.artSheet.empty()) {
            ok = WriteArtSheet(flags.artSheet, flags.width, flags.height) && ok;
        }
        // The sounds are written even when the sheet failed; one failure is enough for exit code
        // 1.
        if (!flags.soundDump.empty()) {
            ok = DumpSounds(flags.soundDump) && ok;
        }
        return ok ? 0 : 1;
    }
    if (flags.headless) {
        // The final 0 leaves a driver already set in the environment alone. It must be set before
        // the audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (flags.today) {
        // The lambda holds its own copy, and the day stays the same even if the run goes past
        // midnight.
        const CalendarDate today = *flags.today;
        CalendarDate::SetTodaySource([today] { return today; });
        platform::Log::Info("Today is taken as " + std::to_string(today.year) + "-" + std::to_string(today.month) +
                            "-" + std::to_string(today.day));
    }
    // A file-size limit refuses a write as a full disk does, and the store copes with either; the signal
    // it also sends would end the game instead.
    std::signal(SIGXFSZ, SIG_IGN);
    using namespace platform;
    // The folder must be chosen before it is claimed, or the claim would fall on the default one.
    if (!flags.dataDir.empty()) {
        Application::SetPersistentDataPath(flags.dataDir);
    }
    // Before anything reads or writes the folder: a second copy must leave the first one's data alone.
    if (std::string refusal; !Application::ClaimDataFolder(refusal)) {
        Log::Error("solitaire: " + refusal);
        std::fprintf(stderr, "solitaire: %s\n", refusal.c_str());
        return 3;
    }
    if (!flags.exportHistory.empty()) {
        // The store alone: no window, no sound.
        PlayerPrefs::Open(Application::PersistentDataPath() / "prefs.sqlite");
        // Both the export and the count below need the store open, so it is closed only after the
        // message.
        const bool ok = game_history::ExportCsv(flags.exportHistory);
        if (ok) {
            std::printf("solitaire: %d games written to %s\n", game_history::Count(),
                        flags.exportHistory.c_str());
        } else {
            std::fprintf(stderr, "solitaire: the history could not be written to %s\n",
                         flags.exportHistory.c_str());
        }
        PlayerPrefs::Close();
        return ok ? 0 : 1;
    }
    // Set before the engine is built with the chosen renderer. The path is looked up when the
    // probe is called, after the folder has been settled.
    platform::Renderer::SetOpenGlProbe([] { return ProbeOpenGlInChild(platform::Application::PersistentDataPath()); });
    try {
        EngineOptions options;
        options.headless = flags.headless;
        options.width = flags.width;
        options.height = flags.height;
        options.renderer = flags.renderer;
        Engine engine(options);
        Application::SetOpenUrlForReal(!flags.headless);
        PlayerPrefs::Open(Application::PersistentDataPath() / "prefs.sqlite");
        // A window opens where the player left it, unless a size was asked for.
        if (!flags.headless && !flags.sizeGiven) {
            window_placement::Restore(engine);
        }
        Audio::Init(flags.headless);
        // The generator is seeded before the game registers and the first scene loads, so random
        // draws made there repeat under the same seed.
        if (flags.seed) {
            Random::InitState(*flags.seed);
        } else {
            // Without a seed, the low 32 bits of the running counter make runs differ.
            Random::InitState(static_cast<uint32_t>(SDL_GetPerformanceCounter()));
        }
        GameSetup setup;
        setup.headless = flags.headless;
        setup.width = flags.width;
        setup.height = flags.height;
        // No seed and --seed 0 both arrive here as 0.
        setup.seed = flags.seed.value_or(0);
        setup.dataDir = Application::PersistentDataPath();
        // The URL prefixes and the start scene are read from setup after this call, so it must
        // stay ahead of those lines.
        content::RegisterGame(setup);
        Application::SetAllowedUrlPrefixes(setup.allowedUrlPrefixes);
        std::string first = !flags.scene.empty() ? flags.scene : setup.startScene;
        SceneManager::LoadSceneImmediately(first);

        int code = 0;
        if (!flags.script.empty()) {
            // A script takes the place of the main loop, so --frames and --screenshot have no
            // effect here and the window's place is not stored.
            code = RunScriptFile(engine, flags.script);
            // Quit is raised while the store and the audio are still up, so whatever it sets off
            // can still use them.
            engine.RaiseQuit();
            PlayerPrefs::Close();
            Audio::Shutdown();
            FinishRendererProbe();
            return code;
        }
        LoopOptions loop;
        loop.maxFrames = flags.frames;
        if (!flags.screenshot.empty()) {
            // With 60 frames the capture is requested when the callback receives 59. The request
            // has to come before the loop ends, because SavePng runs after it.
            loop.afterFrame = [&](int64_t frame) {
                if (frame + 1 == flags.frames && engine.GetRenderer()) {
                    engine.GetRenderer()->CaptureNextFrame();
                }
            };
        }
        RunMainLoop(engine, loop);
        window_placement::Store(engine);
        engine.RaiseQuit();
        if (!flags.screenshot.empty()) {
            // No renderer or a failed write turns the exit code to 1, but the shutdown below still
            // runs.
            if (engine.GetRenderer() && engine.GetRenderer()->SavePng(flags.screenshot)) {
                Log::Info("Screenshot saved to " + flags.screenshot);
            } else {
                code = 1;
            }
        }
        PlayerPrefs::Close();
        Audio::Shutdown();
        // Lets the background probe write its answer for the next start before the process ends.
        FinishRendererProbe();
        return code;
    } catch (const std::exception& e) {
        Log::Error(std::string("solitaire stopped: ") + e.what());
        return 1;
    }
}
