#pragma once

#include <cstdint>
#include <functional>

#include "control/IntervalTimer.h"

class IHudView;
class StatsSettings;

// Score, moves and clock of the game on the table, the two timers and the flags the stage manager
// checks. Every change is written to the HUD when there is one.
class ScoreKeeper {
public:
    static constexpr int TimePenalty = -2;
    static constexpr int MinStandardScore = 0;
    static constexpr float PenaltyPeriod = 10.0f;
    static constexpr float AutoHintPeriod = 10.0f;
    static constexpr int VegasRecycles = 2;
    static constexpr int CumulativeVegasRecycles = 0;

    int moves = 0;
    float elapsed = 0;
    int score = 0;
    IntervalTimer penaltyTimer{PenaltyPeriod};
    IntervalTimer autoHintTimer{AutoHintPeriod};
    bool isWon = false;
    bool autoHintArmed = true;
    bool allowAutoComplete = true;
    bool checkWin = true;
    // The game plays itself to the end (the solver's line from the table): the clock, its penalty and
    // the automatic hint stand still until the table is dealt or restarted.
    bool clockHeld = false;
    // The game on the table is in the games-played statistics (a restored game was counted before).
    bool countedAsPlayed = false;
    // For the game history: when the game was counted as played, the undos and hints taken, and whether
    // its row is written (a game has one row however it ends).
    std::int64_t startedAt = 0;
    int undos = 0;
    int hintsUsed = 0;
    bool historyWritten = false;

    // The statistics the game counts into; none leaves them untouched.
    StatsSettings* stats = nullptr;
    // Where score, moves and time are shown; none shows nothing.
    IHudView* hud = nullptr;
    // The automatic hint: true when it found a hint and showed it.
    std::function<bool()> autoHint;

    void ResetForNewGame();
    // In Standard scoring the result never falls below MinStandardScore.
    void AddScore(int points);
    void CountMove();
    void SetMoves(int value);
    void SetElapsed(int seconds);
    // Restarts the auto-hint; the first action of a game starts the clock and counts the game as played.
    void OnPlayerAction();
    // One frame of a started game: the clock, the Standard penalty and the automatic hint.
    void Tick(float dt);
    void CountUndo();
    void CountHint();
    // A game restored after a restart: its start, undos and hints as kept, else its start from its time.
    void RestoreCurrentGame();
    // The game ends (won or left): its history row, once, when it counted as played.
    void RecordHistory(int dealNumber);
    // Consulted only outside Standard scoring.
    bool CanRecycle() const;
    // 0..5: draw one/three × Standard, Vegas, cumulative Vegas; any other combination 0.
    static int StatsMode();
    int ElapsedSeconds() const { return static_cast<int>(elapsed); }
    void StoreGameEnd();
    static void StoreCumulativeScore(int value);
    void UpdateStreaks(bool won);
    void RecordWin(int winScore, int seconds, int winMoves);
    // A game counted as played (here or before it was saved) and left unwon counts as lost for the streaks.
    void CountLeftGameAsLost();
    // The win bonus: trunc(10000 / t) in single precision, t taken as at least one second.
    static int TimeBonus(float seconds);

private:
    int shownSeconds = -1;
    void KeepCurrentGame() const;
};
