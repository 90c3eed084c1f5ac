#include "screens/QuitGame.h"

#include "platform/Application.h"
#include "platform/Input.h"
#include "screens/BackScreen.h"

void QuitGame::Update() {
    if (!platform::Input::GetKeyUp(platform::KeyCode::Escape)) {
        return;
    }
    // Anything shown over the menu, or a registered window, takes the key.
    if (BackScreen::instance && BackScreen::instance->TakesBackKey()) {
        return;
    }
#ifdef __ANDROID__
    platform::Application::MoveTaskToBack();
#else
    platform::Application::Quit();
#endif
}
