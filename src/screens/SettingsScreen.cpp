/*
 * Lets the player change the options held in GameSettings and carries the effects to the table,
 * HUD and saved game. OnEnable records the scoring and draw in force, then refreshes switches,
 * markers and previews. Plain toggles flip their setting at once; changes of scoring or draw go
 * through AskModeChange, where Ok starts a new game and Cancel restores the recorded pair. OnBack
 * applies the view, saves and closes, unless a daily game's draw has to be put back first. Dialogs
 * call back into this object through a captured this, so it must outlive them.
 */
#include "screens/SettingsScreen.h"

#include <memory>

#include "control/GameFlowDispatcher.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "screens/DialogChoice.h"
#include "screens/HUDController.h"
#include "screens/PopUpManager.h"
#include "screens/SwitchScript.h"
#include "table/ImageSettings.h"
#include "table/SmartOrientationStage.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace {

void Show(platform::GameObject* node, bool on) {
    if (node != nullptr) {
        node->SetActive(on);
    }
}

// Takes the setting by reference and inverts it even when the switch is missing; the switch then
// follows the new value.
void Flip(bool& value, SwitchScript* control) {
    value = !value;
    if (control != nullptr) {
        control->SwitchTo(value);
    }
}

// An index outside the list, such as 5 among 4 sprites, gives null, and DrawPreviews then leaves
// the image as it was.
platform::SpritePtr At(const std::vector<platform::SpritePtr>& sprites, int index) {
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[index] : nullptr;
}

}  // namespace

int SettingsScreen::Scoring() {
    const GameSettings& s = GameSettings::Instance();
    // Cumulative is tested first, so it wins if both Vegas flags are set; with neither set the
    // result is 0.
    return s.isCumulativeVegasSet ? 2 : s.isVegasSet ? 1 : 0;
}

// Exactly one of the three flags is set afterwards: 0 gives Standard, 1 Vegas and any other number
// cumulative Vegas.
void SettingsScreen::SetScoring(int kind) {
    GameSettings& s = GameSettings::Instance();
    s.isStandardSet = kind == 0;
    s.isVegasSet = kind == 1;
    s.isCumulativeVegasSet = kind != 0 && kind != 1;
}

void SettingsScreen::PlayEffect(const std::string& name) {
    if (popUps != nullptr) {
        popUps->PlayEffect(name);
    }
}

void SettingsScreen::Feedback(bool value) {
    PlayEffect(value ? "Up" : "Down");
}

void SettingsScreen::OnEnable() {
    // Each opening starts from the game on the table and the settings as they are now: the main
    // menu's daily-challenge dialog, for one, changes the scoring and the draw behind this screen.
    const GameSettings& s = GameSettings::Instance();
    // This pair is the baseline: CancelModeChange restores it, and ConfirmModeChange puts it back
    // while the old game is being left.
    scoringAtOpen = Scoring();
    oneCardAtOpen = s.isOneCardSet;
    InitSwitches();
    DrawMarkers();
    DrawPreviews();
}

void SettingsScreen::Start() {
    PlayEffect("Shift");
}

void SettingsScreen::InitSwitches() {
    const GameSettings& s = GameSettings::Instance();
    const std::pair<SwitchScript*, bool> switches[] = {
        {viewScoreTimeSwitch, s.isMoveTimeSet},
        {soundSwitch, s.isSoundSet},
        {handSwitch, s.isHandSet},
        {effectsSwitch, s.isEffectSet},
        {autoCompleteSwitch, s.isAutoCompleteSet},
        {playAutoHintSwitch, s.isAutoHintSet},
        {playAutoTapMoveSwitch, s.isAutoTapMoveSet},
        {CongratsScreenSwitch, s.isCongratsScreenSet},
        {winnableSwitch, s.isWinnableIndicatorSet},
    };
    for (const auto& [control, on] : switches) {
        if (control != nullptr) {
            control->Init(on);
        }
    }
}

