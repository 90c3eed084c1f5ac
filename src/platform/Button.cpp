/*
 * Keeps a control's pressed and interactable state, shows it as a tint on the target graphic and
 * turns clicks into listener calls. State changes retint at once; LateUpdate tints again, which
 * picks up a CanvasGroup above that changed without telling the control. Button and Toggle both
 * gate clicks on IsInteractable.
 */
#include "platform/Button.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"

namespace platform {

void Selectable::SetInteractable(bool on) {
    if (interactable_ != on) {
        interactable_ = on;
        if (!on) {
            // Without this, a control switched off in mid-press could show as pressed once
            // switched on again.
            pressed_ = false;
        }
        ApplyTint();
    }
}

bool Selectable::IsInteractable() const {
    if (!interactable_) {
        return false;
    }
    // Starts at the control's own node, so a group beside it counts too. A group's own flag is
    // tested before it can end the walk: one that ignores its parents still blocks when it is off,
    // but when on it hides a blocking group further up.
    for (GameObject* node = &Owner(); node; node = node->Parent()) {
        for (auto* group : node->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) {
                continue;
            }
            if (!group->Interactable()) {
                return false;
            }
            if (group->IgnoreParentGroups()) {
                return true;
            }
        }
    }
    return true;
}

Graphic* Selectable::TargetGraphic() const {
    if (targetGraphic_) {
        return targetGraphic_.Get();
    }
    return GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) {
        return;
    }
    Color tint = !IsInteractable() ? disabledColor : (pressed_ ? pressedColor : normalColor);
    graphic->SetTint(tint);
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        pressed_ = true;
        ApplyTint();
    }
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* graphic = TargetGraphic()) {
        // Set directly, since ApplyTint would choose disabledColor for a control that is not
        // interactable.
        graphic->SetTint(normalColor);
    }
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) {
        return;
    }
    // Stored before the listeners run, so they read the new value from IsOn, and one that sets the
    // same value again returns early instead of recursing.
    isOn_ = on;
    ShowGraphic();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = graphic_.Get()) {
        graphic->SetEnabled(isOn_);
    }
}

void Toggle::OnEnable() {
    // This override replaces the base one, which applies the tint, so it has to be called here.
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

}  // namespace platform
