#pragma once

#include <vector>

#include "platform/Component.h"

namespace platform {
class GameObject;
}
class GameFlowDispatcher;

// The main menu: play, the daily challenge, the settings and the statistics, and in a development
// build two debug buttons. Its panel is on screen while the game is at the menu (`isMenu`): the HUD's
// back-to-menu button brings it, play takes it away.
class MainMenuScreen : public platform::Component {
public:
    platform::GameObject* panel = nullptr;
    // Shown only while the scene has the window they lead to; one of each per layout (portrait and
    // landscape).
    std::vector<platform::GameObject*> dailyButtons;
    std::vector<platform::GameObject*> settingsButtons;
    // Present only in a development build.
    std::vector<platform::GameObject*> debugButtons;
    // Where play, the calendar and the settings lead; the scene wires it, and none logs each press.
    GameFlowDispatcher* flow = nullptr;

    // The scene a launch starts with; "Debug Clear Data" goes back to it.
    static constexpr const char* StartupSceneName = "Startup";

    static bool IsDevelopmentBuild();

    void Update() override;

    void PlayGame();
    void ShowCallendar();
    void ShowSettings();
    void ShowStats();
    void OnDebug();
    void OnDebugSettingsClear();

private:
    GameFlowDispatcher* Flow(const char* what) const;
};
