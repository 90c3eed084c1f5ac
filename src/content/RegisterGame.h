#pragma once

namespace platform {
struct GameSetup;
}

namespace content {

// Everything the program needs to start the game: scenes, templates, settings assets and art,
// the addresses the game may open, and the scene to start with.
void RegisterGame(platform::GameSetup& setup);

}  // namespace content
