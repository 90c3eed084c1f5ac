/*
 * Fills a settings object with the game's starting values and publishes it as a shared resource,
 * which every reader then gets by way of the settings singleton.
 */
#include "content/settings/GameSettingsAsset.h"

#include "persistence/GameSettings.h"
#include "platform/Resources.h"

std::shared_ptr<GameSettings> MakeGameSettingsAsset() {
    auto settings = std::make_shared<GameSettings>();
    settings->isAutoCompleteSet = true;
    settings->orientationType = OrientationType::Portrait;
    settings->countDeckTurn = 0;
    // Bronze, silver and gold at about a third, two thirds and nearly all of a month's days.
    settings->calendarRankLevelUp = {10, 20, 28};
    settings->danceTotalCounter = 31;
    settings->overflowRecordLimit = 100;
    settings->textAssetOneCard = "deals/draw1.txt";
    settings->textAssetThreeCards = "deals/draw3.txt";
    settings->url = "";
    settings->privacyPolicyUrl = "https://example.com/solitaire/privacy-policy";
    settings->isSocial = false;
    return settings;
}

void RegisterGameSettings() {
    // Registering comes before the reset, so that an instance made after the reset already finds
    // the new asset.
    platform::Resources::Register<GameSettings>("GameSettings", MakeGameSettingsAsset());
    GameSettings::ResetInstance();
}
