#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace platform {
class ParticleEmitter;
}

// The burst of suit particles when a card reaches a foundation.
class SaluteAnimator : public platform::Component {
public:
    platform::ParticleEmitter* suitParticle = nullptr;
    std::array<platform::SpritePtr, 4> suitTextures;

    // Only while effects are on: the card-found sound and a burst of the suit's particles.
    void Show(int suit);
    // How many bursts were shown, for tests.
    int ShownCount() const { return shown_; }

    // A hook drawn by the authoring tool; no part in play.
    virtual void GUIEditor() {}

private:
    int shown_ = 0;
};
