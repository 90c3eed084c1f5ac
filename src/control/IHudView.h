#pragma once

#include <functional>

#include "solver/Solver.h"

// What the stage manager and the score keeper show on the HUD over the table.
class IHudView {
public:
    virtual ~IHudView() = default;
    virtual void SetScore(int score) = 0;
    virtual void SetMove(int moves) = 0;
    virtual void SetTime(int seconds) = 0;
    virtual void ResetStatusBars() = 0;
    // Shows or hides the whole layout of the current orientation (hidden while a won game ends).
    virtual void VisibleLayout(bool visible) = 0;
    virtual void VisibleButtonComplete(bool visible) = 0;
    virtual void SetSolutionLayout(bool on) = 0;
    // Shows the full-screen (full) or partial tap catcher; a tap on it runs the callback, when there is one.
    virtual void setTrigger(bool full, std::function<void()> callback) = 0;
    virtual void HideTriggers() = 0;
    // The answer of the search for a win from the table; Unknown shows nothing.
    virtual void SetWinnable(solver::Winnable /*answer*/) {}
};
