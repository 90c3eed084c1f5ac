#pragma once

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

// An on/off slider: the knob slides between -halfTravel and +halfTravel, and the background shows
// the state it ends in.
class SwitchScript : public platform::Component {
public:
    // Positions per second: a full slide takes 0.2 s.
    static constexpr float SwitchSpeed = 5.0f;

    platform::Image* buttonBackImage = nullptr;
    platform::RectTransform* switcherRT = nullptr;
    platform::SpritePtr backOnSprite;
    platform::SpritePtr backOffSprite;

    // The knob's travel is read from where the template put it, at +halfTravel, before it first moves.
    void Awake() override;
    void Update() override;

    // Shows the state at once, without a slide.
    void Init(bool on);
    // Slides toward the state; a second call during a slide turns the knob back from where it is.
    void SwitchTo(bool on);

    float Position() const { return position; }
    bool IsMoving() const { return isMoving; }
    bool Target() const { return target; }
    float HalfTravel() const { return halfTravel; }

private:
    float halfTravel = 0;
    float position = 0;
    bool isMoving = false;
    bool target = false;
    bool measured = false;

    void Measure();
    void SetBack(const platform::SpritePtr& sprite);
    void PlaceKnob();
};
