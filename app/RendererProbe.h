#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What OpenGL draws with on this display, asked of a child process (this program run with
// kProbeFlag), so that the OpenGL libraries stay out of the game. The answer is kept in the data
// folder for the display, and the child is always asked beside the game, for the next start: a
// start uses the kept answer at once, and with none (nullopt) draws in software, which works
// anywhere, rather than wait for the child before its first frame.
constexpr const char* kProbeFlag = "--probe-renderer";
std::optional<std::string> ProbeOpenGlInChild(const std::filesystem::path& dataFolder);
// Waits for a probe still running beside the game (before exit).
void FinishRendererProbe();
// The child's side: prints the renderer string and returns the exit code.
int RunRendererProbe();
