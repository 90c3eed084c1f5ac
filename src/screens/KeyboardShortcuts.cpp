#include "screens/KeyboardShortcuts.h"

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "screens/HUDController.h"
#include "screens/MainMenuScreen.h"
#include "screens/PopUpManager.h"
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

void KeyboardShortcuts::Update() {
    const bool alt = Input::GetKey(KeyCode::Alt);
    if (Input::GetKeyDown(KeyCode::F11) || (alt && Input::GetKeyDown(KeyCode::Return))) {
        platform::Application::SetFullScreen(!platform::Application::IsFullScreen());
        return;
    }
    if (hud == nullptr || !TableInFront()) {
        return;
    }
    const bool ctrl = Input::GetKey(KeyCode::Control);
    if ((ctrl && Input::GetKeyDown(KeyCode::Z)) || Input::GetKeyDown(KeyCode::Backspace)) {
        hud->OnUndoPressed();
    } else if (ctrl || alt) {
        return;  // other chords are not ours
    } else if (Input::GetKeyDown(KeyCode::H)) {
        hud->OnHintsPressed();
    } else if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::D)) {
        if (deck != nullptr) {
            deck->TapStock();
        }
    } else if (Input::GetKeyDown(KeyCode::N)) {
        hud->OnNewPressed();
    } else if (Input::GetKeyDown(KeyCode::A)) {
        for (platform::GameObject* button : hud->buttonAutoComplete) {
            if (button->ActiveInHierarchy()) {
                hud->OnPressAutoComplete();
                break;
            }
        }
    } else if (Input::GetKeyDown(KeyCode::F1)) {
        hud->OnManualPressed();
    }
}
