#pragma once

#include "platform/Component.h"
#include "platform/PointerEvents.h"

// Gives a button its click, hint or undo sound when the pointer goes down on it.
class SoundButton : public platform::Component, public platform::IPointerDownHandler {
public:
    enum class ButtonSoundType : int { None = 0, Click = 1, Hint = 2, Undo = 3 };
    ButtonSoundType buttonSoundType = ButtonSoundType::Click;

    // Plays the sound of its type.
    void PlaySound();
    void OnPointerDown(platform::PointerEventData& data) override;
    // On a button's own object the button takes the pointer down, so the sound follows its click.
    void Start() override;
    void OnDestroy() override;

private:
    int listener_ = -1;
};

// Keeps the sound object alive for the whole run, at the world origin.
class SoundLocator : public platform::Component {
public:
    void Start() override;
};
