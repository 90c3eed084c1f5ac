#include "screens/InputWindowScreen.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/DialogWindowScreen.h"

void InputWindowScreen::Init(const std::string& title, const std::string& initialText,
                             const std::string& hint, std::vector<DialogChoice> choicesValue,
                             std::function<void(const std::string&)> callbackValue) {
    if (headText) {
        headText->SetText(title);
    }
    if (inputField) {
        inputField->SetText(initialText);
    }
    if (hintText) {
        hintText->SetText(hint);
    }
    choices = std::move(choicesValue);
    callback = std::move(callbackValue);
}

void InputWindowScreen::Build() {
    for (const DialogChoice& choice : choices) {
        createdButtons.push_back(MakeChoiceButton(buttonPref, &Transform(), choice));
    }
}

void InputWindowScreen::OnEndEdit() {
    if (callback) {
        callback(inputField ? inputField->GetText() : std::string());
    }
}

void InputWindowScreen::OnDelete() {
    if (inputField) {
        inputField->SetText("");
    }
}
