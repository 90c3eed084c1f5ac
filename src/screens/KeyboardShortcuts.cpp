#include "screens/KeyboardShortcuts.h"

#include <vector>

#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/RectTransform.h"
#include "screens/HUDController.h"
#include "screens/InputWindowScreen.h"
#include "screens/DialogWindowScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/PopUpAnimator.h"
#include "screens/PopUpManager.h"
#include "screens/ResultButtonIniter.h"
#include "table/CardItemsDeck.h"

using platform::Input;
using platform::KeyCode;

bool KeyboardShortcuts::TableInFront() const {
    if (popUps == nullptr) {
        return true;
    }
    if (popUps->holder != nullptr) {
        for (platform::GameObject* window : popUps->holder->Owner().Children()) {
            if (window->ActiveSelf()) {
                return false;
            }
        }
    }
    // The main menu lies over the table as well.
    for (MainMenuScreen* menu : popUps->Owner().GetComponentsInChildren<MainMenuScreen>(false)) {
        if (menu->panel != nullptr && menu->panel->ActiveInHierarchy()) {
            return false;
        }
    }
    return true;
}

bool KeyboardShortcuts::TableTakesTaps() const {
    if (hud == nullptr) {
        return false;
    }
    for (platform::GameObject* catcher : {hud->triggerLess, hud->triggerFull}) {
        if (catcher != nullptr && catcher->ActiveInHierarchy()) {
            return false;
        }
    }
    return true;
}

bool KeyboardShortcuts::CanPress(std::string_view name) const {
    if (hud == nullptr || (hud->triggerFull != nullptr && hud->triggerFull->ActiveInHierarchy())) {
        return false;
    }
    for (platform::Button* button : hud->Owner().GetComponentsInChildren<platform::Button>()) {
        if (button->Owner().Name() == name && button->Owner().ActiveInHierarchy() && button->IsInteractable()) {
            return true;
        }
    }
    return false;
}

ResultButtonIniter* KeyboardShortcuts::DefaultChoice() const {
    if (popUps == nullptr || popUps->animator == nullptr || popUps->dialogScreen == nullptr ||
        popUps->animator->entries.empty() || popUps->animator->isAnimating) {
        return nullptr;
    }
    // Only the dialog on top of the stack is answered; one still sliding in is not yet read.
    platform::GameObject* top = popUps->animator->entries.back().window.Get();
    if (top == nullptr || !top->ActiveInHierarchy()) {
        return nullptr;
    }
    const std::vector<platform::GameObject*>* buttons = nullptr;
    if (top == popUps->dialogScreen) {
        // Not while a field takes the typing.
        auto* dialog = top->GetComponent<DialogWindowScreen>();
        if (dialog != nullptr && platform::InputField::Focused() == nullptr) {
            buttons = &dialog->createdButtons;
        }
    } else if (top == popUps->inputScreen) {
        // The deal-number window: Enter is its OK, typed into the field or not.
        if (auto* input = top->GetComponent<InputWindowScreen>()) {
            buttons = &input->createdButtons;
        }
    }
    if (buttons == nullptr || buttons->empty() || buttons->front() == nullptr) {
        return nullptr;
    }
    // The first choice of every dialog is the one that goes on (New Game, Ok, Close, Rate Us, OK).
    return buttons->front()->GetComponent<ResultButtonIniter>();
}

void KeyboardShortcuts::Update() {
    const bool alt = Input::GetKey(KeyCode::Alt);
    if (Input::GetKeyDown(KeyCode::F11) || (alt && Input::GetKeyDown(KeyCode::Return))) {
        platform::Application::SetFullScreen(!platform::Application::IsFullScreen());
        return;
    }
    if (!alt && Input::GetKeyDown(KeyCode::Return)) {
        if (ResultButtonIniter* choice = DefaultChoice()) {
            // The typing ends first, as a press on the button would end it.
            if (platform::InputField* field = platform::InputField::Focused()) {
                field->DeactivateInputField();
            }
            choice->OnClick(choice->withAd);
            return;
        }
    }
    if (hud == nullptr || !TableInFront()) {
        return;
    }
    const bool ctrl = Input::GetKey(KeyCode::Control);
    if ((ctrl && Input::GetKeyDown(KeyCode::Z)) || Input::GetKeyDown(KeyCode::Backspace)) {
        if (CanPress("UndoButton")) {
            hud->OnUndoPressed();
        }
    } else if (ctrl || alt) {
        return;  // other chords are not ours
    } else if (Input::GetKeyDown(KeyCode::H)) {
        if (CanPress("HintButton")) {
            hud->OnHintsPressed();
        }
    } else if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::D)) {
        // The stock takes a tap while no catcher lies over the table and the table's buttons are live.
        if (deck != nullptr && TableTakesTaps() && CanPress("NewButton")) {
            deck->TapStock();
        }
    } else if (Input::GetKeyDown(KeyCode::N)) {
        if (CanPress("NewButton")) {
            hud->OnNewPressed();
        }
    } else if (Input::GetKeyDown(KeyCode::A)) {
        if (CanPress("AutoCompleteButton")) {
            hud->OnPressAutoComplete();
        }
    } else if (Input::GetKeyDown(KeyCode::F1)) {
        hud->OnManualPressed();
    }
}
