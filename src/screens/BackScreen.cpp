#include "screens/BackScreen.h"

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "screens/PopUpManager.h"

BackScreen* BackScreen::instance = nullptr;

void BackScreen::Awake() {
    instance = this;
}

void BackScreen::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void BackScreen::RemoveWindow() {
    if (!windows.empty()) {
        windows.erase(windows.begin());
    }
}

void BackScreen::Update() {
    if (!platform::Input::GetKeyUp(platform::KeyCode::Escape)) {
        return;
    }
    if (windows.empty()) {
        platform::Application::Quit();
        return;
    }
    closedFrame = platform::Time::FrameCount();
    if (auto* manager = PopUpManager::Instance()) {
        manager->Close();
    } else {
        RemoveWindow();
    }
}
