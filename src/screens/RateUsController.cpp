/*
 * Counts launches in PlayerPrefs and, when the count and the day allow, opens a dialog asking for
 * a review. Start runs a routine that loads the stored values, adds this launch, saves, then waits
 * for restoreFinished before CheckRatePopUp decides. The dialog is shown through PopUpManager, and
 * its buttons close it, open the store page or turn the prompt off. The data must be loaded before
 * it is saved, or the defaults would replace the stored values.
 */
#include "screens/RateUsController.h"

#include <cstdlib>

#include "persistence/CalendarDate.h"
#include "persistence/StoredRange.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "screens/PopUpManager.h"

using platform::PlayerPrefs;

void StoredData::Load() {
    // A missing key leaves its member as it is, so a first launch keeps the defaults.
    if (PlayerPrefs::HasKey(launchKey)) {
        gameLaunchTimes = stored_range::Count(PlayerPrefs::GetInt(launchKey));
    }
    if (PlayerPrefs::HasKey(lastShowedKey)) {
        lastShowedDay = PlayerPrefs::GetInt(lastShowedKey);
    }
    if (PlayerPrefs::HasKey(userAccessKey)) {
        // Only a stored 1 keeps the prompt on; other numbers turn it off.
        userAccessNextShow = PlayerPrefs::GetInt(userAccessKey) == 1;
    }
}

void StoredData::Save() const {
    PlayerPrefs::SetInt(launchKey, gameLaunchTimes);
    PlayerPrefs::SetInt(lastShowedKey, lastShowedDay);
    PlayerPrefs::SetInt(userAccessKey, userAccessNextShow ? 1 : 0);
}

RateUsController* RateUsController::_instance = nullptr;

RateUsController* RateUsController::instance() {
    if (_instance && !_instance->IsDestroyed()) {
        return _instance;
    }
    if (auto* found = platform::GameObject::FindGlobal("RateUsController")) {
        if (auto* c = found->GetComponent<RateUsController>()) {
            return _instance = c;
        }
    }
    auto* node = platform::GameObject::Create("RateUsController");
    return _instance = node->AddComponent<RateUsController>();
}

void RateUsController::Awake() {
    _instance = this;
    // An identifier already set on the component wins over the asset.
    if (appStoreId.empty() && platform::Resources::Has("RateUsSettings")) {
        appStoreId = platform::Resources::Load<RateUsSettings>("RateUsSettings")->appStoreId;
    }
}

void RateUsController::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void RateUsController::Start() {
    StartRoutine(StartRoutineBody());
}

platform::Routine RateUsController::StartRoutineBody() {
    data = StoredData{};
    data.Load();
    co_await platform::NextFrame();
    // Counted and saved before the wait below, so a launch counts even if the restore never
    // finishes.
    data.gameLaunchTimes = stored_range::AddCount(data.gameLaunchTimes, 1);
    data.Save();
    co_await platform::NextFrame();
    // restoreFinished is looked at once, after two frame waits; without it this routine asks
    // nothing.
    if (restoreFinished) {
        co_await platform::WaitUntil(restoreFinished);
        CheckRatePopUp();
    }
}

void RateUsController::CheckRatePopUp() {
    // The third launch is the first to pass, as its count is 3.
    if (!data.userAccessNextShow || data.gameLaunchTimes <= 2) {
        return;
    }
    int today = CalendarDate::Today().day;
    // Days of the month are compared, not dates: after a prompt on the 10th, the 11th gives 1 and
    // stays quiet, the 12th gives 2 and asks.
    if (std::abs(today - data.lastShowedDay) <= 1) {
        return;
    }
    PopUpReviewApp(true);
    data.lastShowedDay = today;
    data.Save();
}

void RateUsController::OpenStorePage() {
    if (auto* manager = PopUpManager::Instance()) {
        manager->Close();
    }
    platform::Application::OpenURL(StorePageUrl());
}

void RateUsController::PopUpReviewApp(bool ask) {
    auto* manager = PopUpManager::Instance();
    if (!manager) {
        platform::Log::Error("RateUsController: no pop-up manager to ask with");
        return;
    }
    std::vector<DialogChoice> choices;
    if (ask) {
        choices.emplace_back("Rate Us", 1, [this] { OpenStorePage(); });
        // The flag is saved at once, and CheckRatePopUp then returns early on later launches.
        choices.emplace_back("No, thanks", 2, [this] {
            data.userAccessNextShow = false;
            data.Save();
            if (auto* m = PopUpManager::Instance()) {
                m->Close();
            }
        });
    } else {
        choices.emplace_back("OK", 1, [this] { OpenStorePage(); });
        choices.emplace_back("Close", 2, [] {
            if (auto* m = PopUpManager::Instance()) {
                m->Close();
            }
        });
    }
    manager->ShowDialog(
        "REVIEW THIS GAME",
        "Thanks for playing\n'Solitaire'.\nIf you like this game, please write\nsome review for us!",
        std::move(choices));
}
