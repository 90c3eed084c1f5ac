#include "content/windows/WindowsScene.h"

#include "ads/AdsController.h"
#include "content/stage/StageParts.h"
#include "content/windows/CalendarWindow.h"
#include "content/windows/WindowsContent.h"
#include "persistence/ContinueModeGame.h"
#include "platform/GameObject.h"
#include "platform/GameSetup.h"
#include "platform/RectTransform.h"
#include "screens/CalendarScreen.h"
#include "screens/HUDController.h"
#include "screens/MainMenuScreen.h"
#include "screens/PopUpManager.h"
#include "screens/RateUsController.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScrollWindowScreen.h"
#include "screens/StageWindows.h"
#include "screens/WinWindowsScreen.h"
#include "table/Sound.h"

void AllowWindowAddresses(platform::GameSetup& setup) {
    setup.allowedUrlPrefixes.push_back(RateUsController::StorePagePrefix);
}

IGameWindows* AddWindowsToStage(const StageParts& parts) {
    RegisterWindowsContent();
    platform::GameObject* root = BuildPopUpWindow();
    platform::GameObject* adsNode = BuildAdsController();
    auto* ads = adsNode->GetComponent<AdsController>();
    ads->orientation = parts.orientation;

    auto* popUps = root->GetComponent<PopUpManager>();
    popUps->sounds = parts.sounds;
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
    RateUsController::instance()->restoreFinished = [saved] { return saved == nullptr || saved->loadSuccess; };
    return windows;
}
