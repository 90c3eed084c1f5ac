#include "screens/WinWindowsScreen.h"

#include "platform/ParticleEmitter.h"
#include "screens/PopUpManager.h"
#include "screens/ScreensBridge.h"

void WinWindowsScreen::OnEnable() {
    isRunning = true;
    elapsed = 0;
    if (Screens().clearSavedGame) {
        Screens().clearSavedGame();
    }
    if (winEffect) {
        winEffect->Play();
    }
    StartRoutine(CloseLater());
}

platform::Routine WinWindowsScreen::CloseLater() {
    co_await platform::WaitSeconds(ShowSeconds);
    if (auto* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}
