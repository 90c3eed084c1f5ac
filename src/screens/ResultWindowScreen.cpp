/*
 * Fills the result window from data handed over beforehand. Init stores the lines and choices and
 * copies the won flag from GameSettings, so it must run before Build, which writes the labels,
 * makes the buttons and saves the preferences. Build is a coroutine: after a won game with a new
 * best time it pauses before showing the record effect.
 */
#include "screens/ResultWindowScreen.h"

#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "platform/GameObject.h"
#include "platform/ParticleEmitter.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/DialogWindowScreen.h"
#include "control/StageManager.h"
#include "orientation/DeviceOrientationHandler.h"

void ResultWindowScreen::Init(std::optional<ResultLine> headValue, std::vector<ResultLine> linesValue, bool,
                              std::vector<DialogChoice> choicesValue) {
    head = std::move(headValue);
    lines = std::move(linesValue);
    choices = std::move(choicesValue);
    hasHead = head.has_value();
    hasLines = !lines.empty();
    isWon = GameSettings::Instance().isGameWon;
}

namespace {
void Write(platform::Text* label, const std::string& value) {
    if (label) {
        label->SetText(value);
    }
}
}  // namespace

platform::Routine ResultWindowScreen::Build() {
    // Lines are read by position: score, time, moves, each with the current value in text and the
    // best in secondText. With fewer than three, none of the six labels is touched.
    if (hasLines && lines.size() >= 3) {
        Write(currentScoreText, lines[0].text);
        Write(bestScoreText, lines[0].secondText);
        Write(currentTimeText, lines[1].text);
        Write(bestTimeText, lines[1].secondText);
        Write(currentMovesText, lines[2].text);
        Write(bestMovesText, lines[2].secondText);
    }
    // A repeated Build keeps the buttons it already has instead of adding a second set.
    if (createdButtons.empty()) {
        for (const DialogChoice& choice : choices) {
            createdButtons.push_back(MakeChoiceButton(buttonPref, buttonsRT, choice));
        }
    }
    lastVertical = IsVertical();
    bool newBest = stageManager != nullptr && stageManager->GetBestTime();
    if (newBest && isWon) {
        if (!eff_HighScrore) {
            co_return;
        }
        co_await platform::WaitSeconds(RecordEffectDelay);
        eff_HighScrore->SetActive(true);
        if (auto* effect = eff_HighScrore->GetComponentInChildren<platform::ParticleEmitter>()) {
            effect->Play();
        }
        PrefsStore::Save();
    } else {
        PrefsStore::Save();
    }
}

bool ResultWindowScreen::IsVertical() const {
    return orientation == nullptr || orientation->isVertical;
}
