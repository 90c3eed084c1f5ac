#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// An effect shown by showing its object.
class SimpleEffectAbstract : public platform::Component {
public:
    virtual void start();
    virtual void stop();
};

class HightlightEffect : public SimpleEffectAbstract {};

// Pulses the image on its object between transparent and opaque, once a second.
class BlinkEffect : public SimpleEffectAbstract {
public:
    platform::Image* image = nullptr;
    platform::Color baseColor;
    float alpha = 0.2f;
    float direction = 1;
    float speed = 2;

    void start() override;
    void Update() override;

private:
    void Step();
    bool taken_ = false;
};

// Pulses the text on its object, once every two seconds, while the object is shown.
class BlinkTextEffect : public platform::Component {
public:
    platform::Text* text = nullptr;
    platform::Color baseColor;
    float alpha = 1;
    float direction = 1;
    float speed = 1;

    void Start() override;
    void Update() override;
};
