#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "screens/DialogChoice.h"
#include "screens/ResultLine.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace platform
class DeviceOrientationHandler;
class StageManager;

// The result window of an ordinary game: this game's score, time and moves against the mode's best,
// its buttons, and the record effect after a new best time. A landscape screen gets an arrangement of
// its own at full size (made with the window), not this one shrunk.
class ResultWindowScreen : public platform::Component {
public:
    // Seconds between the window opening and the record effect.
    static constexpr float RecordEffectDelay = 0.5f;

    platform::Text* currentMovesText = nullptr;
    // "Deal 1234 · Draw 3" of the game that ended.
    platform::Text* dealText = nullptr;
    platform::Text* bestMovesText = nullptr;
    platform::Text* currentScoreText = nullptr;
    platform::Text* bestScoreText = nullptr;
    platform::Text* currentTimeText = nullptr;
    platform::Text* bestTimeText = nullptr;
    std::string buttonPref;
    platform::RectTransform* buttonsRT = nullptr;
    platform::GameObject* eff_HighScrore = nullptr;

    std::optional<ResultLine> head;
    std::vector<ResultLine> lines;
    std::vector<DialogChoice> choices;
    bool hasHead = false;
    bool hasLines = false;
    bool isWon = false;
    // The orientation at the last build.
    bool lastVertical = true;
    std::vector<platform::GameObject*> createdButtons;
    // Whether the won game set a new best time, and which way the device is held; either may be none
    // (no record effect; upright).
    const StageManager* stageManager = nullptr;
    const DeviceOrientationHandler* orientation = nullptr;

    // The flag is not used.
    void Init(std::optional<ResultLine> headValue, std::vector<ResultLine> linesValue, bool flag,
              std::vector<DialogChoice> choicesValue);
    platform::Routine Build();

private:
    bool IsVertical() const;
};
