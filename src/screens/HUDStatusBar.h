#pragma once

#include "platform/Component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

// One row of score, moves and time; the HUD writes the same values into every bar.
class StatusBar : public platform::Component {
public:
    platform::GameObject* moveTextContainer = nullptr;
    platform::GameObject* timeTextContainer = nullptr;
    platform::GameObject* scoreTextContainer = nullptr;
    platform::Text* moveText = nullptr;
    platform::Text* timeText = nullptr;
    platform::Text* scoreText = nullptr;

    int GetMove() const { return move; }
    int GetTime() const { return time; }
    int GetScore() const { return score; }

    void SetMove(int value);
    void SetTime(int seconds);
    void SetScore(int value);
    void SetVisibility(bool moves, bool clock, bool points);

private:
    int move = 0;
    int time = 0;
    int score = 0;
};
