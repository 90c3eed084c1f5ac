#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/ADLockData.h"
#include "persistence/PrefMainData.h"

// Every key the game keeps in the preference store, besides the daily-challenge day keys.
namespace PrefKeys {
inline constexpr const char* Setting = "Setting";
inline constexpr const char* ADLockData = "ADLockData";
inline constexpr const char* Name = "Name";
inline constexpr const char* StartCallendarDate = "StartCallendarDate";
inline constexpr const char* StatsGame = "StatsGame";
inline constexpr const char* StatusInMatch = "StatusInMatch";
inline constexpr const char* ClickCard = "ClickCard";
inline constexpr const char* DataInMatch = "DataInMatch";
inline constexpr const char* FirstOpenApp = "FirstOpenApp";
inline constexpr const char* launchCount = "launchCount";
inline constexpr const char* lastShowedDay = "lastShowedDay";
inline constexpr const char* userAccess = "userAccess";
}  // namespace PrefKeys

// Reads and writes the persistent part of GameSettings::Instance() in the preference store.
class PrefsStore {
public:
    // The settings record, or the defaults when there is none (or it cannot be read, which is logged),
    // then the ad-lock record fitted to the play backgrounds. Saves nothing.
    static void Load(const PlayBackgrounds& backgrounds);
    // The defaults of a first start; `isAutoCompleteSet`, `orientationType` and `countDeckTurn` keep the
    // asset's values (the Kept ones of SOLITAIRE_STORED_SETTINGS).
    static void ApplyDefaults();
    // Writes the settings record under "Setting" and flushes.
    static void Save();
    static std::string SettingsRecordText();

    static std::optional<PrefMainData> ParseSettings(std::string_view text);
    static std::optional<ADLockData> ParseAdLockData(std::string_view text);
    static ADLockData ResetAdLockData(const PlayBackgrounds& backgrounds);
    // Writes "ADLockData" and flushes, when the settings hold an ad-lock record.
    static void SaveAdLockData();

    // What a key holds: its text, or the fault of a value that is not text ("is not text"). A missing key
    // gives an empty text and no fault.
    struct StoredText {
        std::string text;
        std::string fault;
    };
    static StoredText ReadText(const std::string& key);

    static std::string LoadClickCard();
    static void SaveClickCard(const std::string& text);
    static std::string LoadMatchData();
    static void SaveMatchData(const std::string& text);

private:
    static void CopyFromRecord(const PrefMainData::RecordPref& record, const PlayBackgrounds& backgrounds);
    static void LoadAdLockData(const PlayBackgrounds& backgrounds);
};
