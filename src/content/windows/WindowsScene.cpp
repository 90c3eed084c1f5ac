#include "content/windows/WindowsScene.h"

#include "ads/AdsController.h"
#include "content/windows/WindowsContent.h"
#include "control/GameFlowDispatcher.h"
#include "control/StageManager.h"
#include "orientation/DeviceOrientationHandler.h"
#include "persistence/ContinueModeGame.h"
#include "platform/GameSetup.h"
#include "screens/RateUsController.h"
#include "screens/ScreensBridge.h"
#include "screens/WindowHooksInstaller.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/Sound.h"

void AllowWindowAddresses(platform::GameSetup& setup) {
    setup.allowedUrlPrefixes.push_back(RateUsController::StorePagePrefix);
}

void AddWindowsToStage() {
    RegisterWindowsContent();
    BuildPopUpWindow();
    BuildAdsController();
    InstallWindowHooks();

    ScreensBridge& b = Screens();
    b.fromMenuToGame = [] {
        if (auto* d = GameFlowDispatcher::Instance()) {
            d->FromMenuToGame();
        }
    };
    b.fromMenuToCalendar = [] {
        if (auto* d = GameFlowDispatcher::Instance()) {
            d->FromMenuToCalendar();
        }
    };
    b.fromMenuToSettings = [] {
        if (auto* d = GameFlowDispatcher::Instance()) {
            d->FromMenuToSettings();
        }
    };
    b.clearSavedGame = [] {
        if (ContinueModeGame::instance) {
            ContinueModeGame::instance->ClearAllDataCard(true);
        }
    };
    b.isNewBestTime = [] {
        auto* manager = StageManager::instance();
        return manager && manager->isNewBestTime;
    };
    b.isVertical = [] { return IsVerticalLayout(); };
    b.saveMedalCurrentMonth = [] {
        if (auto* view = SolitaireStageViewHelperClass::instance()) {
            view->SaveMedalCurrentMonth();
        }
    };
    b.playSound = [](const std::string& name) {
        if (name == "Shift") {
            if (auto* sound = Sound::Instance()) {
                sound->Shift();
            }
        }
    };

    DeviceOrientationHandler::onOrientationAdsRefresh = [] {
        if (AdsController::instance) {
            AdsController::instance->OnOrientationChanged();
        }
    };
    RateUsController::instance()->restoreFinished = [] {
        return ContinueModeGame::instance == nullptr || ContinueModeGame::instance->loadSuccess;
    };
}
