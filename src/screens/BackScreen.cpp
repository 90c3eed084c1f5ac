#include "screens/BackScreen.h"

#include <functional>

#include "platform/AdsSdk.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "screens/AppearanceScreens.h"
#include "screens/DialogWindowScreen.h"
#include "screens/HUDController.h"
#include "screens/HistoryScreen.h"
#include "screens/PopUpAnimator.h"
#include "screens/PopUpManager.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScrollWindowScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/StatsScreen.h"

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

// The game menu lies over the table like a window; the key puts it away rather than quitting.
bool GameMenuShown() {
    HUDController* hud = HUDController::existing();
    return hud != nullptr && hud->isMenuOpen;
}

// What the back key does over a window: the settings screen and the collections close through their
// own back (which applies and saves what was chosen); a window with one button runs it, as it has no
// other way out (the result windows' "New Game" and "Continue"); a dialog runs its "Cancel", which
// undoes what asked for it; the statistics window's history page goes back to its statistics page.
// Empty otherwise: the window just closes.
std::function<void()> BackChoice(platform::GameObject* window) {
    if (window == nullptr) {
        return {};
    }
    if (auto* settings = window->GetComponent<SettingsScreen>()) {
        return [settings] { settings->OnBack(); };
    }
    if (auto* collection = window->GetComponent<AppearanceCollection>()) {
        return [collection] { collection->OnBack(); };
    }
    if (auto* stats = window->GetComponent<StatsScreen>(); stats != nullptr && stats->history != nullptr &&
                                                           stats->history->IsOpen()) {
        HistoryScreen* history = stats->history;
        return [history] { history->Close(); };
    }
    const std::vector<DialogChoice>* choices = nullptr;
    if (auto* dialog = window->GetComponent<DialogWindowScreen>()) {
        choices = &dialog->choices;
    } else if (auto* result = window->GetComponent<ResultWindowScreen>()) {
        choices = &result->choices;
    } else if (auto* scroll = window->GetComponent<ScrollWindowScreen>()) {
        choices = &scroll->choices;
    }
    if (choices == nullptr || choices->empty()) {
        return {};
    }
    if (choices->size() == 1) {
        return choices->front().GetCallback();
    }
    for (const DialogChoice& choice : *choices) {
        if (choice.GetLabel() == "Cancel") {
            return choice.GetCallback();
        }
    }
    return {};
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
           platform::AdsSdk::IsShowingFullScreen() || WindowShown() || GameMenuShown();
}

bool BackScreen::BackOverShown() {
    if (platform::AdsSdk::IsShowingFullScreen()) {
        // Refused while a rewarded ad counts down, as its missing close button is.
        platform::AdsSdk::CloseFullScreenAd();
        return true;
    }
    if (!WindowShown()) {
        if (GameMenuShown()) {
            HUDController::existing()->CloseMenu();
            return true;
        }
        return false;
    }
    PopUpAnimator* animator = Animator();
    // A window already leaving has had its choice: it only finishes.
    bool leaving = animator->isAnimating && !animator->isOpening;
    std::function<void()> choice;
    if (!leaving) {
        choice = BackChoice(animator->TopWindow());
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
