/*
 * Setters for colour, tint and group alpha that store a value and call GameObject::NoteChange when
 * it differs from the old one, so setting the same value again reports nothing.
 */
#include "platform/Graphic.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"

namespace platform {

void Graphic::SetColor(Color c) {
    if (color_ != c) {
        color_ = c;
        GameObject::NoteChange();
    }
}

void Graphic::SetTint(Color c) {
    if (tint_ != c) {
        tint_ = c;
        GameObject::NoteChange();
    }
}

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped before the comparison, so 1.5 on a group already at 1 is no change.
    alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
    if (alpha_ != alpha) {
        alpha_ = alpha;
        GameObject::NoteChange();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (ignoreParentGroups_ != on) {
        ignoreParentGroups_ = on;
        GameObject::NoteChange();
    }
}

}  // namespace platform
