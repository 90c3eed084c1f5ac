#pragma once

#include <string>

#include "logic/MovementKind.h"
#include "solver/Solver.h"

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

    // A hint (or a playable stock card) exists for the position on the table.
    virtual bool HasHint() = 0;
    // The auto-complete button: the table finishes itself.
    virtual void OnAuto() = 0;
    // Waits 0.7 s, then hides the auto-complete button when the position can no longer complete itself.
    virtual void VisibleButtonComplete() = 0;
    // Solution playback: go on at a speed, or hold where it is.
    virtual void ContinueSolution(MovementKind speed) = 0;
    virtual void PauseSolution() = 0;

    // The search for a win from the table: its answer, playing its line, going back to a winnable position.
    virtual solver::Winnable WinnableAnswer() const { return solver::Winnable::Unknown; }
    virtual void ContinueFromHere() {}
    virtual bool CanUndoToWinnable() const { return false; }
    virtual void UndoToWinnable() {}
    // "Deal 1234 · Draw 3" of the deal on the table.
    virtual std::string DealCaption() const { return {}; }
    // Deals the file's deal of that number; empty when dealt, else why nothing changed.
    virtual std::string PlayDealNumber(const std::string& /*text*/) { return "No deals here."; }
};
