#pragma once

#include <functional>

// The HUD operations the table view uses while it deals, restores and completes a game.
class ITableHud {
public:
    virtual ~ITableHud() = default;
    virtual void VisibleButtonsAction(bool enabled) = 0;
    virtual void setTrigger(bool full, std::function<void()> callback) = 0;
    virtual void HideTriggers() = 0;
    virtual void VisibleButtonComplete(bool visible) = 0;
    virtual void UpdateGameMode() = 0;
    virtual void SetSolutionLayout(bool on) = 0;
    virtual void SetBarsVisibility(bool moves, bool time, bool score) = 0;
    virtual void ToggleBottomPanel() = 0;
    // Lays the HUD out again for the current orientation and hand, its bars as the settings say.
    virtual void RefreshLayout() = 0;
};
