#include "table/DanceIniter.h"

#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "table/AnimationSettings.h"
#include "table/DanceManager.h"

bool DanceIniter::Show(const std::array<platform::RectTransform*, 4>& foundations, platform::Vector2 cardScale,
                       std::function<void()> onFinished) {
    GameSettings& settings = GameSettings::Instance();
    pathSet = DancePathSet::ForCounter(settings.danceCurrentCounter, *AnimationSettings::Load());
    ++settings.danceCurrentCounter;
    if (settings.danceCurrentCounter == settings.danceTotalCounter) {
        settings.danceCurrentCounter = 0;
    }
    PrefsStore::Save();
    if (manager == nullptr || pathSet.TrackCount() == 0 || !pathSet.Prepare()) {
        return false;
    }
    manager->Init(foundations, pathSet, cardScale);
    manager->Run(std::move(onFinished));
    return true;
}

void DanceIniter::Hide() {
    if (manager != nullptr) {
        manager->DanceStop();
    }
}
