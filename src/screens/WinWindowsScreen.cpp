#include "screens/WinWindowsScreen.h"

#include "platform/GameObject.h"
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
        // The effect with the emitters under it, as one particle system.
        for (auto* emitter : winEffect->Owner().GetComponentsInChildren<platform::ParticleEmitter>()) {
            emitter->Play();
        }
    }
    StartRoutine(CloseLater());
}

platform::Routine WinWindowsScreen::CloseLater() {
    co_await platform::WaitSeconds(ShowSeconds);
    if (auto* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}
