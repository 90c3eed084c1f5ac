/*
 * Puts windows on screen one over another and takes them off again. The Show methods for single
 * windows put theirs last under the holder, fill it where it has contents to fill, and pass it to
 * the animator, which keeps the stack. Settings, card, background, stats, calendar, collection,
 * rules and manual windows go through ShowRegistered, which also adds to BackScreen; dialog,
 * input, result, scroll and win windows go straight to Place and Show. Close acts on whichever
 * window is on top, so it names none.
 */
#include "screens/PopUpManager.h"

#include "screens/InputWindowScreen.h"

#include "control/ISoundEffects.h"
#include "persistence/GameSettings.h"

#include "orientation/ScreenShapes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "screens/BackScreen.h"
#include "screens/CollectionWindowScreen.h"
#include "screens/DialogWindowScreen.h"
#include "screens/PopUpAnimator.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScrollWindowScreen.h"
#include "screens/WindowSettings.h"

using platform::GameObject;

PopUpManager* PopUpManager::_instance = nullptr;

PopUpManager* PopUpManager::Instance() {
    // Awake fills _instance; the search below serves a call made before that or after the object
    // was destroyed.
    if (_instance && !_instance->IsDestroyed()) {
        return _instance;
    }
    _instance = nullptr;
    if (GameObject* root = GameObject::FindGlobal("PopUpWindow")) {
        _instance = root->GetComponentInChildren<PopUpManager>(true);
    }
    return _instance;
}

void PopUpManager::Awake() {
    _instance = this;
}

void PopUpManager::OnDestroy() {
    // Only the current instance clears the pointer, so an old manager destroyed after a new one's
    // Awake leaves the new one in place.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void PopUpManager::Place(GameObject* window) {
    window->SetActive(true);
    if (holder) {
        window->SetParent(&holder->Owner(), false);
    }
    // Comes after SetParent, since the last place is counted among the children of the new parent.
    window->SetAsLastSibling();
}

void PopUpManager::ShowRegistered(GameObject* window, PopUpDirection direction,
                                  std::function<void()> onClosed) {
    if (BackScreen::instance) {
        BackScreen::instance->AddWindow();
    }
    if (!window) {
        return;
    }
    // A window that is already open is neither placed nor started again, and the new onClosed is
    // dropped without being called.
    if (animator && animator->IsPresentWindowInPopUp(window)) {
        return;
    }
    Place(window);
    Show(window, direction, std::move(onClosed));
}

void PopUpManager::ShowSettings() {
    ShowRegistered(settingScreen, PopUpDirection::FromLeft, {});
}

void PopUpManager::ShowCardBack(std::function<void()> onClosed) {
    ShowRegistered(cardBackScreen, PopUpDirection::FromLeft, std::move(onClosed));
}

void PopUpManager::ShowCardFace(std::function<void()> onClosed) {
    ShowRegistered(cardFaceScreen, PopUpDirection::FromLeft, std::move(onClosed));
}

void PopUpManager::ShowPlayBackground(std::function<void()> onClosed) {
    ShowRegistered(playBackGroundScreen, PopUpDirection::FromLeft, std::move(onClosed));
}

void PopUpManager::ShowStats() {
    ShowRegistered(statsScreen, PopUpDirection::FromDown, {});
}

void PopUpManager::ShowCalendar() {
    ShowRegistered(calendarScreen, PopUpDirection::Central, {});
}

GameObject* PopUpManager::FromTemplate(const std::string& pref, GameObject*& kept) {
    // kept refers to the caller's own member, so the window made here is found again on the next
    // call, and is made anew only if it was destroyed.
    if (!kept || kept->IsDestroyed()) {
        kept = platform::Resources::Instantiate(pref, holder ? &holder->Owner() : nullptr);
        // The template's name becomes the object's name, which is what IsPresentWindowInPopUp
        // compares. The window then waits inactive until Place activates it.
        kept->SetName(pref);
        GiveMinimumTouchSize(kept);
        kept->SetActive(false);
    }
    return kept;
}

void PopUpManager::ShowRule() {
    ShowRegistered(FromTemplate(WindowSettings::Get().RulePref, ruleScreen), PopUpDirection::FromRight, {});
}

void PopUpManager::ShowManual() {
    ShowRegistered(FromTemplate(WindowSettings::Get().ManualPref, manualScreen), PopUpDirection::FromRight,
                   {});
}

void PopUpManager::ShowDialog(const std::string& title, const std::string& text,
                              std::vector<DialogChoice> choices) {
    // Tested before anything is filled, so a second call can't overwrite the text and choices of a
    // dialog still on screen.
    if (!dialogScreen || (animator && animator->IsPresentWindowInPopUp(dialogScreen))) {
        return;
    }
    Place(dialogScreen);
    if (auto* dialog = dialogScreen->GetComponent<DialogWindowScreen>()) {
        dialog->Init(title, text, std::move(choices));
        dialog->Build();
    }
    Show(dialogScreen, PopUpDirection::FromRight, {});
}

