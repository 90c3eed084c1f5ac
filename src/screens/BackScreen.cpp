#include "screens/BackScreen.h"

#include <functional>

#include "platform/AdsSdk.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "screens/DialogWindowScreen.h"
#include "screens/PopUpAnimator.h"
#include "screens/PopUpManager.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScrollWindowScreen.h"

BackScreen* BackScreen::instance = nullptr;

namespace {
PopUpAnimator* Animator() {
    PopUpManager* manager = PopUpManager::Instance();
    return manager ? manager->animator : nullptr;
}

bool WindowShown() {
    PopUpAnimator* animator = Animator();
    return animator != nullptr && animator->count > 0;
}

// The action of a window's only choice: a window with one button has no other way out (the result
// windows' "New Game" and "Continue"). Empty for none or several.
std::function<void()> LoneChoice(platform::GameObject* window) {
    if (window == nullptr) {
        return {};
    }
    const std::vector<DialogChoice>* choices = nullptr;
    if (auto* dialog = window->GetComponent<DialogWindowScreen>()) {
        choices = &dialog->choices;
    } else if (auto* result = window->GetComponent<ResultWindowScreen>()) {
        choices = &result->choices;
    } else if (auto* scroll = window->GetComponent<ScrollWindowScreen>()) {
        choices = &scroll->choices;
    }
    if (choices == nullptr || choices->size() != 1) {
        return {};
    }
    return choices->front().GetCallback();
}
}  // namespace

void BackScreen::Awake() {
    instance = this;
}

void BackScreen::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void BackScreen::RemoveWindow() {
    if (!windows.empty()) {
        windows.erase(windows.begin());
    }
}

bool BackScreen::TakesBackKey() const {
    return !windows.empty() || closedFrame == platform::Time::FrameCount() ||
           platform::AdsSdk::IsShowingFullScreen() || WindowShown();
}

bool BackScreen::BackOverShown() {
    if (platform::AdsSdk::IsShowingFullScreen()) {
        // Refused while a rewarded ad counts down, as its missing close button is.
        platform::AdsSdk::CloseFullScreenAd();
        return true;
    }
    if (!WindowShown()) {
        return false;
    }
    PopUpAnimator* animator = Animator();
    // A window already leaving has had its choice: it only finishes.
    bool leaving = animator->isAnimating && !animator->isOpening;
    std::function<void()> choice;
    if (!leaving) {
        choice = LoneChoice(animator->TopWindow());
    }
    if (choice) {
        choice();
    } else {
        PopUpManager::Instance()->Close();
    }
    return true;
}

void BackScreen::Update() {
    if (!platform::Input::GetKeyUp(platform::KeyCode::Escape)) {
        return;
    }
    if (BackOverShown()) {
        closedFrame = platform::Time::FrameCount();
        return;
    }
    if (windows.empty()) {
        platform::Application::Quit();
        return;
    }
    closedFrame = platform::Time::FrameCount();
    if (auto* manager = PopUpManager::Instance()) {
        manager->Close();
    } else {
        RemoveWindow();
    }
}
