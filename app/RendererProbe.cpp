/*
 * Finds out the OpenGL renderer's name in a child process and keeps it in a small file. The parent
 * reads the file, starts a background task that spawns the child and rewrites the file if needed,
 * and returns without waiting for it. The child prints the name to its standard output, which the
 * parent reads through a pipe. The task's future is shared state: it must be waited for before the
 * data folder goes away.
 */
#include "RendererProbe.h"

#include "platform/Log.h"
#include "platform/Renderer.h"

#include <SDL.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>

extern char** environ;

namespace {

std::future<void> g_refresh;

// The display the answer belongs to.
std::string DisplayKey() {
    // For example "x11|:0|" with DISPLAY set to :0 and WAYLAND_DISPLAY unset. The bars keep the
    // two variables apart.
    std::string key = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        key += std::string("|") + (value ? value : "");
    }
    return key;
}

// Runs this program as the probe; empty when it fails (drawn in software then, which works anywhere).
std::string AskChild() {
    int out[2];
    if (pipe(out) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = "/proc/self/exe";
    char* argv[] = {self.data(), const_cast<char*>(kProbeFlag), nullptr};
    pid_t child = -1;
    int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or the read loop would never see the end of the
    // output.
    close(out[1]);
    std::string answer;
    if (failed == 0) {
        char buffer[512];
        // Reading to the end before waitpid keeps a child with much output from blocking on a full
        // pipe.
        for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) {
            answer.append(buffer, static_cast<size_t>(got));
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Output from a child that crashed or returned non-zero is dropped, even if it looks
        // complete.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            answer.clear();
        }
    }
    close(out[0]);
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) {
        answer.pop_back();
    }
    return answer;
}

void Keep(const std::filesystem::path& file, const std::string& key, const std::string& answer) {
    std::ofstream(file, std::ios::trunc) << key << "\n" << answer << "\n";
}

}  // namespace

std::optional<std::string> ProbeOpenGlInChild(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "renderer-probe";
    const std::string key = DisplayKey();
    std::string storedKey, stored;
    bool known = false;
    {
        // The file holds the key and then the answer. An empty second line still counts as known,
        // so a failed probe is remembered as an empty answer. Another display's key makes the
        // answer unknown.
        std::ifstream in(file);
        known = std::getline(in, storedKey) && storedKey == key && std::getline(in, stored);
    }
    // The task gets copies, since this function returns while it is still running.
    g_refresh = std::async(std::launch::async, [file, key, stored, known] {
        std::string now = AskChild();
        if (!known || now != stored) {
            Keep(file, key, now);
        }
    });
    if (!known) {
        return std::nullopt;
    }
    return stored;
}

void FinishRendererProbe() {
    // The future is invalid when no probe was started, and waiting on it then is not allowed.
    if (g_refresh.valid()) {
        g_refresh.wait();
    }
}

int RunRendererProbe() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    std::string name = platform::Renderer::ProbeOpenGlRenderer();
    SDL_Quit();
    std::printf("%s\n", name.c_str());
    return 0;
}
