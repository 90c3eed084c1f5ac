#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

// The start-up scene's component: prepares the stored data, then loads "Stage".
class SplashScreen : public platform::Component {
public:
    void Start() override;

    // The stored-data steps without the scene change (tests run them on their own).
    static void PrepareStoredData();

private:
    platform::Routine LoadStageLater();
};
