/*
 * Brings the stored data and the shared settings into a known state at start-up. LoadSettings
 * reads the options and clears the per-run state; the player name and the calendar start are
 * created in the store when missing and copied into GameSettings::Instance(). LoadSettings has to
 * come first, because EnsurePlayerName builds a new name from the device identifier that
 * LoadSettings places in the settings. ResetAll empties the store, clears data files and loads
 * again, then sets fixed options and a fixed calendar start.
 */
#include "persistence/StartupInitializer.h"

#include <charconv>
#include <optional>
#include <system_error>
#include <vector>

#include "persistence/CalendarDate.h"
#include "persistence/GameHistory.h"
#include "persistence/GameSettings.h"
#include "persistence/PrefsStore.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using platform::Log;
using platform::PlayerPrefs;

namespace {

// The whole text has to be one number: from_chars stops at the first other character, so "12a"
// gives none, as do an empty text, a leading space and a value too large for int.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// "year:month:day" as written by EnsureCalendarStart; none unless it names a month 1 to 12 and a day
// from 1 (a day past the month's end is held to its last day).
std::optional<CalendarDate> ParseStartDate(const std::string& text) {
    std::vector<std::string_view> parts;
    std::string_view rest = text;
    for (size_t colon; (colon = rest.find(':')) != std::string_view::npos;) {
        parts.push_back(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    }
    // The tail after the last colon is a part too, so "2024:3:" has three parts and is refused
    // later, when its empty day fails to parse.
    parts.push_back(rest);
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const auto year = ParseInt(parts[0]);
    const auto month = ParseInt(parts[1]);
    const auto day = ParseInt(parts[2]);
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1) {
        return std::nullopt;
    }
    CalendarDate date{*year, *month, *day};
    // The month was checked above, so the lookup gets 1 to 12. "2023:2:31" becomes 28 February
    // 2023.
    date.day = std::min(date.day, CalendarDate::DaysInMonth(date.month, date.year));
    return date;
}

}  // namespace

StartupInitializer::StartupInitializer(std::string deviceUniqueIdentifier, PlayBackgrounds backgrounds,
                                       std::filesystem::path persistentDataPath)
    : deviceUniqueIdentifier_(std::move(deviceUniqueIdentifier)),
      backgrounds_(std::move(backgrounds)),
      persistentDataPath_(std::move(persistentDataPath)) {}

void StartupInitializer::LoadSettings() {
    PrefsStore::Load(backgrounds_);
    // A store from before the game history gains its table here.
    game_history::EnsureTable();
    GameSettings& s = GameSettings::Instance();
    s.deviceUniqueIdentifier = deviceUniqueIdentifier_;
    s.isCalendarGame = false;
    s.isGameWon = false;
    // Load may have just filled these with the stored deal, so the clearing has to follow it.
    s.calendarData = {"", ""};
    s.calendarGameDay = 0;
    s.calendarGameMonth = 0;
    s.calendarGameYear = 0;
    s.calendarTryEarnPoints = 0;
    s.isGameStarted = false;
    s.isMenu = false;
    s.isCriticalChanges = false;
}

void StartupInitializer::EnsurePlayerName() {
    GameSettings& s = GameSettings::Instance();
    if (!PlayerPrefs::HasKey(PrefKeys::Name)) {
        // Uses at most ten characters of the identifier; a shorter one is taken whole.
        PlayerPrefs::SetString(PrefKeys::Name, "ID" + s.deviceUniqueIdentifier.substr(0, 10));
        PlayerPrefs::Save();
    }
    s.playerName = PlayerPrefs::GetString(PrefKeys::Name);
}

void StartupInitializer::EnsureCalendarStart() {
    std::optional<CalendarDate> start;
    if (PlayerPrefs::HasKey(PrefKeys::StartCallendarDate)) {
        const std::string stored = PlayerPrefs::GetString(PrefKeys::StartCallendarDate);
        start = ParseStartDate(stored);
        if (!start) {
            Log::Error("Stored calendar start \"" + stored +
                       "\" under \"StartCallendarDate\" cannot be read; the daily challenge starts one month "
                       "back from today");
        }
    }
    // Reached without a date for a missing key and for an unreadable one; either way the new date
    // replaces the stored text, so later starts read the same date back.
    if (!start) {
        start = CalendarDate::Today().OneMonthBack();
        PlayerPrefs::SetString(PrefKeys::StartCallendarDate, start->ToStoredText());
        PlayerPrefs::Save();
    }
    GameSettings& s = GameSettings::Instance();
    s.startYear = start->year;
    s.startMonth = start->month;
    s.startDay = start->day;
}

void StartupInitializer::ResetAll() {
    PlayerPrefs::DeleteAll();
    // The history lives in the same store, in tables of its own.
    game_history::Clear();
    game_history::ClearCurrent();
    PlayerPrefs::Save();
    EnsurePlayerName();
    // The open preference store lives in this folder too; deleting it under SQLite would corrupt it,
    // and its keys are already gone.
    std::error_code ec;
    const std::filesystem::path store = PlayerPrefs::Path();
    // Both paths are made canonical before they are compared, so that two spellings of one folder,
    // such as one with ".." or a link, count as the same.
    const std::filesystem::path storeFolder =
        store.empty() ? std::filesystem::path() : std::filesystem::weakly_canonical(store.parent_path(), ec);
    const bool storeInFolder =
        !store.empty() && storeFolder == std::filesystem::weakly_canonical(persistentDataPath_, ec);
    // Looks at the top level of the folder only; subfolders and files without a dot in their name
    // stay.
    for (const auto& entry : std::filesystem::directory_iterator(persistentDataPath_, ec)) {
        const auto& path = entry.path();
        const std::string name = path.filename().string();
        if (!entry.is_regular_file(ec) || name.find('.') == std::string::npos) {
            continue;
        }
        // The store's own file and its journal companions ("prefs.sqlite-wal", "-shm").
        if (storeInFolder && name.rfind(store.filename().string(), 0) == 0) {
            continue;
        }
        if (!std::filesystem::remove(path, ec)) {
            Log::Error("Could not delete data file " + path.string() + ": " + ec.message());
        }
    }
    // The settings key is gone, so this applies the defaults. The assignments below override them:
    // isOneCardSet and isHandSet end up true where the default is false.
    LoadSettings();
    GameSettings& s = GameSettings::Instance();
    s.isSoundSet = true;
    s.isStandardSet = true;
    s.isVegasSet = false;
    s.isOneCardSet = true;
    s.isAutoTapMoveSet = true;
    s.isAutoHintSet = true;
    s.isHandSet = true;
    s.isScoreSet = true;
    s.isMoveTimeSet = true;
    s.isEffectSet = true;
    s.isCongratsScreenSet = true;
    s.visualPlayBackgroundSet = 0;
    s.visualCardBacksSet = 0;
    s.scoreComulativeVegasOne = 0;
    s.scoreComulativeVegasThree = 0;
    s.danceCurrentCounter = 0;
    s.startDay = 1;
    s.startMonth = 11;
    s.startYear = 2019;
}
