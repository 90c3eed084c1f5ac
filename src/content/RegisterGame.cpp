#include "content/RegisterGame.h"

#include "content/stage/StageScene.h"
#include "content/windows/WindowsScene.h"
#include "persistence/GameSettings.h"
#include "platform/GameSetup.h"
#include "platform/Resources.h"

namespace content {

void RegisterGame(platform::GameSetup& setup) {
    RegisterStageScenes(setup);
    AllowWindowAddresses(setup);
    // Named now, not first when a game of that draw mode is dealt.
    auto settings = platform::Resources::Load<GameSettings>("GameSettings");
    platform::Resources::CheckDataFile(settings->textAssetOneCard, "a draw-one game");
    platform::Resources::CheckDataFile(settings->textAssetThreeCards, "a draw-three game");
}

}  // namespace content
