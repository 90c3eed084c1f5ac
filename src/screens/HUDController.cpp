/*
 * Stands between the game on the table and what the player sees and presses over it. State comes
 * in through the Set, Visible and Refresh calls, which mostly copy it to the widgets of both
 * layouts, so a turn of the device finds either one up to date. Presses go the other way: a
 * typical handler closes the menu, may count toward an ad, reports the user action and then calls
 * gameControls. The menu is a toggle, so isMenuOpen must change together with popUpWindow. Wired
 * pointers are checked before use, while list entries mostly are not and must be valid.
 */
#include "screens/HUDController.h"

#include <cstdio>

#include "control/IGameControls.h"
#include "control/IGameWindows.h"
#include "control/IViewEvents.h"
#include "orientation/DeviceOrientationHandler.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "screens/HUDBottomPanel.h"
#include "screens/HUDStatusBar.h"
#include "screens/PopUpButton.h"
#include "screens/PopUpManager.h"
#include "screens/SmartOrientationHUD.h"

HUDController* HUDController::_instance = nullptr;

// Looks for the HUD in a fixed order: the remembered one, a scene object named "HUD", then a new
// copy of the template. The result is null when none of them yields one, so callers must check.
HUDController* HUDController::instance() {
    if (_instance == nullptr) {
        if (auto* node = platform::GameObject::FindGlobal("HUD")) {
            _instance = node->GetComponentInChildren<HUDController>(true);
        }
    }
    if (_instance == nullptr && platform::Resources::HasTemplate("HUD")) {
        platform::GameObject* root = platform::Resources::Instantiate("HUD");
        _instance = root->GetComponentInChildren<HUDController>(true);
    }
    return _instance;
}

HUDController* HUDController::existing() {
    return _instance;
}

HUDController::~HUDController() {
    // Only the registered HUD clears the pointer; an older copy going away must not unregister a
    // newer one.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void HUDController::Awake() {
    // The HUD that wakes last becomes the shared one.
    _instance = this;
}

void HUDController::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void HUDController::Start() {
    Owner().SetAsFirstSibling();
}

