/*
 * Keeps ended games as rows of a SQLite table and the game in progress in a second, one-row table,
 * and turns the ended games into lists, chart data and CSV text. Stored rows and CSV records both
 * become a PlayedGame through FromRow, so they meet the same type and range checks. Functions that
 * touch the store go through EnsureTable themselves, so a caller need not prepare anything. While
 * the store is read-only and the tables are missing, reads come back empty, but writes are still
 * handed to PlayerPrefs. The statistics mode number is split into draw and scoring by ModeValues
 * and put together again by PlayedGame::Mode.
 */
#include "persistence/GameHistory.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using platform::Log;
using platform::PlayerPrefs;
using platform::StoreRow;
using platform::StoreValue;

namespace game_history {
namespace {

// The order is a contract: FromRow reads these columns by position, and ToCsv writes its fields in
// the same order so that FromCsv can build the same row.
constexpr const char* kColumns =
    "id, started_at, ended_at, draw, scoring, daily, daily_date, deal_number, won, score, seconds, moves, "
    "undos, hints";

// The position gives the scoring's part of the mode number, and the text itself is stored in the
// rows. Reordering would change what a mode selects; renaming would make FromRow refuse rows
// already stored.
const char* const kScorings[3] = {"Standard", "Vegas", "CumulativeVegas"};

}  // namespace

// The match is exact, case included. FromRow relies on the -1 to refuse a row, while
// PlayedGame::Mode turns it into 0.
int ScoringIndex(const std::string& scoring) {
    for (int i = 0; i < 3; ++i) {
        if (scoring == kScorings[i]) {
            return i;
        }
    }
    return -1;
}

namespace {

// Null covers both a row that is too short and a value of another type, so callers need a single
// test. The pointer looks into the row and is valid only as long as the row is.
const std::int64_t* Int(const StoreRow& row, size_t column) {
    return column < row.size() ? std::get_if<std::int64_t>(&row[column]) : nullptr;
}

// A stored row as a game; none when a column is missing, of the wrong kind or out of its range.
std::optional<PlayedGame> FromRow(const StoreRow& row, std::string& why) {
    PlayedGame game;
    std::int64_t n[14] = {};
    // Columns 4 and 6 are left out because they hold text; their places in n stay 0 and are not
    // used. The messages count columns from 1, so index 7 is reported as column 8.
    for (size_t c : {0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13}) {
        const std::int64_t* value = Int(row, c);
        if (value == nullptr) {
            why = "column " + std::to_string(c + 1) + " is not a number";
            return std::nullopt;
        }
        n[c] = *value;
    }
    const auto* scoring = row.size() > 4 ? std::get_if<std::string>(&row[4]) : nullptr;
    // A daily date that is not text does not refuse the row; it is read as empty further down.
    const auto* dailyDate = row.size() > 6 ? std::get_if<std::string>(&row[6]) : nullptr;
    if (scoring == nullptr || ScoringIndex(*scoring) < 0) {
        why = "the scoring is unknown";
        return std::nullopt;
    }
    if (n[3] != 1 && n[3] != 3) {
        why = "the draw is " + std::to_string(n[3]);
        return std::nullopt;
    }
    // The limit of 1,000,000,000 keeps the later casts to a 32-bit int from losing anything. These
    // columns may not be negative; the score, checked next, may be.
    for (size_t c : {7, 10, 11, 12, 13}) {
        if (n[c] < 0 || n[c] > 1'000'000'000) {
            why = "column " + std::to_string(c + 1) + " is out of range";
            return std::nullopt;
        }
    }
    if (n[9] < -1'000'000'000 || n[9] > 1'000'000'000) {
        why = "the score is out of range";
        return std::nullopt;
    }
    game.id = n[0];
    game.startedAt = n[1];
    game.endedAt = n[2];
    game.draw = static_cast<int>(n[3]);
    game.scoring = *scoring;
    game.daily = n[5] != 0;
    game.dailyDate = dailyDate != nullptr ? *dailyDate : "";
    game.dealNumber = static_cast<int>(n[7]);
    game.won = n[8] != 0;
    game.score = static_cast<int>(n[9]);
    game.seconds = static_cast<int>(n[10]);
    game.moves = static_cast<int>(n[11]);
    game.undos = static_cast<int>(n[12]);
    game.hints = static_cast<int>(n[13]);
    return game;
}

// The text in where is put straight into the SQL, so it has to be a fixed clause, with its
// variable parts passed in values for ?1, ?2 and so on. An empty result can mean no matches, no
// tables yet or a failed query.
std::vector<PlayedGame> Select(const std::string& where, const std::vector<StoreValue>& values) {
    std::vector<PlayedGame> games;
    if (!EnsureTable()) {
        return games;
    }
    auto rows = PlayerPrefs::Query(std::string("SELECT ") + kColumns + " FROM game_history " + where, values);
    if (!rows) {
        return games;
    }
    games.reserve(rows->size());
    for (const StoreRow& row : *rows) {
        std::string why;
        // Each row is judged alone, so one unreadable row costs only itself and the result may be
        // shorter than what the query returned.
        if (std::optional<PlayedGame> game = FromRow(row, why)) {
            games.push_back(std::move(*game));
        } else {
            const std::int64_t* id = Int(row, 0);
            Log::Error("GameHistory: stored game " + (id ? std::to_string(*id) : std::string("?")) +
                       " cannot be read (" + why + "); it is left out");
        }
    }
    return games;
}

// Even modes are draw one and odd ones draw three, while mode / 2 picks the scoring: mode 3 gives
// 3 and "Vegas". The clamp keeps the index inside kScorings, so mode 9 is treated as 5. The two
// values fill ?1 and ?2 of the callers' clauses.
std::vector<StoreValue> ModeValues(int mode) {
    mode = std::clamp(mode, 0, 5);
    return {std::int64_t{mode % 2 == 0 ? 1 : 3}, std::string(kScorings[mode / 2])};
}

// A field that needs quotes gets them around it and has its inner quotes doubled: a"b becomes
// "a""b". ParseCsv undoes exactly this.
std::string Quote(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        return field;
    }
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    return quoted + "\"";
}

// The fields of each record of a CSV text; quoted fields may hold commas, quotes and line breaks.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    // Tells a record with something in it from a blank line. A line holding only "" has an empty
    // field but still counts as a record, while an empty line adds none.
    bool any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote stands for one quote character, so both are consumed here; this must
            // be tested before the single quote that ends the quoted part.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // A CR LF pair is one line end; skipping the LF here keeps it from being handled as a
            // second one.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            if (any || !field.empty()) {
                record.push_back(std::move(field));
                records.push_back(std::move(record));
            }
            // The record and field may just have been moved from, which leaves their content
            // unspecified, so they are cleared before being filled again.
            record.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // The last record may end with the text instead of a line break.
    if (any || !field.empty()) {
        record.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

// Formats in UTC, as the Z says. FromCsv reads it back with timegm, also UTC, so the device's time
// zone does not shift a time on the way out and in.
std::string IsoTime(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

}  // namespace

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool CreateTables();

// The tables are looked up on each call rather than remembered, so a store that has been replaced
// is noticed. Only a count of 2 passes; with one table missing, CreateTables runs and leaves the
// existing one as it is.
bool EnsureTable() {
    auto found = PlayerPrefs::Query(
        "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN ('game_history', "
        "'game_history_current')");
    const std::int64_t* tables = found && !found->empty() ? Int(found->front(), 0) : nullptr;
    if (tables != nullptr && *tables == 2) {
        return true;
    }
    // A store that cannot be written yet makes the tables once it can; until then there are none to read.
    if (PlayerPrefs::IsReadOnly()) {
        // Remembers the store path the creation was last requested for, so repeated reads do not
        // issue the same statements again. Another path starts over.
        static std::filesystem::path queuedFor;
        if (queuedFor != PlayerPrefs::Path()) {
            queuedFor = PlayerPrefs::Path();
            CreateTables();
        }
        return false;
    }
    return CreateTables();
}

// IF NOT EXISTS makes this repeatable, and the && chain stops at the first failure, so the index
// is not tried without its table. The index leads with draw and scoring, which the mode queries
// compare for equality, then ended_at, which they sort or limit by. The CHECK on the second table
// allows no row but id 1.
bool CreateTables() {
    return PlayerPrefs::Execute(
               "CREATE TABLE IF NOT EXISTS game_history (id INTEGER PRIMARY KEY, started_at INTEGER NOT "
               "NULL, "
               "ended_at INTEGER NOT NULL, draw INTEGER NOT NULL, scoring TEXT NOT NULL, daily INTEGER NOT "
               "NULL, "
               "daily_date TEXT NOT NULL, deal_number INTEGER NOT NULL, won INTEGER NOT NULL, score INTEGER "
               "NOT "
               "NULL, seconds INTEGER NOT NULL, moves INTEGER NOT NULL, undos INTEGER NOT NULL, hints "
               "INTEGER "
               "NOT NULL)") &&
           PlayerPrefs::Execute(
               "CREATE INDEX IF NOT EXISTS game_history_by_mode ON game_history (draw, scoring, ended_at)") &&
           PlayerPrefs::Execute(
               "CREATE TABLE IF NOT EXISTS game_history_current (id INTEGER PRIMARY KEY CHECK (id = 1), "
               "started_at INTEGER NOT NULL, undos INTEGER NOT NULL, hints INTEGER NOT NULL)");
}

bool Add(const PlayedGame& game) {
    // With a read-only store a missing table is not a failure yet: the insert below is still
    // issued, after the creation EnsureTable has asked for.
    if (!EnsureTable() && !PlayerPrefs::IsReadOnly()) {
        Log::Error("GameHistory: the game that ended could not be stored: there is no history table");
        return false;
    }
    // The id is not among the columns, so SQLite assigns one and game.id is ignored. Adding a game
    // read from CSV therefore makes a new row and does not replace an old one.
    const bool stored = PlayerPrefs::Execute(
        "INSERT INTO game_history (started_at, ended_at, draw, scoring, daily, daily_date, deal_number, won, "
        "score, seconds, moves, undos, hints) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
        "?13)",
        {game.startedAt, game.endedAt, std::int64_t{game.draw}, game.scoring,
         std::int64_t{game.daily ? 1 : 0}, game.dailyDate, std::int64_t{game.dealNumber},
         std::int64_t{game.won ? 1 : 0}, std::int64_t{game.score}, std::int64_t{game.seconds},
         std::int64_t{game.moves}, std::int64_t{game.undos}, std::int64_t{game.hints}});
    if (!stored) {
        Log::Error("GameHistory: the game that ended could not be stored; the statistics are kept");
    }
    return stored;
}

std::vector<PlayedGame> Recent(int mode, int limit) {
    std::vector<StoreValue> values = ModeValues(mode);
    // SQLite takes a negative LIMIT as no limit at all, so a negative argument is raised to 0 and
    // returns nothing. In the query, the id decides between games that ended in the same second.
    values.emplace_back(std::int64_t{std::max(0, limit)});
    return Select("WHERE draw = ?1 AND scoring = ?2 ORDER BY ended_at DESC, id DESC LIMIT ?3", values);
}

std::vector<PlayedGame> All() {
    return Select("ORDER BY ended_at, id", {});
}

// Counts the rows in the store without checking them, so it can be higher than the size of All(),
// which leaves out unreadable rows. It is 0 when the table cannot be read.
int Count() {
    if (!EnsureTable()) {
        return 0;
    }
    auto rows = PlayerPrefs::Query("SELECT COUNT(*) FROM game_history");
    const std::int64_t* n = rows && !rows->empty() ? Int(rows->front(), 0) : nullptr;
    return n != nullptr ? static_cast<int>(*n) : 0;
}

// Empties only the ended games; the game in progress has its own ClearCurrent.
void Clear() {
    if (EnsureTable() || PlayerPrefs::IsReadOnly()) {
        PlayerPrefs::Execute("DELETE FROM game_history");
    }
}

std::vector<WeekRate> WeeklyWinRates(const std::vector<PlayedGame>& games, std::int64_t now, int weeks) {
    // Zero or negative weeks give an empty result; first is then not before now, so the range test
    // below skips every game and no index is computed.
    std::vector<WeekRate> result(static_cast<size_t>(std::max(0, weeks)));
    const std::int64_t first = now - weeks * WeekSeconds;
    for (int i = 0; i < weeks; ++i) {
        result[static_cast<size_t>(i)].start = first + i * WeekSeconds;
    }
    for (const PlayedGame& game : games) {
        // A game that ends exactly at `now` belongs to the last week.
        if (game.endedAt <= first || game.endedAt > now) {
            continue;
        }
        // The - 1 puts a game that ends exactly on a boundary into the earlier week. With first at
        // 0, an end at 604800 gives 604799 / 604800 = 0, the first week, and 604801 gives 1.
        const auto index = std::min<std::int64_t>(weeks - 1, (game.endedAt - first - 1) / WeekSeconds);
        WeekRate& week = result[static_cast<size_t>(index)];
        ++week.played;
        week.won += game.won ? 1 : 0;
    }
    return result;
}

// Expects recent newest first, as Recent returns it. The games for the weekly chart come
// separately because recent is cut to a number of games, not to a span of time.
HistoryPage MakePage(std::vector<PlayedGame> recent, const std::vector<PlayedGame>& weekGames,
                     std::int64_t now) {
    HistoryPage page;
    page.recent = std::move(recent);
    page.weeks = WeeklyWinRates(weekGames, now);
    // Walks backwards to get the oldest game first, the order the charts use.
    for (auto it = page.recent.rbegin(); it != page.recent.rend(); ++it) {
        page.scores.push_back(it->score);
        if (it->won) {
            // The index points into wonTimes, not into recent, so it is taken before the push. The
            // strict comparison keeps the earlier of equal times: 200, 150, 150 gives index 1.
            if (page.bestTimeIndex < 0 ||
                it->seconds < page.wonTimes[static_cast<size_t>(page.bestTimeIndex)]) {
                page.bestTimeIndex = static_cast<int>(page.wonTimes.size());
            }
            page.wonTimes.push_back(it->seconds);
        }
    }
    return page;
}

HistoryPage LoadPage(int mode, std::int64_t now) {
    std::vector<StoreValue> values = ModeValues(mode);
    // The same bounds as in WeeklyWinRates, start excluded and now included. They fit only while
    // MakePage uses the default of ChartWeeks weeks. No sort order is asked for, since the games
    // are only counted into weeks.
    values.emplace_back(now - ChartWeeks * WeekSeconds);
    values.emplace_back(now);
    std::vector<PlayedGame> weekGames =
        Select("WHERE draw = ?1 AND scoring = ?2 AND ended_at > ?3 AND ended_at <= ?4", values);
    return MakePage(Recent(mode), weekGames, now);
}

std::string ToCsv(const std::vector<PlayedGame>& games) {
    std::ostringstream out;
    out << "id,started,ended,draw,scoring,daily,daily_date,deal,won,score,seconds,moves,undos,hints\r\n";
    for (const PlayedGame& g : games) {
        out << g.id << ',' << IsoTime(g.startedAt) << ',' << IsoTime(g.endedAt) << ',' << g.draw << ','
            << Quote(g.scoring) << ',' << (g.daily ? 1 : 0) << ',' << Quote(g.dailyDate) << ','
            << g.dealNumber << ',' << (g.won ? 1 : 0) << ',' << g.score << ',' << g.seconds << ',' << g.moves
            << ',' << g.undos << ',' << g.hints << "\r\n";
    }
    return out.str();
}

std::vector<PlayedGame> FromCsv(const std::string& text) {
    std::vector<PlayedGame> games;
    std::vector<std::vector<std::string>> records = ParseCsv(text);
    // Record 0 is the header; it is skipped without a look at its text, so the columns are taken
    // by position.
    for (size_t r = 1; r < records.size(); ++r) {
        const std::vector<std::string>& f = records[r];
        StoreRow row;
        // Shared by the two lambdas below: a field that does not parse clears it and leaves an
        // empty value in the row, and the record is then refused as a whole.
        bool readable = f.size() == 14;
        auto number = [&](const std::string& s) -> StoreValue {
            try {
                size_t used = 0;
                const long long n = std::stoll(s, &used);
                // stoll stops at the first character it cannot use, so "12x" would pass as 12
                // without this comparison. Empty text and numbers too large make it throw, which
                // ends in the same refusal.
                if (used == s.size()) {
                    return std::int64_t{n};
                }
            } catch (const std::exception&) {
            }
            readable = false;
            return std::monostate{};
        };
        auto time = [&](const std::string& s) -> StoreValue {
            std::tm parts{};
            std::istringstream in(s);
            in >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%SZ");
            if (in.fail()) {
                readable = false;
                return std::monostate{};
            }
            return std::int64_t{timegm(&parts)};
        };
        if (readable) {
            row = {number(f[0]),  time(f[1]),    time(f[2]),    number(f[3]), f[4],
                   number(f[5]),  f[6],          number(f[7]),  number(f[8]), number(f[9]),
                   number(f[10]), number(f[11]), number(f[12]), number(f[13])};
        }
        std::string why = "it has " + std::to_string(f.size()) + " fields, not 14";
        // FromRow runs only when all fields parsed, and applies the range, draw and scoring checks
        // that stored rows get.
        std::optional<PlayedGame> game = readable ? FromRow(row, why) : std::nullopt;
        if (!game) {
            Log::Error("GameHistory: CSV row " + std::to_string(r + 1) + " cannot be read (" +
                       (readable ? why : "a field is not what it should be") + "); it is skipped");
            continue;
        }
        games.push_back(std::move(*game));
    }
    return games;
}

// The fixed id 1 makes each save replace the one before, so the table holds the latest state only.
void SaveCurrent(const CurrentGame& game) {
    if (EnsureTable() || PlayerPrefs::IsReadOnly()) {
        PlayerPrefs::Execute(
            "INSERT OR REPLACE INTO game_history_current (id, started_at, undos, hints) VALUES (1, ?1, ?2, "
            "?3)",
            {game.startedAt, std::int64_t{game.undos}, std::int64_t{game.hints}});
    }
}

// Having no row is normal and returns none silently; only a row with a wrong type or a count
// outside 0 to 1,000,000,000 is logged. That limit also makes the casts to int exact.
std::optional<CurrentGame> LoadCurrent() {
    if (!EnsureTable()) {
        return std::nullopt;
    }
    auto rows = PlayerPrefs::Query("SELECT started_at, undos, hints FROM game_history_current WHERE id = 1");
    if (!rows || rows->empty()) {
        return std::nullopt;
    }
    const StoreRow& row = rows->front();
    const std::int64_t* started = Int(row, 0);
    const std::int64_t* undos = Int(row, 1);
    const std::int64_t* hints = Int(row, 2);
    if (started == nullptr || undos == nullptr || hints == nullptr || *undos < 0 || *hints < 0 ||
        *undos > 1'000'000'000 || *hints > 1'000'000'000) {
        Log::Error(
            "GameHistory: the game in progress cannot be read; it goes on with its start taken from its "
            "time");
        return std::nullopt;
    }
    return CurrentGame{*started, static_cast<int>(*undos), static_cast<int>(*hints)};
}

void ClearCurrent() {
    if (EnsureTable() || PlayerPrefs::IsReadOnly()) {
        PlayerPrefs::Execute("DELETE FROM game_history_current");
    }
}

bool ExportCsv(const std::string& file) {
    // Binary mode keeps the CR LF line ends just as ToCsv writes them. Opening already empties an
    // existing file, before the history is read.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("GameHistory: cannot write " + file);
        return false;
    }
    out << ToCsv(All());
    // Buffered text may reach the file only on closing, so the stream is tested again afterwards
    // to catch a late write error.
    out.close();
    if (!out) {
        Log::Error("GameHistory: writing " + file + " failed");
        return false;
    }
    return true;
}

}  // namespace game_history

// The reverse of ModeValues: "Vegas" with draw 3 gives 1 * 2 + 1 = 3. An unknown scoring counts as
// Standard, and a draw other than 3 as draw one, so the result stays within 0 to 5.
int PlayedGame::Mode() const {
    const int index = std::max(0, game_history::ScoringIndex(scoring));
    return index * 2 + (draw == 3 ? 1 : 0);
}