void SettingsScreen::DrawMarkers() {
    const GameSettings& s = GameSettings::Instance();
    // With Vegas chosen, entries 0 and 2 are shown and entry 1 is hidden.
    Show(scroingObjs[0], !s.isStandardSet);
    Show(scroingObjs[1], !s.isVegasSet);
    Show(scroingObjs[2], !s.isCumulativeVegasSet);
    // The block grows, by default from 450 to 600, to make room for the reset row, which is shown
    // in cumulative Vegas alone.
    if (layoutElementPlay != nullptr) {
        layoutElementPlay->minHeight =
            s.isCumulativeVegasSet ? scoringBlockHeightCumulative : scoringBlockHeight;
    }
    Show(resetScore, s.isCumulativeVegasSet);
    Show(suitCardObjs[0], !s.isOneCardSet);
    Show(suitCardObjs[1], s.isOneCardSet);
    Show(orientationObj[0], s.orientationType != OrientationType::Portrait);
    Show(orientationObj[1], s.orientationType != OrientationType::LandSpace);
    Show(orientationObj[2], s.orientationType != OrientationType::Auto);
}

void SettingsScreen::DrawPreviews() {
    if (!platform::Resources::Has("ImageSettings")) {
        return;
    }
    const auto images = ImageSettings::instance();
    const GameSettings& s = GameSettings::Instance();
    const std::pair<platform::Image*, platform::SpritePtr> previews[] = {
        {visualPlayBackgroundImage, At(images->background, s.visualPlayBackgroundSet)},
        {visualCardBackImage, At(images->cardbackHiResolurion, s.visualCardBacksSet)},
        {visualCardFaceImage, At(images->cardFacesIcon, s.visualCardFacesSet)},
    };
    for (const auto& [image, sprite] : previews) {
        if (image != nullptr && sprite) {
            image->SetSprite(sprite);
        }
    }
}

// Pushes the settings to the table and the hand layout before saving. OnViewScore and OnHand call
// it at once; OnBack calls it on the way out.
void SettingsScreen::Apply() {
    if (tableView != nullptr) {
        tableView->UpdateViewSettings();
    }
    if (stageOrientation != nullptr) {
        stageOrientation->ApplyHand();
    }
    PrefsStore::Save();
}

void SettingsScreen::Close() {
    if (popUps != nullptr) {
        popUps->Close();
    }
}

void SettingsScreen::OnSound() {
    GameSettings& s = GameSettings::Instance();
    Flip(s.isSoundSet, soundSwitch);
    // Tested after the flip, so only switching sound on plays the effect.
    if (s.isSoundSet) {
        PlayEffect("Up");
    }
}

void SettingsScreen::OnViewScore() {
    GameSettings& s = GameSettings::Instance();
    Flip(s.isMoveTimeSet, viewScoreTimeSwitch);
    // The one switch shows and hides the score, moves and time bars together.
    s.isScoreSet = s.isMoveTimeSet;
    Feedback(s.isMoveTimeSet);
    Apply();
}

void SettingsScreen::OnHand() {
    GameSettings& s = GameSettings::Instance();
    Flip(s.isHandSet, handSwitch);
    Feedback(s.isHandSet);
    Apply();
}

// Nothing is saved here: the new value waits for a later save, such as the one Apply makes from
// OnBack.
void SettingsScreen::OnEffectSet() {
    GameSettings& s = GameSettings::Instance();
    Flip(s.isEffectSet, effectsSwitch);
    Feedback(s.isEffectSet);
}

void SettingsScreen::OnAutoCompleteSet() {
    GameSettings& s = GameSettings::Instance();
    Flip(s.isAutoCompleteSet, autoCompleteSwitch);
    Feedback(s.isAutoCompleteSet);
    if (stageManager != nullptr) {
        stageManager->ResetAllowAutoComplete(false);
    }
}

void SettingsScreen::OnPlayAutoHint() {
    GameSettings& s = GameSettings::Instance();
    Flip(s.isAutoHintSet, playAutoHintSwitch);
    Feedback(s.isAutoHintSet);
}

void SettingsScreen::OnPlayAutoTapMove() {
    GameSettings& s = GameSettings::Instance();
    Flip(s.isAutoTapMoveSet, playAutoTapMoveSwitch);
    Feedback(s.isAutoTapMoveSet);
}

