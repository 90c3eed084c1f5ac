#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/ADLockData.h"
#include "persistence/OrientationType.h"
#include "persistence/SettingsFields.h"

// The one settings object: the player's options (stored), the designers' values (editor) and the
// run-time flags through which the screens and the stage manager talk. Loaded on first use from the
// settings asset "GameSettings".
class GameSettings {
public:
    // The loaded asset; raises "Asset can't found" when no "GameSettings" asset is registered.
    static GameSettings& Instance();
    // Forgets the loaded object, so the next Instance loads the registered asset again.
    static void ResetInstance();

    // The player's options, kept under "Setting"; the list and its stored names are in SettingsFields.h.
#define SOLITAIRE_SETTINGS_MEMBER(type, member, stored, fallback, firstStart) type member = fallback;
#define SOLITAIRE_SETTINGS_NO_MEMBER(...)
    SOLITAIRE_STORED_SETTINGS(SOLITAIRE_SETTINGS_MEMBER, SOLITAIRE_SETTINGS_NO_MEMBER,
                              SOLITAIRE_SETTINGS_NO_MEMBER)
#undef SOLITAIRE_SETTINGS_MEMBER
#undef SOLITAIRE_SETTINGS_NO_MEMBER

    bool randomDeal = false;
    bool isSolutionMode = false;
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
    // Stored with the options as "data1" and "data2".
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
