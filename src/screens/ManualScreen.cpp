/*
 * Plays the shift sound when either help window starts and passes its buttons on to the pop-up
 * manager, to open the rules or close a window. With no manager present these calls do nothing.
 */
#include "screens/ManualScreen.h"

#include "persistence/GameSettings.h"
#include "screens/PopUpManager.h"

namespace {
void ShiftSound() {
    if (auto* manager = PopUpManager::Instance()) {
        manager->PlayEffect("Shift");
    }
}
void ClosePopUp() {
    if (auto* manager = PopUpManager::Instance()) {
        manager->Close();
    }
}
}  // namespace

void BackToHelpScreen::Start() {
    ShiftSound();
}

void BackToHelpScreen::OnBack() {
    ClosePopUp();
}

void ManualScreen::Start() {
    ShiftSound();
}

void ManualScreen::OnRule() {
    if (auto* manager = PopUpManager::Instance()) {
        manager->ShowRule();
    }
}

void ManualScreen::OnBack() {
    ClosePopUp();
}
