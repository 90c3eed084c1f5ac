#pragma once

#include <memory>

class GameSettings;

// The designers' "GameSettings" asset.
std::shared_ptr<GameSettings> MakeGameSettingsAsset();
// Registers a fresh asset under "GameSettings" and makes GameSettings::Instance() load it.
void RegisterGameSettings();