void SettingsScreen::OnAnimationCongratsScreen() {
    GameSettings& s = GameSettings::Instance();
    Flip(s.isCongratsScreenSet, CongratsScreenSwitch);
    Feedback(s.isCongratsScreenSet);
}

void SettingsScreen::OnWinnableIndicator() {
    GameSettings& s = GameSettings::Instance();
    Flip(s.isWinnableIndicatorSet, winnableSwitch);
    Feedback(s.isWinnableIndicatorSet);
}

void SettingsScreen::OnNumberOfSuits(bool oneCard) {
    GameSettings& s = GameSettings::Instance();
    // A daily game keeps its draw: the request is refused before any setting or marker changes.
    if (s.isCalendarGame) {
        if (popUps != nullptr) {
            std::vector<DialogChoice> choices;
            choices.emplace_back(
                "Close", 2, [this] { Close(); }, "CloseButton");
            popUps->ShowDialog(
                DailyDrawTitle,
                "You cannot change the score\nor draw method\nin the meddle of Daily Challenge.",
                std::move(choices));
        }
        return;
    }
    // The choice is written before the question is asked. Picking the draw already in play asks
    // nothing; with one card at opening, only picking three raises the dialog.
    s.isOneCardSet = oneCard;
    DrawMarkers();
    // The deal on the table belongs to the other draw's deal file: the new draw needs a new deal.
    if (oneCard != oneCardAtOpen) {
        Feedback(true);
        AskModeChange();
    }
}

void SettingsScreen::OnScoring(int kind) {
    SetScoring(kind);
    Feedback(true);
    DrawMarkers();
    AskModeChange();
}

// The new values are already in GameSettings when this asks, so Ok has only to start the game
// while Cancel has to undo them.
void SettingsScreen::AskModeChange() {
    if (popUps == nullptr) {
        return;
    }
    std::vector<DialogChoice> choices;
    choices.emplace_back(
        "Ok", 1, [this] { ConfirmModeChange(); }, "OkButton");
    choices.emplace_back(
        "Cancel", 2, [this] { CancelModeChange(); }, "CancelButton");
    popUps->ShowDialog(ModeChangedTitle,
                       "Would you like to start a new game,\nand play with the new settings?",
                       std::move(choices));
}

void SettingsScreen::ConfirmModeChange() {
    // The first call closes the dialog, the second the settings window beneath it.
    Close();
    Close();
    GameSettings& s = GameSettings::Instance();
    if (stageManager != nullptr) {
        // The game being left counts in its own mode's statistics and cumulative total.
        const int newScoring = Scoring();
        const bool newOneCard = s.isOneCardSet;
        // The old mode is put back for the game being left, and the callback reinstates the new
        // one. Going from Standard to Vegas, newScoring is 1, SetScoring(0) runs here and the
        // callback runs SetScoring(1). The new values are captured by copy because the settings
        // themselves are overwritten here.
        SetScoring(scoringAtOpen);
        s.isOneCardSet = oneCardAtOpen;
        stageManager->LeaveForModeChange([newScoring, newOneCard] {
            SetScoring(newScoring);
            GameSettings::Instance().isOneCardSet = newOneCard;
        });
    }
    // Reads the baseline back from the settings, so the callback must have run before
    // LeaveForModeChange returns; otherwise the old mode would be recorded again.
    scoringAtOpen = Scoring();
    oneCardAtOpen = s.isOneCardSet;
    s.isCriticalChanges = true;
    if (continueGame != nullptr) {
        continueGame->ClearAllDataCard(true);
    }
    // isCriticalChanges is up while ClearAllDataCard runs. A daily game lowers it and restarts in
    // place; an ordinary game goes through flow with it still set.
    if (s.isCalendarGame) {
        s.isCriticalChanges = false;
        if (stageManager != nullptr) {
            stageManager->GeneralRestartGame();
        }
    } else if (flow != nullptr) {
        flow->FromSettingsToGame();
    }
    PrefsStore::Save();
}

