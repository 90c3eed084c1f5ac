#include "platform/Resources.h"

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace platform {
namespace {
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
    if (!dir.empty()) {
        roots.push_back(dir / "assets");
        roots.push_back(dir / ".." / "share" / "solitaire" / "assets");
    }
#ifdef SOLITAIRE_SOURCE_ASSETS_DIR
    roots.emplace_back(SOLITAIRE_SOURCE_ASSETS_DIR);
#endif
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
        throw std::runtime_error("Asset can't found");
    }
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace platform
