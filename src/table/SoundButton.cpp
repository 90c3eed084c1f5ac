/*
 * Plays a sound for a pressed or clicked object, and keeps a root sound object across scene loads.
 * With a button on the object, Start ties PlaySound to the click and OnPointerDown steps aside, so
 * one press gives one sound.
 */
#include "table/SoundButton.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "table/Sound.h"

void SoundButton::Start() {
    if (auto* button = GetComponent<platform::Button>()) {
        listener_ = button->onClick.AddListener([this] { PlaySound(); });
    }
}

void SoundButton::OnDestroy() {
    // The index is -1 until Start has subscribed, so an object destroyed before that has nothing
    // to remove.
    if (auto* button = GetComponent<platform::Button>(); button != nullptr && listener_ >= 0) {
        button->onClick.RemoveListener(listener_);
    }
}

void SoundButton::OnPointerDown(platform::PointerEventData& /*data*/) {
    // A button's click plays it (Start); a press that ends off the button stays silent.
    if (GetComponent<platform::Button>() != nullptr) {
        return;
    }
    PlaySound();
}

void SoundButton::PlaySound() {
    switch (buttonSoundType) {
        case ButtonSoundType::Click:
            Sound::Instance()->ButtonClick();
            break;
        case ButtonSoundType::Hint:
            Sound::Instance()->HintCard();
            break;
        case ButtonSoundType::Undo:
            Sound::Instance()->UndoCard();
            break;
        case ButtonSoundType::None:
            break;
    }
}

void SoundLocator::Start() {
    Transform().SetPosition({0, 0, 0});
    // An object under a parent is left alone, since its life follows the parent's.
    if (Owner().Parent() == nullptr) {
        platform::GameObject::DontDestroyOnLoad(&Owner());
    }
}
