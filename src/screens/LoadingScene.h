#pragma once

#include "platform/Component.h"

// The cover over the table until the saved game is restored, five seconds at most.
class LoadingScene : public platform::Component {
public:
    static constexpr float MaxSeconds = 5.0f;
    float elapsed = 0;

    void Update() override;
};
