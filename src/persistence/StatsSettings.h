#pragma once

#include <array>
#include <string>
#include <string_view>

#include "persistence/StatKind.h"
#include "platform/Component.h"
#include "platform/JsonUtility.h"

// The statistics record stored under "StatsGame": each member is the JSON text of {"private_ad":[six
// values]}.
struct StatsRecord {
    std::string moves;
    std::string topScore;
    std::string gamesPlayed;
    std::string gamesWon;
    std::string winRate;
    std::string shortestTime;
    std::string currentWinningStreak;
    std::string currentLosingStreak;
    std::string maxWinningStreak;
};
SOLITAIRE_JSON_RECORD(StatsRecord, moves, topScore, gamesPlayed, gamesWon, winRate, shortestTime,
                      currentWinningStreak, currentLosingStreak, maxWinningStreak)

// Nine statistics for each of the six game modes (see the score keeper's StatsMode), kept under "StatsGame".
// A component of the table scene; it loads the stored statistics when it starts.
class StatsSettings : public platform::Component {
public:
    static constexpr int ModeCount = 6;
    static constexpr int FreshMoves = 9999;
    // Where an unreadable record is kept before the fresh statistics overwrite it.
    static constexpr const char* UnreadableKey = "StatsGame.unreadable";
    using Values = std::array<int, ModeCount>;

    Values moves{};
    Values topScore{};
    Values gamesPlayed{};
    Values gamesWon{};
    Values winRate{};
    Values shortestTime{};
    Values currentWinningStreak{};
    Values currentLosingStreak{};
    Values maxWinningStreak{};
    StatsRecord record;

    StatsSettings();

    // The active component in the loaded scenes; raises "StatsSetting Not In Hierarchy " when there is none.
    static StatsSettings& Instance();

    void Start() override { Load(); }

    // Reads "StatsGame"; a missing, empty or unreadable record gives fresh statistics, saved at once.
    // A single unreadable statistic is made fresh and the others are kept.
    void Load();
    // Every statistic fresh (0, best moves 9999), then Save.
    void ResetAllStats();
    void Save();
    // Adds to the counters (played, won, streaks) or sets the other statistics, then saves.
    void UpdateStats(int mode, StatKind kind, int value);

    Values& Of(StatKind kind);
    const Values& Of(StatKind kind) const;

    // won × 100 / played in whole numbers: 97 of 97 is 100, 1 of 3 is 33, 2 of 3 is 66.
    static int WinRate(int won, int played);
    // The win rate of every mode with games, as the statistics window shows it.
    void RefreshWinRates();
    // A won game: won + 1; the best score, time and moves where this game beats them.
    void RecordWin(int mode, int score, int seconds, int gameMoves);
    // After a game ends, the streaks of the mode.
    void UpdateStreaks(int mode, bool won);

private:
    void SetFresh();
};
