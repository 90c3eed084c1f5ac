#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

class IGameWindows;
class StageManager;

// The switchboard between the table and the screens over it; it also starts the first game.
class GameFlowDispatcher : public platform::Component {
public:
    // The game it deals into and the windows it opens; the scene wires both, and either may be none.
    StageManager* stageManager = nullptr;
    IGameWindows* windows = nullptr;

    static GameFlowDispatcher* Instance() { return instance; }

    ~GameFlowDispatcher() override;
    void Awake() override;
    void Start() override;

    void FromMenuToGame();
    void FromMenuToCalendar();
    void FromMenuToSettings();
    void FromCalendarToGame();
    void FromSettingsToGame();
    void FromManagerToSettings();
    void FromManagerToCalendar();
    void FromManagerToNewGame();
    void FromManagerToRestartGame();
    void FromManagerToMenu();

private:
    static GameFlowDispatcher* instance;
    platform::Routine StartRoutineBody();
    StageManager* Manager();
    void ClosePopUp();
    void ShowCalendar();
    void ShowSettings();
};
