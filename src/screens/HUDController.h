#pragma once

#include <functional>
#include <string>
#include <vector>

#include "control/IHudView.h"
#include "logic/MovementKind.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "table/ITableHud.h"

namespace platform {
class GameObject;
class Text;
class Button;
}  // namespace platform

class ContinueModeGame;
class IGameControls;
class IGameWindows;
class IViewEvents;
class StatusBar;
class HideBottomPanelAnim;
class PopUpWindow;
class SmartOrientationHUD;

// The controls over the table: status bars, panels, the game menu, the playback controls and the two
// tap catchers. Button presses go to the stage manager through IGameControls and IViewEvents.
class HUDController : public platform::Component, public IHudView, public ITableHud {
public:
    platform::GameObject* topPanelPortrait = nullptr;
    std::vector<platform::GameObject*> noHintsDetected;
    std::vector<StatusBar*> statusBars;
    PopUpWindow* popUpWindow = nullptr;
    HideBottomPanelAnim* bottomPanel = nullptr;
    HideBottomPanelAnim* bottomPanelLandscape = nullptr;
    SmartOrientationHUD* smartOrientationHUD = nullptr;
    std::vector<platform::Text*> playModes;
    // The winnable indicator's label in each layout; its parent object shows and hides it.
    std::vector<platform::Text*> winnableLabels;
    std::vector<platform::GameObject*> buttonAutoComplete;
    platform::GameObject* portraitLayout = nullptr;
    platform::GameObject* landSpaceLayout = nullptr;
    std::vector<platform::Button*> buttonsAction;
    platform::GameObject* triggerLess = nullptr;
    platform::GameObject* triggerFull = nullptr;

    // What the scene wires in; each may be none, and then its buttons do nothing.
    IGameControls* gameControls = nullptr;
    IViewEvents* viewEvents = nullptr;
    IGameWindows* windows = nullptr;
    ContinueModeGame* continueGame = nullptr;
    bool isMenuOpen = false;
    int newGameAdCounter = 0;
    int hintAdCounter = 0;
    int undoAdCounter = 0;
    int solutionAdCounter = 0;
    std::function<void()> triggerAction;
    bool isBottomPanelShown = true;
    // The panel toggle's arrow in each layout: it points the way the bottom panel will go.
    std::vector<platform::Text*> togglePanelArrows;

    // The single HUD: the one in the scene, or one built from the "HUD" template on first use.
    static HUDController* instance();
    // The HUD in the scene, or none; never builds one.
    static HUDController* existing();

    ~HUDController() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool WinGame() const { return winGame; }

    void SetScore(int score) override;
    void SetMove(int moves) override;
    void SetTime(int seconds) override;
    void ResetStatusBars() override;
    void SetBarsVisibility(bool moves, bool time, bool score) override;
    void VisibleLayout(bool visible) override;
    void VisibleButtonComplete(bool visible) override;
    void VisibleButtonsAction(bool enabled) override;
    void SetSolutionLayout(bool on) override;
    void SetWinnable(solver::Winnable answer) override;
    static constexpr const char* WinnableText = "Still winnable";
    static constexpr const char* NotWinnableText = "No way to win from here: undo or start a new deal";
    void ToggleBottomPanel() override;
    void RefreshToggleArrows();
    void RefreshLayout() override;
    void UpdateGameMode() override;
    // Shows the full-screen (full) or partial tap catcher; a tap on it runs the callback, when there is one.
    void setTrigger(bool full, std::function<void()> callback) override;
    // Hides both tap catchers and forgets their callback.
    void HideTriggers() override;
    void triggerClick();

    // "Time:" text of whole seconds, minutes not wrapped at 60: 307 -> "05:07", 3725 -> "62:05".
    static std::string FormatClock(int seconds);

    void OnNewPressed();
    void OnUndoPressed();
    void OnHintsPressed();
    void OnPressAutoComplete();
    void OnSolutionPressed();
    void OnPlaySolutionPressed();
    void OnX2SolutionPressed();
    void OnX3SolutionPressed();
    void OnPauseSolutionPressed();
    void OnExitSolutionPressed();
    void OnStatsPressed();
    void OnOptionsPressed();
    void OnManualPressed();
    void OnBackToMenuPressed();

    void OnDailyChallengeChosen();
    void OnRandomShuffleChosen();
    void OnWinningDealChosen();
    void OnRestartChosen();
    void OnStatsChosen();
    void OnContinueFromHereChosen();
    void OnUndoToWinnableChosen();
    void OnPlayDealNumberChosen();
    static constexpr const char* ContinueFromHereText = "Continue from here";
    static constexpr const char* UndoToWinnableText = "Undo to last winnable";
    static constexpr const char* PlayDealNumberText = "Play a deal by number";
    void ShowNewGameAd();
    // Puts the game menu away, as a choice in it or the back key does.
    void CloseMenu();

private:
    static HUDController* _instance;
    bool winGame = false;

    void ContinuePlayback(MovementKind speed);
    void Notify();
    void ShowRewardedWithoutReward();
};
