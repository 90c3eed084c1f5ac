#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class LayoutElement;
}  // namespace platform
class ContinueModeGame;
class GameFlowDispatcher;
class HUDController;
class PopUpManager;
class SmartOrientationStage;
class SolitaireStageViewHelperClass;
class StageManager;
class SwitchScript;

// The window in which the player changes every stored option. Each option lives in GameSettings; the
// screen writes it there and saves the settings record.
class SettingsScreen : public platform::Component {
public:
    SwitchScript* viewScoreTimeSwitch = nullptr;
    SwitchScript* soundSwitch = nullptr;
    SwitchScript* handSwitch = nullptr;
    SwitchScript* effectsSwitch = nullptr;
    SwitchScript* autoCompleteSwitch = nullptr;
    SwitchScript* playAutoHintSwitch = nullptr;
    SwitchScript* playAutoTapMoveSwitch = nullptr;
    SwitchScript* CongratsScreenSwitch = nullptr;
    SwitchScript* winnableSwitch = nullptr;
    // Markers over the choices that are not taken: orientation (portrait, landscape, auto), draw
    // (one, three), scoring (Standard, Vegas, cumulative Vegas).
    std::array<platform::GameObject*, 3> orientationObj{};
    std::array<platform::GameObject*, 2> suitCardObjs{};
    std::array<platform::GameObject*, 3> scroingObjs{};
    platform::Image* visualPlayBackgroundImage = nullptr;
    platform::Image* visualCardBackImage = nullptr;
    platform::Image* visualCardFaceImage = nullptr;
    platform::LayoutElement* layoutElementPlay = nullptr;
    platform::GameObject* resetScore = nullptr;
    // The scoring block's minimum height without and with the reset row.
    float scoringBlockHeight = 450;
    float scoringBlockHeightCumulative = 600;

    // What the scene wires in; each may be none, and then that part is skipped.
    PopUpManager* popUps = nullptr;
    StageManager* stageManager = nullptr;
    GameFlowDispatcher* flow = nullptr;
    SolitaireStageViewHelperClass* tableView = nullptr;
    SmartOrientationStage* stageOrientation = nullptr;
    ContinueModeGame* continueGame = nullptr;
    HUDController* hud = nullptr;

    static constexpr const char* ModeChangedTitle = "GAME MODE CHANGED";
    static constexpr const char* ResetTitle = "RESET CUMULATIVE SCORE";
    static constexpr const char* DailyDrawTitle = "Can not be changed!";
    static constexpr const char* DailyModeTitle = "CAN NOT BE CHANGED!";

    void OnEnable() override;
    void Start() override;

    void OnSound();
    void OnViewScore();
    void OnHand();
    void OnEffectSet();
    void OnAutoCompleteSet();
    void OnPlayAutoHint();
    void OnPlayAutoTapMove();
    void OnAnimationCongratsScreen();
    void OnWinnableIndicator();
    void OnNumberOfSuits(bool oneCard);
    void OnScoring(int kind);
    void OnScoringReset();
    void OnOrientation(int kind);
    void OnVisualCardBacksSet();
    void OnVisualCardFacesSet();
    void OnVisualPlayBackground();
    void OnHowToPlay();
    void ShowStats();
    void OnPrivacyAgreement();
    void OnBack();

    // 0 Standard, 1 Vegas, 2 cumulative Vegas, of the game on the table.
    int ScoringAtOpen() const { return scoringAtOpen; }

    void DrawMarkers();
    void DrawPreviews();

private:
    int scoringAtOpen = 0;
    // The draw of the game on the table; a draw change deals anew like a scoring change.
    bool oneCardAtOpen = false;

    void InitSwitches();
    void Feedback(bool value);
    void PlayEffect(const std::string& name);
    void Apply();
    void Close();
    void AskModeChange();
    void ConfirmModeChange();
    void CancelModeChange();
    static void SetScoring(int kind);
    static int Scoring();
};
