#pragma once

namespace platform {
struct GameSetup;
}

// Lets the store page of the rate-us prompt through the address opener.
void AllowWindowAddresses(platform::GameSetup& setup);

// Adds the windows to the running "Stage" scene: registers their assets and templates, builds the
// "PopUpWindow" canvas and the "AdsController", fills the game's window hooks, and connects the windows
// to the flow dispatcher, the stage manager, the saved game, the orientation handler, the table view and
// the sound, and starts the rate-us prompt, checked once the saved game is restored. Call it once the
// scene's other objects are built.
void AddWindowsToStage();
