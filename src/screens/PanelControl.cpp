/*
 * Sets up one picture tile and switches its selection mark and lock cover. The state is not stored
 * separately: the queries read it back from the objects' own active flags.
 */
#include "screens/PanelControl.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

void PanelControl::InitButton(const platform::SpritePtr& sprite, std::function<void()> callback) {
    if (buttonImage != nullptr) {
        buttonImage->SetSprite(sprite);
    }
    if (button != nullptr) {
        button->onClick.AddListener(std::move(callback));
    }
    // A tile starts unlocked, so a caller that wants the lock shown has to call
    // SetLockActive(true) after InitButton.
    SetLockActive(false);
}

void PanelControl::SetActive(bool selected) {
    for (platform::GameObject* mark : {checkMarkPanelObj, checkMarkObj}) {
        if (mark != nullptr) {
            mark->SetActive(selected);
        }
    }
}

void PanelControl::SetLockActive(bool locked) {
    if (lockMaskObj != nullptr) {
        lockMaskObj->SetActive(locked);
    }
}

void PanelControl::InitADBtn(const std::string& /*text*/, std::function<void()> callback) {
    if (lockMaskObj != nullptr && adBtn != nullptr) {
        adBtn->onClick.AddListener(std::move(callback));
    }
}

bool PanelControl::IsSelected() const {
    // Only the check mark itself is asked, so a tile that has just the mark's panel is not
    // reported as selected.
    return checkMarkObj != nullptr && checkMarkObj->ActiveSelf();
}

bool PanelControl::IsLockShown() const {
    return lockMaskObj != nullptr && lockMaskObj->ActiveSelf();
}
