#include "platform/Application.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Renderer.h"

#include <SDL.h>

#include <fstream>
#include <random>
#include <sstream>

namespace platform {

void Application::Quit() {
    quitRequested_ = true;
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
    std::error_code ec;
    std::filesystem::create_directories(dataPath_, ec);
    return dataPath_;
}

void Application::SetPersistentDataPath(std::filesystem::path dir) {
    dataPath_ = std::move(dir);
    deviceId_.clear();
}

std::string Application::DeviceUniqueIdentifier() {
    if (!deviceId_.empty()) {
        return deviceId_;
    }
    auto file = PersistentDataPath() / "device-id";
    {
        std::ifstream in(file);
        std::string id;
        if (in >> id && id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos) {
            deviceId_ = id;
            return deviceId_;
        }
    }
    std::random_device device;
    std::ostringstream hex;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        hex << part;
    }
    deviceId_ = hex.str();
    std::ofstream out(file, std::ios::trunc);
    out << deviceId_ << "\n";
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
