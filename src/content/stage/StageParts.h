#pragma once

class ContinueModeGame;
class DeviceOrientationHandler;
class GameFlowDispatcher;
class HUDController;
class SmartOrientationStage;
class SolitaireStageViewHelperClass;
class SoundEffects;
class StageManager;
class StageView;
class StatsSettings;

// The parts of the "Stage" scene that others are wired to; the scene builder makes them and hands each
// part the interfaces it needs.
struct StageParts {
    StageManager* manager = nullptr;
    GameFlowDispatcher* flow = nullptr;
    ContinueModeGame* savedGame = nullptr;
    StatsSettings* stats = nullptr;
    SolitaireStageViewHelperClass* tableView = nullptr;
    StageView* stageView = nullptr;
    HUDController* hud = nullptr;
    SoundEffects* sounds = nullptr;
    DeviceOrientationHandler* orientation = nullptr;
    SmartOrientationStage* stageOrientation = nullptr;
};
