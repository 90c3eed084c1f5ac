#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class CardItem;

// The short sideways shake of a card that cannot go anywhere; the cards on it shake with it.
class CardShakerAnim : public platform::Component {
public:
    platform::Vector2 restPosition{0, 0};
    CardItem* card = nullptr;
    bool isShaking = false;
    float shakeDuration = 0.15f;
    float shakeFrequency = 50.0f;
    float shakeAmplitude = 20.0f;
    float shakeElapsed = 0;

    void Shake();
    // Ends a shake where the card is now, without putting it back (it is being moved elsewhere).
    void Stop();
    void Start() override;
    void Update() override;
};
