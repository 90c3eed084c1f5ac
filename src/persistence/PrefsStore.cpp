/*
 * Moves the player's options between the preference store and GameSettings::Instance(), and keeps
 * the ad-unlock record beside them. Load takes a settings record whole or not at all: the text is
 * parsed into a PrefMainData first and copied into the live settings only when that succeeds,
 * otherwise the first-start defaults apply. Loading, defaulting and saving all expand the one
 * settings list, so a new setting reaches each of them. The card-click and match texts pass
 * straight through, and their writers do not flush.
 */
#include "persistence/PrefsStore.h"

#include "persistence/GameSettings.h"
#include "persistence/StoredRange.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using platform::Json;
using platform::Log;
using platform::PlayerPrefs;

// The statistics texts of the settings record are neither read nor set.
#define SOLITAIRE_SKIP(stored)

void PrefsStore::Load(const PlayBackgrounds& backgrounds) {
    // Stays empty both for a missing key and for an unreadable value; only the second is logged,
    // so a first start is quiet.
    std::optional<PrefMainData> record;
    if (PlayerPrefs::HasKey(PrefKeys::Setting)) {
        const StoredText stored = ReadText(PrefKeys::Setting);
        if (stored.fault.empty()) {
            record = ParseSettings(stored.text);
        }
        if (!record) {
            Log::Error(std::string("Stored settings under \"Setting\" ") +
                       (stored.fault.empty() ? "cannot be read" : stored.fault) +
                       "; using the default settings");
        }
    }
    if (record) {
        CopyFromRecord(record->settings, backgrounds);
    } else {
        ApplyDefaults();
    }
    // Runs on both paths, since the ad unlocks have a key of their own and do not depend on the
    // settings record.
    LoadAdLockData(backgrounds);
}

void PrefsStore::CopyFromRecord(const PrefMainData::RecordPref& r, const PlayBackgrounds& backgrounds) {
    GameSettings& s = GameSettings::Instance();
// For the orientation, FromStored picks the int overload: a stored 1 becomes Portrait, while a 7
// leaves the member as it was.
#define SOLITAIRE_LOAD_SETTING(type, member, stored, fallback, firstStart) \
    stored_settings::FromStored(r.stored, s.member);
#define SOLITAIRE_LOAD_DEAL_LINE(index, stored) s.calendarData[index] = r.stored;
    SOLITAIRE_STORED_SETTINGS(SOLITAIRE_LOAD_SETTING, SOLITAIRE_LOAD_DEAL_LINE, SOLITAIRE_SKIP)
#undef SOLITAIRE_LOAD_SETTING
#undef SOLITAIRE_LOAD_DEAL_LINE
    if (s.visualPlayBackgroundSet < 0 || s.visualPlayBackgroundSet >= backgrounds.count) {
        // Valid indexes run from 0 to count - 1: with 4 backgrounds a stored 3 stays, while 4 or
        // -1 falls back to 0.
        s.visualPlayBackgroundSet = 0;
    }
    // Points are added to the carry-over and the counters count on: a stored extreme must not overflow.
    s.scoreComulativeVegasOne = stored_range::Score(s.scoreComulativeVegasOne);
    s.scoreComulativeVegasThree = stored_range::Score(s.scoreComulativeVegasThree);
    s.countDeckTurn = stored_range::Count(s.countDeckTurn);
    s.danceCurrentCounter = stored_range::Count(s.danceCurrentCounter);
}

PrefsStore::StoredText PrefsStore::ReadText(const std::string& key) {
    // GetString gives back the default for a value of another type; two defaults no text can equal both
    // tell a stored text from one that is not.
    static const std::string kFirst("\0not text", 9);
    // The length of 9 is given because the literal starts with a zero byte; without it the string
    // would be empty.
    static const std::string kSecond("\0NOT TEXT", 9);
    std::string text = PlayerPrefs::GetString(key, kFirst);
    // One match could still be a stored text equal to the first default. Getting back whichever
    // default is passed in shows that the store gave no text; HasKey then separates a missing key
    // from a value of another type.
    if (text == kFirst && PlayerPrefs::GetString(key, kSecond) == kSecond) {
        if (!PlayerPrefs::HasKey(key)) {
            return {};
        }
        return {std::string(), "is not text"};
    }
    return {std::move(text), std::string()};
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
// Reset settings take the fallback and Kept ones compile to nothing, so a countDeckTurn of 5 in
// memory stays 5 while both Vegas scores go to 0.
#define SOLITAIRE_RESET_SETTING(type, member, stored, fallback, firstStart) \
    stored_settings::ApplyFirstStart<stored_settings::FirstStart::firstStart>(s.member, fallback);
#define SOLITAIRE_RESET_DEAL_LINE(index, stored) s.calendarData[index].clear();
    SOLITAIRE_STORED_SETTINGS(SOLITAIRE_RESET_SETTING, SOLITAIRE_RESET_DEAL_LINE, SOLITAIRE_SKIP)
#undef SOLITAIRE_RESET_SETTING
#undef SOLITAIRE_RESET_DEAL_LINE
}

std::string PrefsStore::SettingsRecordText() {
    const GameSettings& s = GameSettings::Instance();
    PrefMainData data;
    PrefMainData::RecordPref& r = data.settings;
#define SOLITAIRE_SAVE_SETTING(type, member, stored, fallback, firstStart) \
    r.stored = stored_settings::ToStored(s.member);
#define SOLITAIRE_SAVE_DEAL_LINE(index, stored) r.stored = s.calendarData[index];
    // SOLITAIRE_SKIP expands to nothing, so the nine statistics texts keep the empty value they
    // were constructed with and are still written.
    SOLITAIRE_STORED_SETTINGS(SOLITAIRE_SAVE_SETTING, SOLITAIRE_SAVE_DEAL_LINE, SOLITAIRE_SKIP)
#undef SOLITAIRE_SAVE_SETTING
#undef SOLITAIRE_SAVE_DEAL_LINE
    return platform::ToJson(data);
}

void PrefsStore::Save() {
    PlayerPrefs::SetString(PrefKeys::Setting, SettingsRecordText());
    PlayerPrefs::Save();
}

std::optional<PrefMainData> PrefsStore::ParseSettings(std::string_view text) {
    // A record without its "settings" object is not a settings record, whatever else it holds.
    try {
        // Malformed text throws here and a member of the wrong type throws in get; both end as an
        // empty result in the handler below.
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
    // With no unlocks loaded yet, the stored record is left alone rather than overwritten.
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
