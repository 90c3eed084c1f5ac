/*
 * Edits one line of UTF-8 text, with a single file-wide pointer marking the field that has focus.
 * Activating a field first ends editing in the previous one, and typed text and Backspace change
 * the stored string, refresh the display through Show and then raise onValueChanged. Show derives
 * the visible text, caret and placeholder from the string and the focus, so it has to follow a
 * change to either.
 */
#include "platform/InputField.h"

#include "platform/GameObject.h"
#include "platform/Text.h"

#include <SDL.h>

namespace platform {
namespace {
InputField* g_focused = nullptr;

// The text cut to at most `limit` UTF-8 characters.
std::string CutTo(std::string s, int limit) {
    if (limit <= 0) {
        return s;
    }
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so others start one. With a limit of 2,
        // a one-byte, a two-byte and another one-byte character are cut at byte 3.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == static_cast<size_t>(limit)) {
                s.resize(i);
                break;
            }
            ++count;
        }
    }
    return s;
}
}  // namespace

InputField::~InputField() {
    if (g_focused == this) {
        g_focused = nullptr;
    }
}

InputField* InputField::Focused() {
    return g_focused;
}

void InputField::SetText(std::string text) {
    text_ = CutTo(std::move(text), characterLimit);
    Show();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent_.Get()) {
        t->SetText(IsFocused() ? text_ + "|" : text_);
    }
    if (Graphic* p = placeholder_.Get()) {
        p->SetEnabled(text_.empty() && !IsFocused());
    }
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable() || IsFocused()) {
        return;
    }
    if (g_focused) {
        g_focused->DeactivateInputField();
    }
    g_focused = this;
    // Focus also works without SDL video; just the system's text entry is skipped.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StartTextInput();
    }
    Show();
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) {
        return;
    }
    // Cleared before Show and the event, so the caret disappears and listeners find the field no
    // longer focused.
    g_focused = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_StopTextInput();
    }
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::TypeText(const std::string& utf8) {
    if (utf8.empty()) {
        return;
    }
    std::string next = CutTo(text_ + utf8, characterLimit);
    // At the character limit nothing is added, so no change is reported.
    if (next == text_) {
        return;
    }
    text_ = std::move(next);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (text_.empty()) {
        return;
    }
    size_t end = text_.size();
    // Steps back over continuation bytes to the character's first byte, so a three-byte character
    // goes as a whole.
    do {
        --end;
    } while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80);
    text_.resize(end);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*data*/) {
    ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    // Ends editing before the base class handles the disabling; this raises onEndEdit if the field
    // was focused.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace platform
