#pragma once

// Adds the windows to the running "Stage" scene: registers their assets and templates, builds the
// "PopUpWindow" canvas and the "AdsController", fills the game's window hooks, and connects the windows
// to the flow dispatcher, the stage manager, the saved game, the orientation handler, the table view and
// the sound. Call it once the scene's other objects are built.
void AddWindowsToStage();
