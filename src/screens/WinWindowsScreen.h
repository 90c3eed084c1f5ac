#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace platform {
class ParticleEmitter;
}

// The short win window: each time it opens it erases the saved game, plays its effect and closes itself
// after four seconds.
class ContinueModeGame;

class WinWindowsScreen : public platform::Component {
public:
    static constexpr float ShowSeconds = 4.0f;

    platform::ParticleEmitter* winEffect = nullptr;
    bool isRunning = false;
    float elapsed = 0;
    // The saved game, dropped when the window opens; none skips that.
    ContinueModeGame* continueGame = nullptr;

    void OnEnable() override;

private:
    platform::Routine CloseLater();
};
