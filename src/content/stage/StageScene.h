#pragma once

namespace platform {
struct GameSetup;
class GameObject;
}  // namespace platform

// Switches of a development build: the table check and the frame-rate label. Both default to on in a
// build without NDEBUG; SOLITAIRE_DIAG=1 or 0 in the environment overrides that.
struct StageSceneOptions {
    bool debugGame = false;
    bool fpsDisplay = false;
};
StageSceneOptions& StageOptions();

// Registers the "HUD" template.
void RegisterHudTemplate();
// Builds the HUD (the "HUD" template's tree) under parent, or as a root canvas when parent is null.
platform::GameObject* BuildHud(platform::GameObject* parent);
// The "Stage" scene: the table, the stage manager and its companions, the HUD and the loading cover.
void BuildStageScene();
// The start-up scene: the splash that prepares the stored data and loads "Stage".
void BuildStartupScene();
// Registers both scenes (the start-up one as "Startup") and the HUD template, the settings and art assets
// when missing, and names "Startup" as the scene to start with.
void RegisterStageScenes(platform::GameSetup& setup);
