#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

class StageManager;

// The switchboard between the table and the screens over it; it also starts the first game.
class GameFlowDispatcher : public platform::Component {
public:
    StageManager* stageManager = nullptr;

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
};
