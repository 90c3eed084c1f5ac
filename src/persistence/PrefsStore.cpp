#include "persistence/PrefsStore.h"

#include "persistence/GameSettings.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using platform::Json;
using platform::Log;
using platform::PlayerPrefs;

void PrefsStore::Load(const PlayBackgrounds& backgrounds) {
    std::optional<PrefMainData> record;
    if (PlayerPrefs::HasKey(PrefKeys::Setting)) {
        record = ParseSettings(PlayerPrefs::GetString(PrefKeys::Setting));
        if (!record) {
            Log::Error("Stored settings under \"Setting\" cannot be read; using the default settings");
        }
    }
    if (record) {
        CopyFromRecord(record->settings, backgrounds);
    } else {
        ApplyDefaults();
    }
    LoadAdLockData(backgrounds);
}

void PrefsStore::CopyFromRecord(const PrefMainData::RecordPref& r, const PlayBackgrounds& backgrounds) {
    GameSettings& s = GameSettings::Instance();
    s.isCumulativeVegasSet = r.isComulativeVegasSet;
    s.isSoundSet = r.isSoundSet;
    s.isStandardSet = r.isStandardSet;
    s.isVegasSet = r.isVegasSet;
    s.isOneCardSet = r.isOneCardSet;
    s.isAutoTapMoveSet = r.isAutoTapMoveSet;
    s.isAutoHintSet = r.isAutoHintSet;
    s.isHandSet = r.isHandSet;
    s.isScoreSet = r.isScoreSet;
    s.isMoveTimeSet = r.isMoveTimeSet;
    s.isEffectSet = r.isEffectSet;
    s.isCongratsScreenSet = r.isCongratsScreenSet;
    s.visualPlayBackgroundSet = r.visualPlayBackgroundSet;
    if (s.visualPlayBackgroundSet < 0 || s.visualPlayBackgroundSet >= backgrounds.count) {
        s.visualPlayBackgroundSet = 0;
    }
    s.visualCardBacksSet = r.visualCardBacksSet;
    s.calendarData = {r.data1, r.data2};
    s.visualCardFacesSet = r.visualCardFacesSet;
    if (r.orientationType >= 0 && r.orientationType <= 2) {
        s.orientationType = static_cast<OrientationType>(r.orientationType);
    }
    s.countDeckTurn = r.countDeckTurn;
    s.isAutoCompleteSet = r.isAutoCompleteSet;
    s.scoreComulativeVegasOne = r.scoreComulativeVegasOne;
    s.scoreComulativeVegasThree = r.scoreComulativeVegasThree;
    s.danceCurrentCounter = r.danceCurrentCounter;
}

void PrefsStore::LoadAdLockData(const PlayBackgrounds& backgrounds) {
    GameSettings& s = GameSettings::Instance();
    if (!PlayerPrefs::HasKey(PrefKeys::ADLockData)) {
        s.adLockData = ResetAdLockData(backgrounds);
        return;
    }
    auto stored = ParseAdLockData(PlayerPrefs::GetString(PrefKeys::ADLockData));
    if (!stored) {
        Log::Error(
            "Stored ad unlocks under \"ADLockData\" cannot be read; every background starts locked again");
        s.adLockData = ResetAdLockData(backgrounds);
        return;
    }
    s.adLockData = ADLockData::Fitted(*stored, backgrounds);
}

void PrefsStore::ApplyDefaults() {
    GameSettings& s = GameSettings::Instance();
    s.isSoundSet = true;
    s.isStandardSet = true;
    s.isVegasSet = false;
    s.isCumulativeVegasSet = false;
    s.isOneCardSet = false;
    s.isAutoTapMoveSet = true;
    s.isAutoHintSet = true;
    s.isHandSet = false;
    s.isScoreSet = true;
    s.isMoveTimeSet = true;
    s.isEffectSet = true;
    s.isCongratsScreenSet = true;
    s.visualPlayBackgroundSet = 0;
    s.visualCardFacesSet = 1;
    s.visualCardBacksSet = 0;
    s.calendarData = {"", ""};
    s.scoreComulativeVegasOne = 0;
    s.scoreComulativeVegasThree = 0;
    s.danceCurrentCounter = 0;
}

std::string PrefsStore::SettingsRecordText() {
    const GameSettings& s = GameSettings::Instance();
    PrefMainData data;
    PrefMainData::RecordPref& r = data.settings;
    r.isSoundSet = s.isSoundSet;
    r.isStandardSet = s.isStandardSet;
    r.isVegasSet = s.isVegasSet;
    r.isComulativeVegasSet = s.isCumulativeVegasSet;
    r.isOneCardSet = s.isOneCardSet;
    r.isAutoTapMoveSet = s.isAutoTapMoveSet;
    r.isAutoHintSet = s.isAutoHintSet;
    r.isHandSet = s.isHandSet;
    r.isScoreSet = s.isScoreSet;
    r.isMoveTimeSet = s.isMoveTimeSet;
    r.isEffectSet = s.isEffectSet;
    r.isAutoCompleteSet = s.isAutoCompleteSet;
    r.isCongratsScreenSet = s.isCongratsScreenSet;
    r.visualPlayBackgroundSet = s.visualPlayBackgroundSet;
    r.visualCardBacksSet = s.visualCardBacksSet;
    r.visualCardFacesSet = s.visualCardFacesSet;
    r.orientationType = static_cast<int>(s.orientationType);
    r.data1 = s.calendarData[0];
    r.data2 = s.calendarData[1];
    r.scoreComulativeVegasOne = s.scoreComulativeVegasOne;
    r.scoreComulativeVegasThree = s.scoreComulativeVegasThree;
    r.countDeckTurn = s.countDeckTurn;
    r.danceCurrentCounter = s.danceCurrentCounter;
    return platform::ToJson(data);
}

void PrefsStore::Save() {
    PlayerPrefs::SetString(PrefKeys::Setting, SettingsRecordText());
    PlayerPrefs::Save();
}

std::optional<PrefMainData> PrefsStore::ParseSettings(std::string_view text) {
    // A record without its "settings" object is not a settings record, whatever else it holds.
    try {
        const Json j = Json::parse(text);
        if (!j.is_object() || !j.contains("settings") || !j["settings"].is_object()) {
            return std::nullopt;
        }
        return j.get<PrefMainData>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::optional<ADLockData> PrefsStore::ParseAdLockData(std::string_view text) {
    try {
        const Json j = Json::parse(text);
        if (!j.is_object() || !j.contains("backGroundLockData") || !j["backGroundLockData"].is_array()) {
            return std::nullopt;
        }
        return j.get<ADLockData>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

ADLockData PrefsStore::ResetAdLockData(const PlayBackgrounds& backgrounds) {
    return ADLockData::Fresh(backgrounds);
}

void PrefsStore::SaveAdLockData() {
    const GameSettings& s = GameSettings::Instance();
    if (!s.adLockData) {
        return;
    }
    PlayerPrefs::SetString(PrefKeys::ADLockData, platform::ToJson(*s.adLockData));
    PlayerPrefs::Save();
}

std::string PrefsStore::LoadClickCard() {
    return PlayerPrefs::GetString(PrefKeys::ClickCard);
}

void PrefsStore::SaveClickCard(const std::string& text) {
    PlayerPrefs::SetString(PrefKeys::ClickCard, text);
}

std::string PrefsStore::LoadMatchData() {
    return PlayerPrefs::GetString(PrefKeys::DataInMatch);
}

void PrefsStore::SaveMatchData(const std::string& text) {
    PlayerPrefs::SetString(PrefKeys::DataInMatch, text);
}
