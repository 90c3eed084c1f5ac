#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One game that counted as played, as the history keeps it once it has ended (won or left).
struct PlayedGame {
    std::int64_t id = 0;         // the store's row id; 0 before it is stored
    std::int64_t startedAt = 0;  // seconds since 1970 (UTC)
    std::int64_t endedAt = 0;
    int draw = 1;                      // 1 or 3 cards a draw
    std::string scoring = "Standard";  // "Standard", "Vegas" or "CumulativeVegas"
    bool daily = false;
    std::string dailyDate;  // YYYY-MM-DD of the daily challenge, empty otherwise
    int dealNumber = 0;     // 1-based place in the deal file, 0 when unknown
    bool won = false;
    int score = 0;
    int seconds = 0;
    int moves = 0;
    int undos = 0;
    int hints = 0;

    // The statistics mode: 0..5 as draw one/three × Standard, Vegas, cumulative Vegas.
    int Mode() const;
    bool operator==(const PlayedGame&) const = default;
};

// The week of the win-rate chart: games that ended in [start, start + 7 days).
struct WeekRate {
    std::int64_t start = 0;
    int played = 0;
    int won = 0;
    // Percent, or -1 for a week without games (the chart leaves a gap, not a zero).
    int Rate() const { return played > 0 ? won * 100 / played : -1; }
    bool operator==(const WeekRate&) const = default;
};

// What the history page shows for one mode; the charts are made from the same rows as the list.
struct HistoryPage {
    std::vector<PlayedGame> recent;  // newest first
    std::vector<WeekRate> weeks;     // oldest first
    // In the order played (oldest first): the seconds of each won game among `recent`, the index of the
    // best (lowest) of them or -1, and the score of every game among `recent`.
    std::vector<int> wonTimes;
    int bestTimeIndex = -1;
    std::vector<int> scores;
    bool Empty() const { return recent.empty(); }
};

// The game on the table while it goes on: what its history row needs that the saved game does not keep.
struct CurrentGame {
    std::int64_t startedAt = 0;
    int undos = 0;
    int hints = 0;
};

// The game history: tables of its own in the preference store (the ended games, and the one in progress),
// created when missing.
namespace game_history {

inline constexpr int PageGames = 50;
inline constexpr int ChartWeeks = 12;
inline constexpr std::int64_t WeekSeconds = 7 * 24 * 3600;

// Creates the tables and the index when missing; false (logged) when the store cannot.
bool EnsureTable();
// Stores one ended game; false (logged) when it cannot, and nothing else is lost.
bool Add(const PlayedGame& game);
// The newest games of a mode, newest first.
std::vector<PlayedGame> Recent(int mode, int limit = PageGames);
// Every game of every mode, oldest first.
std::vector<PlayedGame> All();
int Count();
void Clear();

// The weekly win rate of the `weeks` weeks up to `now`, the last week ending at `now`; oldest first.
std::vector<WeekRate> WeeklyWinRates(const std::vector<PlayedGame>& games, std::int64_t now,
                                     int weeks = ChartWeeks);
// The list and the charts of one mode as of `now`.
HistoryPage LoadPage(int mode, std::int64_t now);
HistoryPage MakePage(std::vector<PlayedGame> recent, const std::vector<PlayedGame>& weekGames,
                     std::int64_t now);

// CSV with a header row, one row per game; fields with a comma, quote or line break are quoted.
std::string ToCsv(const std::vector<PlayedGame>& games);
// The games of a CSV text ToCsv wrote; a row that cannot be read is logged and skipped.
std::vector<PlayedGame> FromCsv(const std::string& text);
// Writes the whole history to the file; false (logged) when it cannot.
bool ExportCsv(const std::string& file);

// The game in progress, kept in a one-row table of the history so a game resumed after a restart keeps them.
void SaveCurrent(const CurrentGame& game);
// None when nothing is kept or the record cannot be read (logged).
std::optional<CurrentGame> LoadCurrent();
void ClearCurrent();

std::int64_t Now();
// 0 Standard, 1 Vegas, 2 CumulativeVegas; -1 for any other text.
int ScoringIndex(const std::string& scoring);

}  // namespace game_history
