#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "platform/Log.h"
#include "platform/Math.h"

namespace platform {
class Engine;
}

// No card moves, turns or is being dealt, the saved game is restored and the loading cover is gone
// (true when there is no table). The auto-complete loop counts only while it has cards to tap.
bool TableSettled();

// Plays a script of player actions through the real event system, one frame at a time at the game's
// frame rate on a fixed clock. Lines (coordinates are window pixels, origin top left):
//   tap X Y | drag X1 Y1 X2 Y2 | press NAME | card ID | key back | orientation auto|portrait|landscape |
//   hand left|right | wait SECONDS | shot FILE | dump | complete80 | winnable | type TEXT | log | quit
// Blank lines and lines starting with # are skipped. After each input the table is let settle.
class ScriptPlayer {
public:
    ScriptPlayer(platform::Engine& engine, std::ostream& out);

    // The longest `wait` a line may ask for.
    static constexpr double MaxWaitSeconds = 86400;

    // 0 when the script ran to its end, to `quit` or until the program was asked to quit (its back key at the
    // bare table, SIGTERM, SIGINT); 2 for a line it cannot run (named in the log) or a script that cannot be read.
    int Run(std::istream& script);
    int RunFile(const std::filesystem::path& file);
    // One line; false for a line it cannot run.
    bool RunLine(const std::string& line);
    bool QuitRequested() const { return quit; }

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Frames until no card moves or is dealt (at most five seconds).
    void Settle();
    void Tap(platform::Vector2 windowPoint);
    void Drag(platform::Vector2 from, platform::Vector2 to);
    // The view's and the logic's 52 cards, then score, moves and time.
    void Dump();

private:
    platform::Engine& engine;
    std::ostream& out;
    double frameSeconds;
    bool quit = false;
    bool stopped = false;
    // What the game logged since the last `log` line.
    platform::Log::Capture logged;

    void PushMouse(int type, platform::Vector2 windowPoint);
};

// The program's --script: runs the file on the running engine, then returns the exit code.
int RunScriptFile(platform::Engine& engine, const std::filesystem::path& file);