std::string HUDController::FormatClock(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void HUDController::SetScore(int score) {
    for (StatusBar* bar : statusBars) {
        bar->SetScore(score);
    }
}

void HUDController::SetMove(int moves) {
    for (StatusBar* bar : statusBars) {
        bar->SetMove(moves);
    }
}

void HUDController::SetTime(int seconds) {
    for (StatusBar* bar : statusBars) {
        bar->SetTime(seconds);
    }
}

void HUDController::ResetStatusBars() {
    SetMove(0);
    SetTime(0);
    SetScore(0);
}

void HUDController::SetBarsVisibility(bool moves, bool time, bool score) {
    for (StatusBar* bar : statusBars) {
        bar->SetVisibility(moves, time, score);
    }
}

void HUDController::VisibleLayout(bool visible) {
    // Remembered because only the current orientation's layout is switched here; without a
    // smartOrientationHUD, RefreshLayout reads it to keep the other layout hidden after a turn.
    winGame = !visible;
    platform::GameObject* layout = IsVerticalLayout() ? portraitLayout : landSpaceLayout;
    if (layout != nullptr) {
        layout->SetActive(visible);
    }
}

void HUDController::VisibleButtonComplete(bool visible) {
    // The setting can only hold back showing; a call with false hides the buttons whatever it
    // says.
    bool show = visible && GameSettings::Instance().isAutoCompleteSet;
    for (platform::GameObject* button : buttonAutoComplete) {
        button->SetActive(show);
    }
}

void HUDController::VisibleButtonsAction(bool enabled) {
    for (platform::Button* button : buttonsAction) {
        button->SetInteractable(enabled);
    }
}

void HUDController::SetSolutionLayout(bool on) {
    if (topPanelPortrait != nullptr) {
        topPanelPortrait->SetActive(!on);
    }
    for (HideBottomPanelAnim* panel : {bottomPanel, bottomPanelLandscape}) {
        if (panel != nullptr) {
            panel->ShowSolutionControlls(on);
        }
    }
}

void HUDController::ToggleBottomPanel() {
    CloseMenu();
    // One flag drives both panels and the arrows, so they cannot drift apart between orientations.
    isBottomPanelShown = !isBottomPanelShown;
    for (HideBottomPanelAnim* panel : {bottomPanel, bottomPanelLandscape}) {
        if (panel != nullptr) {
            panel->ShowPanel(isBottomPanelShown);
        }
    }
    RefreshToggleArrows();
}

void HUDController::RefreshToggleArrows() {
    // Down while the panel shows (a press slides it away), up while it is away.
    const char* arrow = isBottomPanelShown ? "\u21D3" : "\u21D1";
    for (platform::Text* label : togglePanelArrows) {
        if (label != nullptr) {
            label->SetText(arrow);
        }
    }
}

void HUDController::RefreshLayout() {
    if (smartOrientationHUD != nullptr) {
        // Its switcher also keeps a won game's HUD hidden.
        smartOrientationHUD->Refresh();
    } else {
        bool vertical = IsVerticalLayout();
        if (portraitLayout != nullptr) {
            portraitLayout->SetActive(vertical && !winGame);
        }
        if (landSpaceLayout != nullptr) {
            landSpaceLayout->SetActive(!vertical && !winGame);
        }
    }
    const GameSettings& s = GameSettings::Instance();
    // Moves and time share one setting, isMoveTimeSet; the score has its own.
    SetBarsVisibility(s.isMoveTimeSet, s.isMoveTimeSet, s.isScoreSet);
}

void HUDController::UpdateGameMode() {
    const GameSettings& s = GameSettings::Instance();
    // The daily game wins over randomDeal: with both flags set the label reads DAILY.
    const char* mode = s.isCalendarGame ? "DAILY" : s.randomDeal ? "RANDOM" : "WINNING";
    for (platform::Text* label : playModes) {
        label->SetText(mode);
    }
}

// Unknown leaves the old text and colour in place and only hides the strip around the label, so
// the earlier answer is not seen.
void HUDController::SetWinnable(solver::Winnable answer) {
    for (platform::Text* label : winnableLabels) {
        if (answer == solver::Winnable::Yes) {
            label->SetText(WinnableText);
            label->SetColor({0.62f, 0.95f, 0.62f, 1});
        } else if (answer == solver::Winnable::No) {
            label->SetText(NotWinnableText);
            label->SetColor({1, 0.7f, 0.62f, 1});
        }
        if (platform::GameObject* strip = label->Owner().Parent()) {
            strip->SetActive(answer != solver::Winnable::Unknown);
        }
    }
}

// Both catchers share one callback, so a second call replaces the first one's. The other catcher
// is left as it is; HideTriggers puts both away.
void HUDController::setTrigger(bool full, std::function<void()> callback) {
    triggerAction = std::move(callback);
    if (full && triggerFull != nullptr) {
        triggerFull->SetActive(true);
    }
    if (!full && triggerLess != nullptr) {
        triggerLess->SetActive(true);
    }
}

void HUDController::HideTriggers() {
    triggerAction = nullptr;
    if (triggerFull != nullptr) {
        triggerFull->SetActive(false);
    }
    if (triggerLess != nullptr) {
        triggerLess->SetActive(false);
    }
}

void HUDController::triggerClick() {
    // A copy, because the action may call HideTriggers or setTrigger, which would replace the
    // function while it runs.
    auto action = triggerAction;
    if (action) {
        action();
    }
}

void HUDController::CloseMenu() {
    // Without this reset the next OnNewPressed would take the menu for open and hide it instead of
    // showing it.
    isMenuOpen = false;
    if (popUpWindow != nullptr) {
        popUpWindow->hide();
    }
}

void HUDController::Notify() {
    if (viewEvents != nullptr) {
        viewEvents->OnUserAction();
    }
}

void HUDController::ShowRewardedWithoutReward() {
    if (windows != nullptr) {
        windows->ShowRewardedWithoutReward();
    }
}

// Counter values 1, 2 and 3 ask for an interstitial; 4 asks for a rewarded ad and returns to zero.
// Random shuffle, winning deal and restart share the count.
void HUDController::ShowNewGameAd() {
    newGameAdCounter += 1;
    if (newGameAdCounter < 4) {
        if (windows != nullptr) {
            windows->ShowInterstitial();
        }
    } else {
        ShowRewardedWithoutReward();
        newGameAdCounter = 0;
    }
}

// Works as a toggle: one press opens the menu, the next closes it. Only opening reports a user
// action.
void HUDController::OnNewPressed() {
    if (isMenuOpen) {
        if (popUpWindow != nullptr) {
            popUpWindow->hide();
        }
    } else {
        Notify();
        if (popUpWindow != nullptr) {
            // The way out from here: the solver's line when the table can be won, back to the last winnable
            // position when it cannot; grey while the answer is not known.
            ActionItem fromHere(ContinueFromHereText);
            // Decided once, as the menu opens; the entry does not follow an answer that arrives
            // later. The undo entry is tried only when the answer is not Yes.
            if (gameControls != nullptr && gameControls->WinnableAnswer() == solver::Winnable::Yes) {
                fromHere.SetCallback([this] { OnContinueFromHereChosen(); });
            } else if (gameControls != nullptr && gameControls->CanUndoToWinnable()) {
                fromHere.SetLabel(UndoToWinnableText).SetCallback([this] { OnUndoToWinnableChosen(); });
            }
            // The last item has no callback, as it only shows the deal's caption; the caption is
            // empty without gameControls.
            popUpWindow->show(std::vector<ActionItem>{
                ActionItem("Daily Challenge", [this] { OnDailyChallengeChosen(); }),
                ActionItem("Random Shuffle", [this] { OnRandomShuffleChosen(); }),
                ActionItem("Winning Deal", [this] { OnWinningDealChosen(); }),
                ActionItem("Restart This Game", [this] { OnRestartChosen(); }),
                ActionItem("Stats", [this] { OnStatsChosen(); }),
                fromHere,
                ActionItem(PlayDealNumberText, [this] { OnPlayDealNumberChosen(); }),
                ActionItem(gameControls != nullptr ? gameControls->DealCaption() : std::string()),
            });
        }
    }
    isMenuOpen = !isMenuOpen;
}

void HUDController::OnUndoPressed() {
    CloseMenu();
    // The sixth press passes 5, asks for the ad and resets the count, so five undos go by between
    // ads.
    undoAdCounter += 1;
    if (undoAdCounter > 5) {
        undoAdCounter = 0;
        ShowRewardedWithoutReward();
    }
    Notify();
    if (gameControls != nullptr) {
        gameControls->UndoMove();
    }
    if (gameControls != nullptr) {
        gameControls->VisibleButtonComplete();
    }
}

void HUDController::OnHintsPressed() {
    CloseMenu();
    // Counts each press, also one that finds no hint; the sixth asks for the ad.
    hintAdCounter += 1;
    if (hintAdCounter > 5) {
        hintAdCounter = 0;
        ShowRewardedWithoutReward();
    }
    Notify();
    // Missing gameControls is treated like having no hint: the signs come on.
    if (gameControls != nullptr && gameControls->HasHint()) {
        gameControls->ShowHint();
    } else {
        for (platform::GameObject* sign : noHintsDetected) {
            sign->SetActive(true);
        }
    }
}

void HUDController::OnPressAutoComplete() {
    for (platform::GameObject* button : buttonAutoComplete) {
        button->SetActive(false);
    }
    if (gameControls != nullptr) {
        gameControls->OnAuto();
    }
}

void HUDController::OnSolutionPressed() {
    CloseMenu();
    // The third press asks for the ad: the count goes 1, 2, 3 and back to zero.
    solutionAdCounter += 1;
    if (solutionAdCounter > 2) {
        solutionAdCounter = 0;
        ShowRewardedWithoutReward();
    }
    Notify();
    // Set before StartSolution, so code it runs already sees solution mode.
    GameSettings::Instance().isSolutionMode = true;
    CloseMenu();
    if (gameControls != nullptr) {
        gameControls->StartSolution();
    }
}

// Shared by the three speed buttons, which differ only in the MovementKind they pass.
void HUDController::ContinuePlayback(MovementKind speed) {
    if (gameControls != nullptr) {
        gameControls->ContinueSolution(speed);
    }
}

void HUDController::OnPlaySolutionPressed() {
    ContinuePlayback(MovementKind::Solution1x);
}

void HUDController::OnX2SolutionPressed() {
    ContinuePlayback(MovementKind::Solution2x);
}

void HUDController::OnX3SolutionPressed() {
    ContinuePlayback(MovementKind::Solution3x);
}

void HUDController::OnPauseSolutionPressed() {
    if (gameControls != nullptr) {
        gameControls->PauseSolution();
    }
}

void HUDController::OnExitSolutionPressed() {
    if (gameControls != nullptr) {
        gameControls->ExitSolution();
    }
}

void HUDController::OnStatsPressed() {
    // This handler neither counts toward an ad nor reports a user action.
    isMenuOpen = false;
    if (windows != nullptr) {
        windows->ShowStats();
    }
    if (popUpWindow != nullptr) {
        popUpWindow->hide();
    }
}

void HUDController::OnOptionsPressed() {
    CloseMenu();
    Notify();
    if (gameControls != nullptr) {
        gameControls->OpenOptions();
    }
}

void HUDController::OnManualPressed() {
    Notify();
    if (gameControls != nullptr) {
        gameControls->OpenManual();
    }
}

void HUDController::OnBackToMenuPressed() {
    Notify();
    if (gameControls != nullptr) {
        gameControls->GoBackToMenu();
    }
}

void HUDController::OnDailyChallengeChosen() {
    isMenuOpen = false;
    // Leaving for the calendar ends the game on the table; without a calendar window there is nowhere
    // to go, so the game goes on untouched.
    PopUpManager* popUps = PopUpManager::Instance();
    if (gameControls != nullptr && popUps != nullptr && popUps->calendarScreen != nullptr) {
        gameControls->OpenDailyChallenge();
    }
    if (popUpWindow != nullptr) {
        popUpWindow->hide();
    }
}

void HUDController::OnRandomShuffleChosen() {
    ShowNewGameAd();
    isMenuOpen = false;
    if (gameControls != nullptr) {
        gameControls->StartNewDeal();
    }
    if (continueGame != nullptr) {
        continueGame->ClearAllDataCard(true);
    }
    GameSettings& s = GameSettings::Instance();
    s.randomDeal = true;
    s.isCalendarGame = false;
    if (popUpWindow != nullptr) {
        popUpWindow->hide();
    }
}

void HUDController::OnWinningDealChosen() {
    ShowNewGameAd();
    isMenuOpen = false;
    if (continueGame != nullptr) {
        continueGame->ClearAllDataCard(true);
    }
    // Both flags are set before StartNewDeal, so the call runs with the winning, non-daily mode in
    // place.
    GameSettings& s = GameSettings::Instance();
    s.randomDeal = false;
    s.isCalendarGame = false;
    if (gameControls != nullptr) {
        gameControls->StartNewDeal();
    }
    if (popUpWindow != nullptr) {
        popUpWindow->hide();
    }
}

void HUDController::OnRestartChosen() {
    // A restart counts toward the same ad as a new deal, but leaves randomDeal and isCalendarGame
    // as they are, so the game keeps its mode.
    ShowNewGameAd();
    isMenuOpen = false;
    if (gameControls != nullptr) {
        gameControls->RestartGame();
    }
    if (popUpWindow != nullptr) {
        popUpWindow->hide();
    }
}

void HUDController::OnContinueFromHereChosen() {
    CloseMenu();
    if (gameControls != nullptr) {
        gameControls->ContinueFromHere();
    }
}

// Offered only when CanUndoToWinnable said yes as the menu opened; this handler does not ask
// again.
void HUDController::OnUndoToWinnableChosen() {
    CloseMenu();
    if (gameControls != nullptr) {
        gameControls->UndoToWinnable();
    }
}

void HUDController::OnPlayDealNumberChosen() {
    CloseMenu();
    // Both are needed: windows asks for the number, gameControls plays it.
    if (windows == nullptr || gameControls == nullptr) {
        return;
    }
    // Captured as locals instead of this, so the input callback does not need the HUD to be alive;
    // the two objects behind the pointers must still exist when it runs.
    IGameControls* controls = gameControls;
    IGameWindows* shown = windows;
    windows->ShowInput(PlayDealNumberText, "", "Deal number", [controls, shown](const std::string& text) {
        std::string problem = controls->PlayDealNumber(text);
        // PlayDealNumber answers with a problem text; an empty one means there is nothing to
        // report, and no dialog follows.
        if (!problem.empty()) {
            shown->ShowDialog("No such deal", problem, {WindowChoice{"OK", 0, [shown] { shown->ClosePopUp(); }}});
        }
    });
}

void HUDController::OnStatsChosen() {
    isMenuOpen = false;
    if (windows != nullptr) {
        windows->ShowStats();
    }
    if (popUpWindow != nullptr) {
        popUpWindow->hide();
    }
}
