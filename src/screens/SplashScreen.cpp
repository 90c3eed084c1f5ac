/*
 * Readies the saved settings before the game's main scene appears. Start runs the stored-data
 * steps to their end in one call and only then starts the routine that waits a tenth of a second
 * and loads "Stage", so the settings are in place before that scene asks for them.
 */
#include "screens/SplashScreen.h"

#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "persistence/StartupInitializer.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "table/ImageSettings.h"

void SplashScreen::PrepareStoredData() {
    // The start-up drops the stored deal; a game in progress keeps it, so that its restart, its solution
    // and its logical start belong to the game on the table.
    std::optional<PrefMainData> stored =
        PrefsStore::ParseSettings(platform::PlayerPrefs::GetString(PrefKeys::Setting));
    // This and the parsed settings are read before the start-up steps run; read later, the deal to
    // be kept would already be gone.
    bool gameInProgress = !platform::PlayerPrefs::GetString(ContinueModeGame::KeyPiles).empty();

    PlayBackgrounds backgrounds;
    if (platform::Resources::Has("ImageSettings")) {
        backgrounds = PlayBackgrounds::Of(*platform::Resources::Load<ImageSettings>("ImageSettings"));
    }
    StartupInitializer startup(platform::Application::DeviceUniqueIdentifier(), backgrounds,
                               platform::Application::PersistentDataPath());
    startup.LoadSettings();
    startup.EnsurePlayerName();
    startup.EnsureCalendarStart();
    // data1 alone decides whether there is a deal to put back; data2 is carried along even when it
    // is empty.
    if (gameInProgress && stored && !stored->settings.data1.empty()) {
        GameSettings::Instance().calendarData = {stored->settings.data1, stored->settings.data2};
    }
}

void SplashScreen::Start() {
    PrepareStoredData();
    StartRoutine(LoadStageLater());
}

platform::Routine SplashScreen::LoadStageLater() {
    co_await platform::WaitSeconds(0.1f);
    platform::SceneManager::LoadScene("Stage");
}
