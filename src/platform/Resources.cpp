/*
 * Finds and reads the data files shipped with the program, and builds object trees from registered
 * builder functions. File access goes through one lookup that tries two folders placed relative to
 * the executable, so the working directory plays no part. Builders sit in one process-wide map
 * keyed by name. Building runs one between the engine's begin and end calls, which must stay
 * paired even when the builder throws.
 */
#include "platform/Resources.h"

#include <SDL.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Log.h"

namespace platform {
namespace {
// Reads the running program's link under /proc first and asks SDL only if that fails; empty when
// neither answers.
std::filesystem::path ProgramDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        return exe.parent_path();
    }
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path dir(base);
        SDL_free(base);
        return dir;
    }
    return {};
}
}  // namespace

std::optional<std::filesystem::path> Resources::FindDataFile(const std::string& relative) {
    std::vector<std::filesystem::path> roots;
    auto dir = ProgramDir();
    // With no program folder the list stays empty: joining onto an empty path would give plain
    // "assets", which resolves against the working directory.
    if (!dir.empty()) {
        roots.push_back(dir / "assets");
        roots.push_back(dir / ".." / "share" / "solitaire" / "assets");
    }
    for (const auto& root : roots) {
        std::error_code ec;
        auto candidate = root / relative;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::string Resources::LoadText(const std::string& relative) {
    auto path = FindDataFile(relative);
    if (!path) {
        Log::Error("Data file " + relative + " is missing: it is looked for in assets/ next to the program and in "
                   "../share/solitaire/assets/");
        throw std::runtime_error("Asset can't found");
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        Log::Error("Data file " + relative + " (" + path->string() + ") cannot be read");
        throw std::runtime_error("Asset can't found");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Resources::CheckDataFile(const std::string& relative, const std::string& purpose) {
    auto path = FindDataFile(relative);
    if (!path) {
        Log::Error("Data file " + relative + " is missing: it is looked for in assets/ next to the program and in "
                   "../share/solitaire/assets/; " + purpose + " cannot be played");
        return false;
    }
    if (::access(path->c_str(), R_OK) != 0) {
        Log::Error("Data file " + relative + " (" + path->string() + ") cannot be read: " + std::strerror(errno) +
                   "; " + purpose + " cannot be played");
        return false;
    }
    return true;
}

}  // namespace platform

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace platform {
namespace {
// Built on first use, so a registration made during static initialization in another source file
// finds a live map.
std::map<std::string, Resources::TemplateBuilder>& Templates() {
    static std::map<std::string, Resources::TemplateBuilder> templates;
    return templates;
}
}  // namespace

void Resources::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    Templates()[name] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& name) {
    return Templates().count(name) != 0;
}

void Resources::ClearTemplates() {
    Templates().clear();
}

GameObject* Resources::Instantiate(const std::string& name, GameObject* parent) {
    auto it = Templates().find(name);
    if (it == Templates().end() || !it->second) {
        throw std::runtime_error("Asset can't found");
    }
    // A copy, so a builder that replaces its own entry or clears the map does not destroy the
    // function that is running.
    TemplateBuilder build = it->second;
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = build(parent);
    } catch (...) {
        engine.EndBuild(nullptr);
        throw;
    }
    // A root named "HUD" becomes "HUD(Clone)" before the build is closed, so whatever EndBuild
    // wakes sees the final name.
    if (root) {
        root->SetName(root->Name() + "(Clone)");
    }
    engine.EndBuild(root);
    return root;
}

}  // namespace platform
