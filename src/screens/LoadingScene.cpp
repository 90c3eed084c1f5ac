/*
 * Destroys its own object once the saved game reports success; after MaxSeconds it sets that flag
 * itself, so a restore that never finishes cannot hold the cover up.
 */
#include "screens/LoadingScene.h"

#include "persistence/ContinueModeGame.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

void LoadingScene::Update() {
    elapsed += platform::Time::DeltaTime();
    ContinueModeGame* saved = savedGame;
    if (elapsed >= MaxSeconds && saved != nullptr) {
        saved->loadSuccess = true;
    }
    if (saved != nullptr && saved->loadSuccess) {
        platform::GameObject::Destroy(&Owner());
    }
}
