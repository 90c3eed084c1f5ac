#pragma once

#include "platform/Component.h"

class ContinueModeGame;

// The cover over the table until the saved game is restored, five seconds at most.
class LoadingScene : public platform::Component {
public:
    static constexpr float MaxSeconds = 5.0f;
    float elapsed = 0;
    // The saved game whose restore the cover waits for; none keeps the cover up.
    ContinueModeGame* savedGame = nullptr;

    void Update() override;
};
