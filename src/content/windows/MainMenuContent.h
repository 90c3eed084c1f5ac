#pragma once

namespace platform {
class GameObject;
}

// Builds the scene object "MainMenu" under the pop-up canvas: its panel with an upright and a landscape
// layout, each with play, the daily challenge, the settings and the statistics (and in a development
// build "Debug Calendar" and "Debug Clear Data"), and the switch between the layouts.
platform::GameObject* BuildMainMenu(platform::GameObject* parent);
