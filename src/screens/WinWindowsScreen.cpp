#include "screens/WinWindowsScreen.h"

#include "platform/GameObject.h"
#include "platform/ParticleEmitter.h"
#include "screens/PopUpManager.h"
#include "persistence/ContinueModeGame.h"

void WinWindowsScreen::OnEnable() {
    isRunning = true;
    elapsed = 0;
    // The won game is over: nothing of it is to be resumed.
    if (continueGame != nullptr) {
        continueGame->ClearAllDataCard(true);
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
