#include "content/RegisterGame.h"

#include "content/stage/StageScene.h"
#include "content/windows/WindowsScene.h"
#include "platform/GameSetup.h"

namespace content {

void RegisterGame(platform::GameSetup& setup) {
    RegisterStageScenes(setup);
    AllowWindowAddresses(setup);
}

}  // namespace content
