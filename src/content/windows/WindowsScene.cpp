/*
 * Builds the windows over the running table and hands each screen the parts of the game it works
 * with. The order is content first, then the pop-up root and the ads node, then the settings
 * windows, and last the calendar and collection screens. Wiring happens by writing fields after a
 * window is built, either on a component fetched directly or in a loop over the components found
 * under the root. The StageWindows component that is returned reaches the windows through the
 * pop-up manager and the ads controller set up here.
 */
#include "content/windows/WindowsScene.h"

#include "ads/AdsController.h"
#include "content/settings/GameSettingsAsset.h"
#include "content/stage/StageParts.h"
#include "content/windows/CalendarWindow.h"
#include "content/windows/SettingsContent.h"
#include "content/windows/WindowsContent.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/GameSetup.h"
#include "platform/RectTransform.h"
#include "screens/AppearanceScreens.h"
#include "screens/CalendarScreen.h"
#include "screens/HUDController.h"
#include "screens/MainMenuScreen.h"
#include "screens/PopUpManager.h"
#include "screens/RateUsController.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScrollWindowScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/StageWindows.h"
#include "screens/WinWindowsScreen.h"
#include "table/Sound.h"

// Appends to the list and keeps what is already in it, so a second call would add the same
// prefixes again.
void AllowWindowAddresses(platform::GameSetup& setup) {
    setup.allowedUrlPrefixes.push_back(RateUsController::StorePagePrefix);
    // The settings screen's privacy-policy entry.
    setup.allowedUrlPrefixes.push_back(MakeGameSettingsAsset()->privacyPolicyUrl);
}

IGameWindows* AddWindowsToStage(const StageParts& parts) {
    // Content has to be registered before the windows that are built from it; the settings content
    // further down likewise comes before BuildSettingsWindows.
    RegisterWindowsContent();
    platform::GameObject* root = BuildPopUpWindow();
    // The ads node is made early because the settings windows, the background screen, StageWindows
    // and the calendar are all handed its controller.
    platform::GameObject* adsNode = BuildAdsController();
    auto* ads = adsNode->GetComponent<AdsController>();
    ads->orientation = parts.orientation;

    auto* popUps = root->GetComponent<PopUpManager>();
    popUps->sounds = parts.sounds;
    RegisterSettingsContent();
    // The settings windows hang under the pop-up manager's holder, or directly under the root when
    // it has none.
    const SettingsWindows settings =
        BuildSettingsWindows(popUps->holder ? &popUps->holder->Owner() : root, ads);
    popUps->settingScreen = settings.settings;
    popUps->cardBackScreen = settings.cardBack;
    popUps->cardFaceScreen = settings.cardFace;
    popUps->playBackGroundScreen = settings.playBackground;
    if (auto* screen = settings.settings->GetComponent<SettingsScreen>()) {
        screen->popUps = popUps;
        screen->stageManager = parts.manager;
        screen->flow = parts.flow;
        screen->tableView = parts.tableView;
        screen->stageOrientation = parts.stageOrientation;
        screen->continueGame = parts.savedGame;
        screen->hud = parts.hud;
    }
    // The search covers what hangs under the root at this moment; a collection added later gets no
    // pop-up manager from this loop.
    for (auto* collection : root->GetComponentsInChildren<AppearanceCollection>(true)) {
        collection->popUps = popUps;
    }
    if (auto* faces = settings.cardFace->GetComponent<CardFaceScreen>()) {
        faces->tableView = parts.tableView;
    }
    if (auto* backgrounds = settings.playBackground->GetComponent<PlayBackgroundScreen>()) {
        backgrounds->stageManager = parts.manager;
        backgrounds->ads = ads;
    }
    auto* windows = root->AddComponent<StageWindows>();
    windows->popUps = popUps;
    windows->ads = ads;
    for (auto* menu : root->GetComponentsInChildren<MainMenuScreen>(true)) {
        menu->flow = parts.flow;
    }
    for (auto* result : root->GetComponentsInChildren<ResultWindowScreen>(true)) {
        result->stageManager = parts.manager;
        result->orientation = parts.orientation;
    }
    for (auto* scroll : root->GetComponentsInChildren<ScrollWindowScreen>(true)) {
        scroll->tableView = parts.tableView;
        scroll->returnButtonName = "ReturnToCalendarButton";
    }
    // The daily challenge lives on the table's scene: its play deals into the stage manager.
    platform::GameObject* holder = popUps->holder != nullptr ? &popUps->holder->Owner() : root;
    // Both screens are built after the loops above, so those loops set nothing in them, and the
    // calendar receives its parts right here.
    popUps->calendarScreen = BuildCalendarScreen(holder);
    popUps->collectionScreen = BuildCollectionScreen(holder);
    auto* calendar = popUps->calendarScreen->GetComponent<CalendarScreen>();
    calendar->hud = parts.hud;
    calendar->popUps = popUps;
    calendar->flow = parts.flow;
    calendar->savedGame = parts.savedGame;
    calendar->ads = ads;
    for (auto* win : root->GetComponentsInChildren<WinWindowsScreen>(true)) {
        win->continueGame = parts.savedGame;
    }
    ContinueModeGame* saved = parts.savedGame;
    // The callback runs long after this function may have returned, so it captures the saved-game
    // pointer by value and not the parts reference. Without a saved game there is nothing to wait
    // for and it answers true at once.
    RateUsController::instance()->restoreFinished = [saved] { return saved == nullptr || saved->loadSuccess; };
    return windows;
}
