#pragma once

#include "platform/Button.h"
#include "platform/Event.h"
#include "platform/Object.h"

#include <string>

namespace platform {

class Text;

// One line of editable text. A click starts editing (the system's text entry, the on-screen keyboard
// on a phone); typed text is appended, Backspace removes the last character, Return or a press
// elsewhere ends editing and raises onEndEdit. Shows its text in textComponent, or the placeholder
// while empty. One field edits at a time.
class InputField : public Selectable, public IPointerClickHandler {
public:
    ~InputField() override;

    const std::string& GetText() const { return text_; }
    // Sets the text without raising events; cut to characterLimit.
    void SetText(std::string text);
    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    int characterLimit = 0;  // characters (not bytes); 0 for no limit

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    bool IsFocused() const { return Focused() == this; }
    void ActivateInputField();
    // Ends editing (raising onEndEdit) when it was editing.
    void DeactivateInputField();
    static InputField* Focused();

    // What the engine feeds the focused field.
    void TypeText(const std::string& utf8);
    void Backspace();

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
};

}  // namespace platform
