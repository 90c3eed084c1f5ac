#pragma once

// What the HUD's game buttons ask of the stage manager.
class IGameControls {
public:
    virtual ~IGameControls() = default;
    virtual void GoBackToMenu() = 0;
    virtual void ShowHint() = 0;
    virtual void StartSolution() = 0;
    virtual void OpenOptions() = 0;
    virtual void RestartGame() = 0;
    virtual void ExitSolution() = 0;
    virtual void OpenManual() = 0;
    virtual void StartNewDeal() = 0;
    virtual void UndoMove() = 0;
    virtual void OpenStats() = 0;
    virtual void OpenDailyChallenge() = 0;
    virtual void StopSolution() = 0;
};
