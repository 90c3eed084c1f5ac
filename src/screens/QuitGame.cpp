#include "screens/QuitGame.h"

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "screens/BackScreen.h"

void QuitGame::Update() {
    if (!platform::Input::GetKeyUp(platform::KeyCode::Escape)) {
        return;
    }
    // A registered window takes the key (the pop-up manager's back handling closes it).
    if (BackScreen::instance && (!BackScreen::instance->windows.empty() ||
                                 BackScreen::instance->closedFrame == platform::Time::FrameCount())) {
        return;
    }
#ifdef __ANDROID__
    platform::Application::MoveTaskToBack();
#else
    platform::Application::Quit();
#endif
}
