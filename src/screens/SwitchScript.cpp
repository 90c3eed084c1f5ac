/*
 * Slides a switch's knob between its two ends and swaps the background sprite. SwitchTo only
 * records the new target; Update then moves position, a fraction from 0 to 1, until it passes an
 * end. PlaceKnob turns that fraction into the knob's local x.
 */
#include "screens/SwitchScript.h"

#include <cmath>

#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"

void SwitchScript::Awake() {
    Measure();
}

void SwitchScript::Measure() {
    // Once, before the knob is first placed: a screen may set its switches before they wake.
    if (!measured && switcherRT != nullptr) {
        halfTravel = std::abs(switcherRT->LocalPosition().x);
        measured = true;
    }
}

void SwitchScript::SetBack(const platform::SpritePtr& sprite) {
    if (buttonBackImage != nullptr) {
        buttonBackImage->SetSprite(sprite);
    }
}

void SwitchScript::PlaceKnob() {
    Measure();
    if (switcherRT != nullptr) {
        platform::Vector3 p = switcherRT->LocalPosition();
        // With a halfTravel of 30, position 0 gives x = -30, 0.5 gives 0 and 1 gives 30.
        switcherRT->SetLocalPosition({halfTravel * 2 * position - halfTravel, p.y, 0});
    }
}

void SwitchScript::Init(bool on) {
    target = on;
    SetBack(on ? backOnSprite : backOffSprite);
    position = on ? 1.0f : 0.0f;
    isMoving = false;
    PlaceKnob();
}

void SwitchScript::SwitchTo(bool on) {
    if (on == target) {
        return;
    }
    if (isMoving) {
        // The state being left shows until the knob gets back to it.
        SetBack(on ? backOffSprite : backOnSprite);
    }
    target = on;
    isMoving = true;
}

void SwitchScript::Update() {
    if (!isMoving) {
        return;
    }
    position += platform::Time::DeltaTime() * (target ? SwitchSpeed : -SwitchSpeed);
    // Landing exactly on 0 or 1 does not end the slide; the next step overshoots, is set back to
    // the end and stops it.
    if (position < 0) {
        SetBack(backOffSprite);
        position = 0;
        isMoving = false;
    } else if (position > 1) {
        SetBack(backOnSprite);
        position = 1;
        isMoving = false;
    }
    PlaceKnob();
}
