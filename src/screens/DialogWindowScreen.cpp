/*
 * Fills the dialog window's texts and turns its choices into buttons in two steps, Init and then
 * Build. Init stores the content and removes the old buttons; Build writes the texts and records
 * each button it makes in createdButtons, so the next Init can find them.
 */
#include "screens/DialogWindowScreen.h"

#include "orientation/ScreenShapes.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "screens/ResultButtonIniter.h"

using platform::GameObject;

GameObject* MakeChoiceButton(const std::string& buttonPref, platform::RectTransform* parent,
                             const DialogChoice& choice) {
    GameObject* button = platform::Resources::Instantiate(buttonPref, parent ? &parent->Owner() : nullptr);
    button->Transform().SetLocalScale({1, 1, 1});
    GiveMinimumTouchSize(button);
    if (auto* initer = button->GetComponent<ResultButtonIniter>()) {
        initer->Init(choice);
        initer->Show();
    }
    button->SetName(choice.GetObjectName());
    return button;
}

void DialogWindowScreen::Init(std::string titleValue, std::string textValue,
                              std::vector<DialogChoice> choicesValue) {
    title = std::move(titleValue);
    text = std::move(textValue);
    choices = std::move(choicesValue);
    for (GameObject* button : createdButtons) {
        // Out of the row's layout now; freed at the end of the frame.
        button->SetActive(false);
        GameObject::Destroy(button);
    }
    // Destroyed buttons must not stay listed, or the next Init would touch freed objects.
    createdButtons.clear();
}

// Adds to the row without emptying it, so each call needs an Init before it.
void DialogWindowScreen::Build() {
    if (headText) {
        headText->SetText(title);
    }
    if (infoText) {
        infoText->SetText(text);
    }
    for (const DialogChoice& choice : choices) {
        createdButtons.push_back(MakeChoiceButton(buttonPref, buttonsRT, choice));
    }
}
