#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/ADLockData.h"
#include "persistence/OrientationType.h"

// The one settings object: the player's options (stored), the designers' values (editor) and the
// run-time flags through which the screens and the stage manager talk. Loaded on first use from the
// settings asset "GameSettings".
class GameSettings {
public:
    // The loaded asset; raises "Asset can't found" when no "GameSettings" asset is registered.
    static GameSettings& Instance();
    // Forgets the loaded object, so the next Instance loads the registered asset again.
    static void ResetInstance();

    OrientationType orientationType = OrientationType::Portrait;
    bool isSoundSet = true;
    bool isStandardSet = true;
    bool isVegasSet = false;
    bool isCumulativeVegasSet = false;
    bool isOneCardSet = false;
    bool isAutoTapMoveSet = true;
    bool isAutoHintSet = true;
    bool isHandSet = false;
    bool isScoreSet = true;
    bool isMoveTimeSet = true;
    bool isEffectSet = true;
    bool randomDeal = false;
    bool isSolutionMode = false;
    bool isAutoCompleteSet = true;
    bool isCongratsScreenSet = true;
    int visualPlayBackgroundSet = 0;
    int visualCardBacksSet = 0;
    int visualCardFacesSet = 1;
    int scoreComulativeVegasOne = 0;
    int scoreComulativeVegasThree = 0;
    int danceCurrentCounter = 0;
    int countDeckTurn = 0;
    // Ascending point thresholds of the bronze, silver and gold month medals.
    std::vector<int> calendarRankLevelUp;
    int danceTotalCounter = 0;
    int overflowRecordLimit = 0;
    // Shipped data files (paths under assets/) holding the deal texts of draw one and draw three.
    std::string textAssetOneCard;
    std::string textAssetThreeCards;
    std::string url;
    // Opened by the settings screen's privacy-policy entry.
    std::string privacyPolicyUrl;
    std::string deviceUniqueIdentifier;
    std::string playerName;
    int startDay = 0;
    int startMonth = 0;
    int startYear = 0;
    int cellCurrentDay = 0;
    bool isCalendarGame = false;
    bool isGameWon = false;
    // The deal of the game on the table: card line, solution line; empty when none is chosen yet.
    std::array<std::string, 2> calendarData;
    int calendarGameDay = 0;
    int calendarGameMonth = 0;
    int calendarGameYear = 0;
    int calendarTryEarnPoints = 0;
    bool calendarIsOneCardSet = false;
    bool isGameStarted = false;
    bool isMenu = false;
    bool isCriticalChanges = false;
    bool isSocial = false;
    // Unset until the settings are loaded.
    std::optional<ADLockData> adLockData;

private:
    static std::shared_ptr<GameSettings> _instance;
};
