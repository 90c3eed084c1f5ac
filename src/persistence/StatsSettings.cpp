/*
 * Keeps nine statistics for each of the six game modes and stores them under "StatsGame". Each
 * kind is an array indexed by mode; in the store it becomes a JSON text of its own inside the
 * record, so one unreadable kind can start fresh without losing the rest. RecordWin, UpdateStreaks
 * and RefreshWinRates build on UpdateStats, which rewrites the whole record at each call. Win
 * rates do not follow the counters by themselves: RefreshWinRates has to run after the counters
 * change.
 */
#include "persistence/StatsSettings.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "persistence/JsonArrayWrapper.h"
#include "persistence/PrefsStore.h"
#include "persistence/StoredRange.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using platform::Json;
using platform::Log;
using platform::PlayerPrefs;

namespace {

// Resetting, loading and saving loop over this table; a kind left out of it would be skipped by
// all three.
constexpr StatKind kAllKinds[] = {
    StatKind::moves,
    StatKind::topScore,
    StatKind::gamesPlayed,
    StatKind::gamesWon,
    StatKind::winRate,
    StatKind::shortestTime,
    StatKind::currentWinningStreak,
    StatKind::currentLosingStreak,
    StatKind::maxWinningStreak,
};

const char* NameOf(StatKind kind) {
    switch (kind) {
        case StatKind::moves:
            return "moves";
        case StatKind::topScore:
            return "topScore";
        case StatKind::gamesPlayed:
            return "gamesPlayed";
        case StatKind::gamesWon:
            return "gamesWon";
        case StatKind::winRate:
            return "winRate";
        case StatKind::shortestTime:
            return "shortestTime";
        case StatKind::currentWinningStreak:
            return "currentWinningStreak";
        case StatKind::currentLosingStreak:
            return "currentLosingStreak";
        case StatKind::maxWinningStreak:
            return "maxWinningStreak";
    }
    return "";
}

std::string& MemberOf(StatsRecord& record, StatKind kind) {
    switch (kind) {
        case StatKind::moves:
            return record.moves;
        case StatKind::topScore:
            return record.topScore;
        case StatKind::gamesPlayed:
            return record.gamesPlayed;
        case StatKind::gamesWon:
            return record.gamesWon;
        case StatKind::winRate:
            return record.winRate;
        case StatKind::shortestTime:
            return record.shortestTime;
        case StatKind::currentWinningStreak:
            return record.currentWinningStreak;
        case StatKind::currentLosingStreak:
            return record.currentLosingStreak;
        case StatKind::maxWinningStreak:
            return record.maxWinningStreak;
    }
    throw std::logic_error("unknown StatKind");
}

std::string WrapperText(const StatsSettings::Values& values) {
    return JsonArrayWrapper<int>::ToJson(std::vector<int>(values.begin(), values.end()));
}

// The six values of a {"private_ad":[...]} text, or none unless it holds exactly six of them.
std::optional<StatsSettings::Values> ParseWrapper(const std::string& text) {
    const auto array = JsonArrayWrapper<int>::FromJson(text);
    // More or fewer than ModeCount values cannot be matched to modes, so five or seven numbers
    // count as unreadable. The check also keeps the copy below within the array.
    if (!array || array->size() != StatsSettings::ModeCount) {
        return std::nullopt;
    }
    StatsSettings::Values values{};
    std::copy(array->begin(), array->end(), values.begin());
    return values;
}

void CheckMode(int mode) {
    if (mode < 0 || mode >= StatsSettings::ModeCount) {
        throw std::out_of_range("Statistics mode " + std::to_string(mode) + " is not 0 to 5");
    }
}

}  // namespace

StatsSettings::StatsSettings() {
    SetFresh();
}

void StatsSettings::SetFresh() {
    for (StatKind kind : kAllKinds) {
        Of(kind).fill(0);
    }
    // Has to follow the loop, which also set moves to 0.
    moves.fill(FreshMoves);
}

StatsSettings::Values& StatsSettings::Of(StatKind kind) {
    // Reuses the const overload's switch. The outer cast takes off only the const added on this
    // line, as this overload runs on a non-const object.
    return const_cast<Values&>(static_cast<const StatsSettings&>(*this).Of(kind));
}

const StatsSettings::Values& StatsSettings::Of(StatKind kind) const {
    switch (kind) {
        case StatKind::moves:
            return moves;
        case StatKind::topScore:
            return topScore;
        case StatKind::gamesPlayed:
            return gamesPlayed;
        case StatKind::gamesWon:
            return gamesWon;
        case StatKind::winRate:
            return winRate;
        case StatKind::shortestTime:
            return shortestTime;
        case StatKind::currentWinningStreak:
            return currentWinningStreak;
        case StatKind::currentLosingStreak:
            return currentLosingStreak;
        case StatKind::maxWinningStreak:
            return maxWinningStreak;
    }
    throw std::logic_error("unknown StatKind");
}

