/*
 * Starts one figure for a win and stores the next counter before it knows whether the dance can
 * run, so a figure that cannot run does not hold up the next win.
 */
#include "table/DanceIniter.h"

#include <string>

#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "platform/Log.h"
#include "table/AnimationSettings.h"
#include "table/DanceManager.h"

bool DanceIniter::Show(const std::array<platform::RectTransform*, 4>& foundations, platform::Vector2 cardScale,
                       std::function<void()> onFinished) {
    GameSettings& settings = GameSettings::Instance();
    platform::Log::Info("Win dance, figure " + std::to_string(settings.danceCurrentCounter));
    pathSet = DancePathSet::ForCounter(settings.danceCurrentCounter, *AnimationSettings::Load());
    ++settings.danceCurrentCounter;
    if (settings.danceCurrentCounter == settings.danceTotalCounter) {
        settings.danceCurrentCounter = 0;
    }
    PrefsStore::Save();
    // Prepare has to come before Init, which copies the path set with its measured lengths. On
    // false, onFinished is dropped without being called.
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
