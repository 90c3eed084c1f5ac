#pragma once

#include "platform/Component.h"

// The rules window's back button.
class BackToHelpScreen : public platform::Component {
public:
    void Start() override;
    void OnBack();
};

// The help screen: a short how-to-play page with a way to the full rules.
class ManualScreen : public platform::Component {
public:
    void Start() override;
    void OnRule();
    void OnBack();
};
