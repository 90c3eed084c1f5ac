#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "screens/DialogChoice.h"

namespace platform {
class GameObject;
class InputField;
class RectTransform;
class Text;
}  // namespace platform

// A window with a title, one line of text to edit, a hint and choice buttons; the edited text goes to a
// callback when editing ends (the field's own end, or a choice that reads Text()).
class InputWindowScreen : public platform::Component {
public:
    platform::Text* headText = nullptr;
    platform::Text* inputField = nullptr;
    // The editable line; when set it holds the text instead of the label above.
    platform::InputField* field = nullptr;
    platform::Text* hintText = nullptr;
    std::string buttonPref;
    platform::RectTransform* buttonsRT = nullptr;

    std::vector<DialogChoice> choices;
    std::function<void(const std::string&)> callback;
    std::vector<platform::GameObject*> createdButtons;

    void Init(const std::string& title, const std::string& initialText, const std::string& hint,
              std::vector<DialogChoice> choicesValue, std::function<void(const std::string&)> callbackValue);
    // One button per choice, made under this window rather than the button row.
    void Build();
    void OnEndEdit();
    // The text as edited so far.
    std::string Text() const;
    void OnDelete();
};
