/*
 * Routes requests between the table and the windows, and sets the shared GameSettings flags that
 * go with each change of screen. Start launches a routine that makes the first deal; later deals
 * come from the From... methods. Flags are written before the window opens or the deal begins, so
 * that the called code finds them in place. Calls through the stage manager and the windows are
 * skipped when the pointer is null.
 */
#include "control/GameFlowDispatcher.h"

#include "control/StageManager.h"
#include "control/IGameWindows.h"
#include "persistence/GameSettings.h"

GameFlowDispatcher* GameFlowDispatcher::instance = nullptr;

void GameFlowDispatcher::ClosePopUp() {
    if (windows != nullptr) {
        windows->ClosePopUp();
    }
}

void GameFlowDispatcher::ShowCalendar() {
    if (windows != nullptr) {
        windows->ShowCalendar();
    }
}

void GameFlowDispatcher::ShowSettings() {
    if (windows != nullptr) {
        windows->ShowSettings();
    }
}

GameFlowDispatcher::~GameFlowDispatcher() {
    // Clears the pointer only if it still names this object, so that destroying an older
    // dispatcher does not drop a newer one.
    if (instance == this) {
        instance = nullptr;
    }
}

void GameFlowDispatcher::Awake() {
    instance = this;
}

void GameFlowDispatcher::Start() {
    StartRoutine(StartRoutineBody());
}

platform::Routine GameFlowDispatcher::StartRoutineBody() {
    // Puts the first deal after the rest of this frame's work, not in the middle of the scene's
    // start-up.
    co_await platform::EndOfFrame();
    FromMenuToGame();
}

StageManager* GameFlowDispatcher::Manager() {
    return stageManager;
}

void GameFlowDispatcher::FromMenuToGame() {
    GameSettings& s = GameSettings::Instance();
    s.isMenu = false;
    ClosePopUp();
    // The first deal; afterwards Play goes back to the game on the table.
    if (Manager() != nullptr && !Manager()->gameLogic) {
        Manager()->OnNewGame();
    }
}

void GameFlowDispatcher::FromMenuToCalendar() {
    // Closing comes first; the other way round it would close the calendar just opened.
    ClosePopUp();
    GameSettings::Instance().isMenu = false;
    ShowCalendar();
}

void GameFlowDispatcher::FromMenuToSettings() {
    GameSettings::Instance().isMenu = true;
    ShowSettings();
}

void GameFlowDispatcher::FromCalendarToGame() {
    ClosePopUp();
    GameSettings& s = GameSettings::Instance();
    s.isGameStarted = false;
    // Set before the deal; ScoreKeeper later reads this flag to file the game as a daily one.
    s.isCalendarGame = true;
    if (Manager() != nullptr) {
        Manager()->OnNewGame();
    }
}

void GameFlowDispatcher::FromSettingsToGame() {
    GameSettings& s = GameSettings::Instance();
    if (s.isCriticalChanges) {
        // Cleared before dealing, so one critical change causes one new deal. Without such a
        // change the game on the table stays.
        s.isCriticalChanges = false;
        if (Manager() != nullptr) {
            Manager()->OnNewGame();
        }
    }
}

void GameFlowDispatcher::FromManagerToSettings() {
    GameSettings::Instance().isMenu = false;
    ShowSettings();
}

void GameFlowDispatcher::FromManagerToCalendar() {
    ShowCalendar();
}

void GameFlowDispatcher::FromManagerToNewGame() {
    if (Manager() != nullptr) {
        Manager()->OnNewGame();
    }
}

void GameFlowDispatcher::FromManagerToRestartGame() {
    if (Manager() != nullptr) {
        Manager()->OnRestartGame();
    }
}

void GameFlowDispatcher::FromManagerToMenu() {
    GameSettings::Instance().isMenu = true;
}
