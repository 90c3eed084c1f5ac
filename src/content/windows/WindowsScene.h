#pragma once

namespace platform {
struct GameSetup;
}
class IGameWindows;
struct StageParts;

// Lets the store page of the rate-us prompt through the address opener.
void AllowWindowAddresses(platform::GameSetup& setup);

// Adds the windows to the running "Stage" scene: registers their assets and templates, builds the
// "PopUpWindow" canvas and the "AdsController", connects the windows to the parts of the game they use
// (the flow dispatcher, the stage manager, the saved game, the orientation handler, the table view and
// the sound), and starts the rate-us prompt, checked once the saved game is restored. Returns the
// windows as the game control opens them. Call it once the scene's other parts are built.
IGameWindows* AddWindowsToStage(const StageParts& parts);
