/*
 * Brings the menu's visibility in line with the settings and the scene on each update, and sends
 * button presses on to the flow object or the pop-up manager. Presses that need the flow go
 * through one helper, which logs when it is missing and returns null, so the handler goes no
 * further. The daily challenge first makes sure that standard scoring is set, and the debug reset
 * clears the stored preferences and reloads the startup scene.
 */
#include "screens/MainMenuScreen.h"

#include "control/GameFlowDispatcher.h"
#include "persistence/GameSettings.h"
#include "persistence/StartupInitializer.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "table/ImageSettings.h"
#include "screens/PopUpManager.h"

// `what` goes only into the log line: "calendar" gives "MainMenuScreen: no calendar in this
// scene".
GameFlowDispatcher* MainMenuScreen::Flow(const char* what) const {
    if (flow == nullptr) {
        platform::Log::Error(std::string("MainMenuScreen: no ") + what + " in this scene");
    }
    return flow;
}

bool MainMenuScreen::IsDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

namespace {
void Show(platform::GameObject* node, bool on) {
    // Update calls this each time it runs, so SetActive is kept for a node whose own flag differs
    // from the wanted one.
    if (node && node->ActiveSelf() != on) {
        node->SetActive(on);
    }
}
}  // namespace

void MainMenuScreen::Update() {
    Show(panel, GameSettings::Instance().isMenu);
    auto* manager = PopUpManager::Instance();
    for (platform::GameObject* button : dailyButtons) {
        Show(button, manager && manager->calendarScreen && flow != nullptr);
    }
    for (platform::GameObject* button : settingsButtons) {
        Show(button, manager && manager->settingScreen && flow != nullptr);
    }
    for (platform::GameObject* row : debugButtons) {
        Show(row, IsDevelopmentBuild());
    }
}

void MainMenuScreen::PlayGame() {
    if (auto* f = Flow("game to go to")) {
        f->FromMenuToGame();
    }
}

void MainMenuScreen::ShowCallendar() {
    auto& settings = GameSettings::Instance();
    // Standard scoring goes straight to the calendar; otherwise the player is asked first, and no
    // setting changes until Ok is pressed.
    if (settings.isStandardSet) {
        if (auto* f = Flow("calendar")) {
            f->FromMenuToCalendar();
        }
        return;
    }
    auto* manager = PopUpManager::Instance();
    if (!manager) {
        return;
    }
    std::vector<DialogChoice> choices;
    choices.emplace_back("Ok", 1, [this] {
        auto& s = GameSettings::Instance();
        // The scoring types are separate booleans, so the Vegas ones are cleared along with
        // setting standard, or two types could be on at once. isOneCardSet is switched on as well.
        s.isStandardSet = true;
        s.isVegasSet = false;
        s.isCumulativeVegasSet = false;
        s.isOneCardSet = true;
        if (auto* m = PopUpManager::Instance()) {
            m->Close();
        }
        if (auto* f = Flow("calendar")) {
            f->FromMenuToCalendar();
        }
    });
    choices.emplace_back("Cancel", 2, [] {
        if (auto* m = PopUpManager::Instance()) {
            m->Close();
        }
    });
    manager->ShowDialog(
        "CHANGE SCORING",
        "The score setting will be changed\nto standard type for Daily Challenge.\nWould you like "
        "to continue?",
        std::move(choices));
}

void MainMenuScreen::ShowSettings() {
    if (auto* f = Flow("settings window")) {
        f->FromMenuToSettings();
    }
}

void MainMenuScreen::ShowStats() {
    if (auto* manager = PopUpManager::Instance()) {
        manager->ShowStats();
    }
}

void MainMenuScreen::OnDebug() {
    auto& settings = GameSettings::Instance();
    settings.startDay = 1;
    settings.startMonth = 11;
    settings.startYear = 2016;
}

void MainMenuScreen::OnDebugSettingsClear() {
    platform::PlayerPrefs::DeleteAll();
    PlayBackgrounds backgrounds;
    // The resource is looked up first because the load result is dereferenced; without it the
    // startup gets default-constructed backgrounds.
    if (platform::Resources::Has("ImageSettings")) {
        backgrounds = PlayBackgrounds::Of(*platform::Resources::Load<ImageSettings>("ImageSettings"));
    }
    StartupInitializer startup(platform::Application::DeviceUniqueIdentifier(), backgrounds,
                               platform::Application::PersistentDataPath());
    // The wipe has to come before these steps: clearing afterwards would also throw away any
    // preferences they store.
    startup.LoadSettings();
    startup.EnsurePlayerName();
    startup.EnsureCalendarStart();
    // The game in memory belongs to the data just cleared: start over as a first launch does, so that what
    // is played from now on is what is stored.
    platform::SceneManager::LoadScene(StartupSceneName);
}
