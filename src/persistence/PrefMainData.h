#pragma once

#include <string>

#include "persistence/SettingsFields.h"
#include "platform/JsonUtility.h"

// The settings record stored under "Setting": {"settings":{...}} with the members in the order of
// SOLITAIRE_STORED_SETTINGS. The nine statistics strings are always written empty and never read; the
// statistics have their own key.
struct PrefMainData {
    struct RecordPref {
#define SOLITAIRE_RECORD_SETTING(type, member, stored, fallback, firstStart) \
    stored_settings::StoredAs<type> stored = stored_settings::ToStored(fallback);
#define SOLITAIRE_RECORD_DEAL_LINE(index, stored) std::string stored;
#define SOLITAIRE_RECORD_TEXT(stored) std::string stored;
        SOLITAIRE_STORED_SETTINGS(SOLITAIRE_RECORD_SETTING, SOLITAIRE_RECORD_DEAL_LINE, SOLITAIRE_RECORD_TEXT)
#undef SOLITAIRE_RECORD_SETTING
#undef SOLITAIRE_RECORD_DEAL_LINE
#undef SOLITAIRE_RECORD_TEXT
    };

    RecordPref settings;
};

// As SOLITAIRE_JSON_RECORD would make them, over the list: members written in the list's order, a missing
// member keeps its default, a member of the wrong type or range makes the record unreadable.
inline void to_json(platform::Json& j, const PrefMainData::RecordPref& record) {
#define SOLITAIRE_WRITE_MEMBER(stored) j[#stored] = record.stored;
#define SOLITAIRE_WRITE_SETTING(type, member, stored, fallback, firstStart) SOLITAIRE_WRITE_MEMBER(stored)
#define SOLITAIRE_WRITE_DEAL_LINE(index, stored) SOLITAIRE_WRITE_MEMBER(stored)
    SOLITAIRE_STORED_SETTINGS(SOLITAIRE_WRITE_SETTING, SOLITAIRE_WRITE_DEAL_LINE, SOLITAIRE_WRITE_MEMBER)
#undef SOLITAIRE_WRITE_MEMBER
#undef SOLITAIRE_WRITE_SETTING
#undef SOLITAIRE_WRITE_DEAL_LINE
}

inline void from_json(const platform::Json& j, PrefMainData::RecordPref& record) {
    platform::json_detail::RequireObject(j);
    const PrefMainData::RecordPref defaults{};
#define SOLITAIRE_READ_MEMBER(stored) \
    platform::json_detail::ReadMember(j, #stored, record.stored, defaults.stored);
#define SOLITAIRE_READ_SETTING(type, member, stored, fallback, firstStart) SOLITAIRE_READ_MEMBER(stored)
#define SOLITAIRE_READ_DEAL_LINE(index, stored) SOLITAIRE_READ_MEMBER(stored)
    SOLITAIRE_STORED_SETTINGS(SOLITAIRE_READ_SETTING, SOLITAIRE_READ_DEAL_LINE, SOLITAIRE_READ_MEMBER)
#undef SOLITAIRE_READ_MEMBER
#undef SOLITAIRE_READ_SETTING
#undef SOLITAIRE_READ_DEAL_LINE
}

SOLITAIRE_JSON_RECORD(PrefMainData, settings)
