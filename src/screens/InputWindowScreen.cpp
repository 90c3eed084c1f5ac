/*
 * Fills a text-entry window, makes its choice buttons and hands the edited text to a callback.
 * Init has to run before Build: it stores the choices and drops the buttons of the last use, while
 * Build only appends one button per stored choice. Text is read and written through the editable
 * field when there is one, and otherwise through the plain label.
 */
#include "screens/InputWindowScreen.h"

#include "platform/GameObject.h"
#include "platform/InputField.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/DialogWindowScreen.h"

void InputWindowScreen::Init(const std::string& title, const std::string& initialText,
                             const std::string& hint, std::vector<DialogChoice> choicesValue,
                             std::function<void(const std::string&)> callbackValue) {
    if (headText) {
        headText->SetText(title);
    }
    if (field) {
        field->SetText(initialText);
    } else if (inputField) {
        inputField->SetText(initialText);
    }
    if (hintText) {
        hintText->SetText(hint);
    }
    choices = std::move(choicesValue);
    callback = std::move(callbackValue);
    for (platform::GameObject* button : createdButtons) {
        // Out of the row's layout now; freed at the end of the frame.
        button->SetActive(false);
        platform::GameObject::Destroy(button);
    }
    createdButtons.clear();
}

void InputWindowScreen::Build() {
    for (const DialogChoice& choice : choices) {
        // Without a button row the window's own transform is passed in its place.
        createdButtons.push_back(MakeChoiceButton(buttonPref, buttonsRT ? buttonsRT : &Transform(), choice));
    }
}

void InputWindowScreen::OnEndEdit() {
    if (callback) {
        callback(Text());
    }
}

std::string InputWindowScreen::Text() const {
    if (field) {
        return field->GetText();
    }
    return inputField ? inputField->GetText() : std::string();
}

void InputWindowScreen::OnDelete() {
    if (field) {
        field->SetText("");
    } else if (inputField) {
        inputField->SetText("");
    }
}