void StatsSettings::Load() {
    const PrefsStore::StoredText stored = PrefsStore::ReadText(PrefKeys::StatsGame);
    // A missing key and an empty text are both treated as a first start: fresh values are stored
    // at once and nothing is logged.
    if (stored.fault.empty() && stored.text.empty()) {
        ResetAllStats();
        return;
    }
    std::optional<StatsRecord> parsed;
    if (stored.fault.empty()) {
        try {
            const Json j = Json::parse(stored.text);
            if (j.is_object()) {
                parsed = j.get<StatsRecord>();
            }
        } catch (const nlohmann::json::exception&) {
        }
    }
    if (!parsed) {
        Log::Error("Stored statistics under \"StatsGame\" " +
                   (stored.fault.empty() ? std::string("cannot be read") : stored.fault) +
                   "; they are kept aside under \"" + UnreadableKey + "\" and the statistics start fresh");
        // Has to come before ResetAllStats, which overwrites the original text. For a value that
        // is not text, the fault description is kept instead.
        PlayerPrefs::SetString(UnreadableKey, stored.fault.empty() ? stored.text : stored.fault);
        ResetAllStats();
        return;
    }
    record = *parsed;
    // Fresh values go in first, so a kind that fails to parse below simply keeps them.
    SetFresh();
    std::string unreadable;
    for (StatKind kind : kAllKinds) {
        if (auto values = ParseWrapper(MemberOf(record, kind))) {
            for (int& value : *values) {
                value = kind == StatKind::topScore ? stored_range::Score(value) : stored_range::Count(value);
            }
            Of(kind) = *values;
        } else {
            unreadable += std::string(unreadable.empty() ? "" : ", ") + NameOf(kind);
        }
    }
    if (!unreadable.empty()) {
        Log::Error("Stored statistics under \"StatsGame\" cannot be read for " + unreadable +
                   "; those start fresh, the others are kept and the record is kept aside under \"" +
                   UnreadableKey + "\"");
        // `stored.text` still holds the record as it was read; Save then replaces it under
        // "StatsGame" with one in which every kind is readable.
        PlayerPrefs::SetString(UnreadableKey, stored.text);
        Save();
    }
}

void StatsSettings::ResetAllStats() {
    SetFresh();
    Save();
}

// Rebuilds all nine texts from the live arrays and sets the key, without calling
// PlayerPrefs::Save.
void StatsSettings::Save() {
    for (StatKind kind : kAllKinds) {
        MemberOf(record, kind) = WrapperText(Of(kind));
    }
    PlayerPrefs::SetString(PrefKeys::StatsGame, platform::ToJson(record));
}

void StatsSettings::UpdateStats(int mode, StatKind kind, int value) {
    CheckMode(mode);
    // `value` is an amount to add for the counters and a replacement for the other kinds: with 1,
    // gamesPlayed goes from 7 to 8, while topScore would become 1.
    switch (kind) {
        case StatKind::gamesPlayed:
        case StatKind::gamesWon:
        case StatKind::currentLosingStreak:
            Of(kind)[mode] = stored_range::AddCount(Of(kind)[mode], value);
            break;
        case StatKind::currentWinningStreak:
            Log::Info("Current Winning");
            Of(kind)[mode] = stored_range::AddCount(Of(kind)[mode], value);
            break;
        case StatKind::moves:
        case StatKind::topScore:
        case StatKind::winRate:
        case StatKind::shortestTime:
        case StatKind::maxWinningStreak:
            Of(kind)[mode] = value;
            break;
    }
    Save();
}

int StatsSettings::WinRate(int won, int played) {
    if (played <= 0 || won < 0) {
        return 0;
    }
    // Multiplies before dividing, as 2 / 3 would be 0: 2 wins of 3 give 200 / 3 = 66, rounded
    // down. The long long matters from about 21.5 million wins, where the product passes the int
    // range.
    return static_cast<int>(static_cast<long long>(won) * 100 / played);
}

void StatsSettings::RefreshWinRates() {
    for (int mode = 0; mode < ModeCount; ++mode) {
        // Modes without games, or with more wins than games, keep their old rate, so what is
        // written lies between 0 and 100.
        if (gamesPlayed[mode] > 0 && gamesPlayed[mode] >= gamesWon[mode]) {
            UpdateStats(mode, StatKind::winRate, WinRate(gamesWon[mode], gamesPlayed[mode]));
        }
    }
}

void StatsSettings::RecordWin(int mode, int score, int seconds, int gameMoves) {
    CheckMode(mode);
    UpdateStats(mode, StatKind::gamesWon, 1);
    if (topScore[mode] < score) {
        UpdateStats(mode, StatKind::topScore, score);
    }
    // 0 stands for no time yet. A first win in 95 seconds stores 95, and the next test, 95 < 95,
    // is false; a later win in 80 seconds passes only the second test.
    if (shortestTime[mode] == 0) {
        UpdateStats(mode, StatKind::shortestTime, seconds);
    }
    if (seconds < shortestTime[mode]) {
        UpdateStats(mode, StatKind::shortestTime, seconds);
    }
    if (moves[mode] == 0) {
        UpdateStats(mode, StatKind::moves, gameMoves);
    }
    if (gameMoves < moves[mode]) {
        UpdateStats(mode, StatKind::moves, gameMoves);
    }
}

void StatsSettings::UpdateStreaks(int mode, bool won) {
    CheckMode(mode);
    if (won) {
        UpdateStats(mode, StatKind::currentWinningStreak, 1);
        currentLosingStreak[mode] = 0;
        // Compares after the increment: with a best of 3 and a streak going from 3 to 4, the best
        // becomes 4 in the same call.
        if (maxWinningStreak[mode] < currentWinningStreak[mode]) {
            UpdateStats(mode, StatKind::maxWinningStreak, currentWinningStreak[mode]);
        }
    } else {
        UpdateStats(mode, StatKind::currentLosingStreak, 1);
        currentWinningStreak[mode] = 0;
    }
}
