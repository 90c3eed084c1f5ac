/*
 * Keeps one shared settings object, loaded on the first Instance call and loaded afresh after
 * ResetInstance.
 */
#include "persistence/GameSettings.h"

#include "platform/Resources.h"

std::shared_ptr<GameSettings> GameSettings::_instance;

GameSettings& GameSettings::Instance() {
    if (!_instance) {
        _instance = platform::Resources::Load<GameSettings>("GameSettings");
    }
    return *_instance;
}

void GameSettings::ResetInstance() {
    _instance.reset();
}
