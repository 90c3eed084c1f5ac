#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "screens/DialogChoice.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace platform

// The dialog window: a title, a text and a row of choice buttons made from the button template.
class DialogWindowScreen : public platform::Component {
public:
    platform::Text* headText = nullptr;
    platform::Text* infoText = nullptr;
    // The template name of a button holding a ResultButtonIniter.
    std::string buttonPref;
    platform::RectTransform* buttonsRT = nullptr;

    std::string title;
    std::string text;
    std::vector<DialogChoice> choices;
    std::vector<platform::GameObject*> createdButtons;

    // Keeps the three and destroys the buttons of an earlier dialog.
    void Init(std::string titleValue, std::string textValue, std::vector<DialogChoice> choicesValue);
    void Build();
};

// Makes a copy of the button template under parent for the choice, shows it and returns it.
platform::GameObject* MakeChoiceButton(const std::string& buttonPref, platform::RectTransform* parent,
                                       const DialogChoice& choice);
