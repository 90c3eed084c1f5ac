#pragma once

#include <filesystem>
#include <string>

// What OpenGL draws with on this display, asked of a child process (this program run with
// kProbeFlag), so that the OpenGL libraries stay out of the game. The answer is kept in the data
// folder for the display: later starts use it at once and ask again beside the game, for the next.
constexpr const char* kProbeFlag = "--probe-renderer";
std::string ProbeOpenGlInChild(const std::filesystem::path& dataFolder);
// Waits for a probe still running beside the game (before exit).
void FinishRendererProbe();
// The child's side: prints the renderer string and returns the exit code.
int RunRendererProbe();
