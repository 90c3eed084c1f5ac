#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// What the program hands the game at start-up, and what the game answers. The game's one
// registration function (RegisterGame in content/RegisterGame.h) registers its scenes, templates and
// settings assets and names the scene to start with.
struct GameSetup {
    // Given by the program.
    bool headless = false;
    int width = 0;
    int height = 0;
    uint32_t seed = 0;
    std::filesystem::path dataDir;

    // Set by the game.
    std::string startScene;
    std::vector<std::string> allowedUrlPrefixes;  // addresses Application::OpenURL may open
};

}  // namespace platform
