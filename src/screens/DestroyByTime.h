#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

// Removes its object after a time, or, with hideObject, hides it each time it has been shown that long.
class DestroyByTime : public platform::Component {
public:
    bool hideObject = false;
    float destroyTime = 1.0f;
    float counted = 0;

    void SetTime(float seconds) { destroyTime = seconds; }
    void Start() override;
    void FixedUpdate() override;

private:
    platform::Routine DestroyLater();
};
