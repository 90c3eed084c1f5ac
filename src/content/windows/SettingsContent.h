#pragma once

namespace platform {
class GameObject;
}
class AdsController;

// The settings screen and the three appearance collections, built under the pop-up holder; each is
// inactive until the pop-up manager opens it.
struct SettingsWindows {
    platform::GameObject* settings = nullptr;
    platform::GameObject* cardBack = nullptr;
    platform::GameObject* cardFace = nullptr;
    platform::GameObject* playBackground = nullptr;
};

// Registers the tile template "PanelContent". Safe to call again.
void RegisterSettingsContent();
// The ads controller's banner, when it shows, is kept clear of the panels; none keeps nothing clear.
SettingsWindows BuildSettingsWindows(platform::GameObject* holder, AdsController* ads);