void PopUpManager::ShowInput(const std::string& title, const std::string& text, const std::string& hint,
                             std::function<void(const std::string&)> onOk) {
    if (!inputScreen || (animator && animator->IsPresentWindowInPopUp(inputScreen))) {
        return;
    }
    Place(inputScreen);
    auto* input = inputScreen->GetComponent<InputWindowScreen>();
    if (input == nullptr) {
        return;
    }
    auto ok = [this, input, onOk] {
        // The text is read before Close, so onOk gets what was typed whatever closing does to the
        // window. onOk runs last because it may open another window, which a later Close would
        // take for the top one.
        std::string edited = input->Text();
        Close();
        if (onOk) {
            onOk(edited);
        }
    };
    input->Init(title, text, hint, {DialogChoice("OK", 4, ok), DialogChoice("Cancel", 0, [this] { Close(); })},
                {});
    input->Build();
    // Named apart from the dialogs' own OK buttons, for the scripted mode.
    if (input->createdButtons.size() == 2) {
        // The buttons are taken to follow the order of the choices given to Init, OK first; the
        // size test guards both indexes.
        input->createdButtons[0]->SetName("InputOK");
        input->createdButtons[1]->SetName("InputCancel");
    }
    Show(inputScreen, PopUpDirection::FromRight, {});
}

void PopUpManager::ShowResult(std::optional<ResultLine> head, std::vector<ResultLine> lines, bool flag,
                              std::vector<DialogChoice> choices) {
    if (!winNormalScreen || (animator && animator->IsPresentWindowInPopUp(winNormalScreen))) {
        return;
    }
    Place(winNormalScreen);
    if (auto* result = winNormalScreen->GetComponent<ResultWindowScreen>()) {
        result->Init(std::move(head), std::move(lines), flag, std::move(choices));
        // Build gives a routine here, run by the window's own component, so Show may be reached
        // before the lines are finished.
        result->StartRoutine(result->Build());
    }
    Show(winNormalScreen, PopUpDirection::FromLeft, {});
}

void PopUpManager::ShowScroll(std::optional<ResultLine> head, std::vector<ResultLine> lines, bool flag,
                              std::vector<DialogChoice> choices) {
    if (!winDailyScreen || (animator && animator->IsPresentWindowInPopUp(winDailyScreen))) {
        return;
    }
    Place(winDailyScreen);
    // Here the window is handed to the animator first and filled afterwards, the reverse of the
    // dialog.
    Show(winDailyScreen, PopUpDirection::FromLeft, {});
    if (auto* scroll = winDailyScreen->GetComponent<ScrollWindowScreen>()) {
        scroll->Init(std::move(head), std::move(lines), flag, std::move(choices));
        scroll->Build();
    }
}

void PopUpManager::ShowCollection(const std::string& title,
                                  std::vector<std::pair<platform::SpritePtr, std::string>> medals,
                                  std::vector<DialogChoice> choices) {
    if (!collectionScreen || (animator && animator->IsPresentWindowInPopUp(collectionScreen))) {
        return;
    }
    // Filled before ShowRegistered places it, so Init and Build may run while the window is still
    // inactive.
    if (auto* collection = collectionScreen->GetComponent<CollectionWindowScreen>()) {
        collection->Init(title, std::move(medals), std::move(choices));
        collection->Build();
    }
    ShowRegistered(collectionScreen, PopUpDirection::Central, {});
}

void PopUpManager::ShowWin(std::function<void()> onClosed) {
    if (!winEffectScreen) {
        platform::Log::Error("PopUpManager: no win window; the game goes on without it");
        // The caller's follow-up runs at once, as no closing will come to trigger it.
        if (onClosed) {
            onClosed();
        }
        return;
    }
    Place(winEffectScreen);
    Show(winEffectScreen, PopUpDirection::Central, std::move(onClosed));
}

void PopUpManager::Show(GameObject* window, PopUpDirection direction, std::function<void()> onClosed) {
    if (animator) {
        animator->Show(window, direction, std::move(onClosed));
    }
}

void PopUpManager::Close() {
    if (animator) {
        animator->CloseLastWindow();
    }
    if (BackScreen::instance) {
        BackScreen::instance->RemoveWindow();
    }
}

void PopUpManager::PlayEffect(const std::string& name) {
    // The setting is read on each call, so switching sounds off holds from the next effect on.
    if (sounds != nullptr && GameSettings::Instance().isSoundSet) {
        sounds->PlayEffect(name);
    }
}
