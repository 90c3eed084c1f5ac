#include "screens/MainMenuScreen.h"

#include "persistence/GameSettings.h"
#include "persistence/StartupInitializer.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "screens/ImageSettings.h"
#include "screens/PopUpManager.h"
#include "screens/ScreensBridge.h"

namespace {
void Run(const std::function<void()>& step, const char* what) {
    if (step) {
        step();
    } else {
        platform::Log::Error(std::string("MainMenuScreen: no ") + what + " in this scene");
    }
}
}  // namespace

bool MainMenuScreen::IsDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

namespace {
void Show(platform::GameObject* node, bool on) {
    if (node && node->ActiveSelf() != on) {
        node->SetActive(on);
    }
}
}  // namespace

void MainMenuScreen::Update() {
    Show(panel, GameSettings::Instance().isMenu);
    auto* manager = PopUpManager::Instance();
    Show(dailyButton, manager && manager->calendarScreen && Screens().fromMenuToCalendar);
    Show(settingsButton, manager && manager->settingScreen && Screens().fromMenuToSettings);
    Show(debugButtons, IsDevelopmentBuild());
}

void MainMenuScreen::PlayGame() {
    Run(Screens().fromMenuToGame, "game to go to");
}

void MainMenuScreen::ShowCallendar() {
    auto& settings = GameSettings::Instance();
    if (settings.isStandardSet) {
        Run(Screens().fromMenuToCalendar, "calendar");
        return;
    }
    auto* manager = PopUpManager::Instance();
    if (!manager) {
        return;
    }
    std::vector<DialogChoice> choices;
    choices.emplace_back("Ok", 1, [] {
        auto& s = GameSettings::Instance();
        s.isStandardSet = true;
        s.isVegasSet = false;
        s.isCumulativeVegasSet = false;
        s.isOneCardSet = true;
        if (auto* m = PopUpManager::Instance()) {
            m->Close();
        }
        Run(Screens().fromMenuToCalendar, "calendar");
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
    Run(Screens().fromMenuToSettings, "settings window");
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
    if (platform::Resources::Has("ImageSettings")) {
        backgrounds = PlayBackgrounds::Of(*platform::Resources::Load<ImageSettings>("ImageSettings"));
    }
    StartupInitializer startup(platform::Application::DeviceUniqueIdentifier(), backgrounds,
                               platform::Application::PersistentDataPath());
    startup.LoadSettings();
    startup.EnsurePlayerName();
    startup.EnsureCalendarStart();
}
