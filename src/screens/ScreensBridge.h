#pragma once

#include <functional>
#include <string>

// What the windows ask of the game around them (the flow dispatcher, the stage manager, the saved game,
// the orientation handler, the table view, the sound). The scene that holds those parts fills it in;
// an empty entry is skipped and the window goes on without it.
struct ScreensBridge {
    std::function<void()> fromMenuToGame;
    std::function<void()> fromMenuToCalendar;
    std::function<void()> fromMenuToSettings;
    // Erases the saved game and the stored deal.
    std::function<void()> clearSavedGame;
    // The won game beat the mode's best time, or the mode had none.
    std::function<bool()> isNewBestTime;
    // The device is held upright; when empty the engine's device orientation answers.
    std::function<bool()> isVertical;
    std::function<void()> saveMedalCurrentMonth;
    // A sound effect by its name ("Shift", ...), honouring the sound setting.
    std::function<void(const std::string&)> playSound;
};

ScreensBridge& Screens();

// The device is upright: the bridge's answer, or the engine's device orientation.
bool ScreensIsVertical();
void ScreensPlaySound(const std::string& name);
