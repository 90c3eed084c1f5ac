/*
 * Holds the program-wide state that is not tied to a scene and carries out its requests to the
 * system. The state is static, so it has no owner or set-up call. Quit and RequestFrame merely
 * raise flags, while full screen and minimising also act on the engine's window when there is one.
 * The data folder is the base of the rest: the instance lock and the device identifier are files
 * in it, so the folder has to be chosen before either is used.
 */
#include "platform/Application.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/WindowPlacement.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace platform {

void Application::Quit() {
    quitRequested_ = true;
}

// The wish is stored before the window is looked for, so a call without an engine or renderer
// still shows in IsFullScreen. A refusal by SDL is logged and the layout is refreshed anyway.
void Application::SetFullScreen(bool on) {
    fullScreen_ = on;
    if (!Engine::Exists() || Engine::Current().GetRenderer() == nullptr) {
        return;
    }
    if (SDL_Window* window = Engine::Current().GetRenderer()->Window()) {
        if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Info(std::string("Full screen could not be changed: ") + SDL_GetError());
        }
        window_placement::CoverScreenWithoutWindowManager(window, on);
        // Not every system reports the new size as a window event: the layout follows it now.
        Renderer& renderer = *Engine::Current().GetRenderer();
        renderer.RefreshSize();
        Engine::Current().OnScreenResized(renderer.Width(), renderer.Height());
    }
}

std::filesystem::path Application::PersistentDataPath() {
    if (dataPath_.empty()) {
        if (char* pref = SDL_GetPrefPath("Solitaire", "solitaire")) {
            dataPath_ = pref;
            SDL_free(pref);
        } else {
            dataPath_ = std::filesystem::temp_directory_path() / "solitaire";
        }
    }
    // Runs on each call, so a folder deleted meanwhile comes back. The error code keeps a failure
    // from throwing; callers find out when they open a file.
    std::error_code ec;
    std::filesystem::create_directories(dataPath_, ec);
    return dataPath_;
}

void Application::SetPersistentDataPath(std::filesystem::path dir) {
    dataPath_ = std::move(dir);
    // The identifier belongs to the folder, so the cached one must not follow into the new one.
    deviceId_.clear();
}

bool Application::ClaimDataFolder(std::string& refusal) {
    // No dot in the name: resetting the game's data deletes the folder's files that have one.
    const std::filesystem::path file = PersistentDataPath() / "instance-lock";
    // A lock of our own is dropped first: flock ties it to the open file, so a second open in this
    // same process would be refused too.
    if (folderLock_ >= 0) {
        ::close(folderLock_);
        folderLock_ = -1;
    }
    bool writable = true;
    // Opened without O_TRUNC, because a refused start still has to read the holder's process
    // number. O_CLOEXEC keeps child processes from inheriting the descriptor, which would hold the
    // lock after this process has ended.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A read-only folder: a lock file left there still serves, opened for reading.
        writable = false;
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        Log::Info("Application: cannot lock the data folder " + PersistentDataPath().string() + " (" +
                  std::strerror(errno) + "); going on without the lock");
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since pread and close may overwrite errno.
        const int error = errno;
        char holder[32] = {};
        const ssize_t got = ::pread(fd, holder, sizeof holder - 1, 0);
        ::close(fd);
        std::string pid = got > 0 ? std::string(holder, static_cast<size_t>(got)) : std::string();
        // With nothing but blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole string is erased.
        pid.erase(pid.find_last_not_of(" \r\n") + 1);
        if (error == EWOULDBLOCK) {
            refusal = "another copy of the game is running on the data folder " + PersistentDataPath().string() +
                      (pid.empty() ? "" : " (process " + pid + ")") +
                      "; close it first, or start this one with --data-dir on another folder";
            return false;
        }
        Log::Info("Application: cannot lock the data folder " + PersistentDataPath().string() + " (" +
                  std::strerror(error) + "); going on without the lock");
        return true;
    }
    if (writable) {
        // Who holds it, for the message a second start shows.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
            Log::Info("Application: cannot note this process in " + file.string());
        }
    }
    // The descriptor stays open on purpose: closing it would give up the lock.
    folderLock_ = fd;
    return true;
}

std::string Application::DeviceUniqueIdentifier() {
    if (!deviceId_.empty()) {
        return deviceId_;
    }
    auto file = PersistentDataPath() / "device-id";
    {
        std::ifstream in(file);
        std::string id;
        // Anything but 32 lower-case hex digits, such as a file cut short, counts as missing and
        // is replaced below.
        if (in >> id && id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos) {
            deviceId_ = id;
            return deviceId_;
        }
    }
    std::random_device device;
    std::ostringstream hex;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        // Eight digits padded with zeros, plus the terminator, fill the nine bytes; four parts
        // make the 32 digits the check above expects.
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        hex << part;
    }
    deviceId_ = hex.str();
    std::ofstream out(file, std::ios::trunc);
    out << deviceId_ << "\n";
    // The new identifier still serves this run when it cannot be written, but the next start will
    // generate another.
    if (!out) {
        Log::Error("Could not keep the device identifier in " + file.string());
    }
    return deviceId_;
}

void Application::SetAllowedUrlPrefixes(std::vector<std::string> prefixes) {
    allowedPrefixes_ = std::move(prefixes);
}

bool Application::OpenURL(const std::string& url) {
    bool allowed = false;
    for (const auto& prefix : allowedPrefixes_) {
        // An empty prefix is skipped because it would match every address. Searching backwards
        // from position 0 tests the start of the address alone.
        if (!prefix.empty() && url.rfind(prefix, 0) == 0) {
            allowed = true;
            break;
        }
    }
    if (!allowed) {
        Log::Error("OpenURL refused an address that is not configured: " + url);
        return false;
    }
    lastOpenedUrl_ = url;
    Log::Info("OpenURL: " + url);
    if (openForReal_ && SDL_OpenURL(url.c_str()) != 0) {
        Log::Error(std::string("OpenURL failed: ") + SDL_GetError());
    }
    return true;
}

void Application::MoveTaskToBack() {
    // Counted before the window is looked for, so headless runs can see the request too.
    ++moveToBackCount_;
    if (Engine::Exists() && Engine::Current().GetRenderer()) {
        if (SDL_Window* window = Engine::Current().GetRenderer()->Window()) {
            SDL_MinimizeWindow(window);
        }
    }
}

void Application::RequestFrame() {
    frameRequested_ = true;
}

}  // namespace platform
