#pragma once

#include "platform/Component.h"

// The back key where nothing shown and no registered window takes it: on Android the game goes to the
// background and keeps its state; elsewhere the application quits.
class QuitGame : public platform::Component {
public:
    void Update() override;
};