void SettingsScreen::CancelModeChange() {
    // Both values go back together, so the caller need not tell which one changed. Only the dialog
    // closes, and the settings window stays open with its markers redrawn.
    SetScoring(scoringAtOpen);
    GameSettings::Instance().isOneCardSet = oneCardAtOpen;
    DrawMarkers();
    Close();
}

void SettingsScreen::OnScoringReset() {
    if (popUps == nullptr) {
        return;
    }
    std::vector<DialogChoice> choices;
    choices.emplace_back(
        "Ok", 1,
        [this] {
            GameSettings& s = GameSettings::Instance();
            s.scoreComulativeVegasOne = 0;
            s.scoreComulativeVegasThree = 0;
            Close();
            // The running score carries the old total: it goes too, or the game's end would store it back.
            if (stageManager != nullptr && stageManager->GetManagerLogic() != nullptr) {
                stageManager->GetManagerLogic()->score = 0;
            }
            if (hud != nullptr) {
                hud->SetScore(0);
            }
            PrefsStore::Save();
        },
        "OkButton");
    choices.emplace_back(
        "Cancel", 2, [this] { Close(); }, "CancelButton");
    popUps->ShowDialog(ResetTitle, "Delete current cumulative scores.\nAre you sure?", std::move(choices));
}

void SettingsScreen::OnOrientation(int kind) {
    GameSettings& s = GameSettings::Instance();
    // The kinds run auto, portrait, landscape, while the markers run portrait, landscape, auto:
    // kind 0 stores Auto and hides orientationObj[2], not entry 0.
    s.orientationType = kind == 0   ? OrientationType::Auto
                        : kind == 1 ? OrientationType::Portrait
                                    : OrientationType::LandSpace;
    Feedback(true);
    DrawMarkers();
}

void SettingsScreen::OnVisualCardBacksSet() {
    PlayEffect("Up");
    if (popUps != nullptr) {
        popUps->ShowCardBack([this] { DrawPreviews(); });
    }
}

void SettingsScreen::OnVisualCardFacesSet() {
    PlayEffect("Up");
    if (popUps != nullptr) {
        popUps->ShowCardFace([this] { DrawPreviews(); });
    }
}

void SettingsScreen::OnVisualPlayBackground() {
    PlayEffect("Up");
    if (popUps != nullptr) {
        popUps->ShowPlayBackground([this] { DrawPreviews(); });
    }
}

void SettingsScreen::OnHowToPlay() {
    PlayEffect("Up");
    if (popUps != nullptr) {
        popUps->ShowRule();
    }
}

void SettingsScreen::ShowStats() {
    if (popUps != nullptr) {
        popUps->ShowStats();
    }
}

void SettingsScreen::OnPrivacyAgreement() {
    const std::string& address = GameSettings::Instance().privacyPolicyUrl;
    if (address.empty()) {
        platform::Log::Info("No privacy-policy address is set: nothing to open");
        return;
    }
    platform::Application::OpenURL(address);
}

void SettingsScreen::OnBack() {
    GameSettings& s = GameSettings::Instance();
    // If calendarIsOneCardSet is true and isOneCardSet false, the first press shows the dialog,
    // its Close sets isOneCardSet to true, and the next press finds them equal and leaves.
    if (s.isCalendarGame && s.isOneCardSet != s.calendarIsOneCardSet) {
        // The screen stays open behind the dialog, whose Close puts the daily game's draw back.
        if (popUps != nullptr) {
            std::vector<DialogChoice> choices;
            choices.emplace_back(
                "Close", 2,
                [this] {
                    GameSettings::Instance().isOneCardSet = GameSettings::Instance().calendarIsOneCardSet;
                    DrawMarkers();
                    Close();
                },
                "CloseButton");
            popUps->ShowDialog(DailyModeTitle, "You cannot change game mode of Daily Challenge.",
                               std::move(choices));
            return;
        }
        // Reached when there is no popUps: the daily draw is restored without a dialog, before
        // Apply saves.
        s.isOneCardSet = s.calendarIsOneCardSet;
    }
    Apply();
    Close();
}
