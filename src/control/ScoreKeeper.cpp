/*
 * Keeps the score, moves, clock and played state of one game, shows them on the HUD and passes
 * results to the statistics and the history. ResetForNewGame prepares a deal, the first
 * OnPlayerAction counts it as played, and Tick then advances the clock, the penalty and the
 * automatic hint. GameSettings decides the scoring mode, and StatsMode turns it into the index
 * under which results are filed. Whatever records the old game has to run before the next reset,
 * which wipes the values it reads. The HUD and the statistics are optional.
 */
#include "control/ScoreKeeper.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "control/IHudView.h"
#include "persistence/GameHistory.h"
#include "persistence/GameSettings.h"
#include "persistence/StatsSettings.h"
#include "persistence/StoredRange.h"

void ScoreKeeper::ResetForNewGame() {
    GameSettings& s = GameSettings::Instance();
    moves = 0;
    elapsed = 0;
    score = 0;
    // No real second equals -1, so the first Tick sends the time to the HUD even when it is 0.
    shownSeconds = -1;
    if (s.isCumulativeVegasSet) {
        score = stored_range::Score(s.isOneCardSet ? s.scoreComulativeVegasOne : s.scoreComulativeVegasThree);
    }
    // Adding nothing leaves the score as it is but sends it to the HUD, which matters when
    // cumulative Vegas starts from a carried score.
    if (!s.isStandardSet) {
        AddScore(0);
    }
    penaltyTimer.Reset();
    autoHintTimer.Reset();
    autoHintArmed = true;
    s.isGameStarted = false;
    countedAsPlayed = false;
    startedAt = 0;
    undos = 0;
    hintsUsed = 0;
    historyWritten = false;
    isWon = false;
    allowAutoComplete = true;
    checkWin = true;
    clockHeld = false;
}

void ScoreKeeper::AddScore(int points) {
    score = stored_range::AddScore(score, points);
    // Only Standard has this floor; under the Vegas modes the score may fall further.
    if (GameSettings::Instance().isStandardSet && score < MinStandardScore) {
        score = MinStandardScore;
    }
    if (hud != nullptr) {
        hud->SetScore(score);
    }
}

void ScoreKeeper::CountMove() {
    SetMoves(stored_range::AddCount(moves, 1));
}

void ScoreKeeper::SetMoves(int value) {
    moves = stored_range::Count(value);
    if (hud != nullptr) {
        hud->SetMove(moves);
    }
}

void ScoreKeeper::SetElapsed(int seconds) {
    seconds = stored_range::Count(seconds);
    elapsed = static_cast<float>(seconds);
    // Noting the value as shown keeps the next Tick from sending the same second again.
    shownSeconds = seconds;
    if (hud != nullptr) {
        hud->SetTime(seconds);
    }
}

void ScoreKeeper::OnPlayerAction() {
    autoHintTimer.Reset();
    autoHintArmed = true;
    GameSettings& s = GameSettings::Instance();
    if (!s.isGameStarted) {
        s.isGameStarted = true;
        // The statistics count a deal once: countedAsPlayed stays set until the next reset, even
        // if isGameStarted is cleared in between.
        if (!countedAsPlayed && stats != nullptr) {
            stats->UpdateStats(StatsMode(), StatKind::gamesPlayed, 1);
        }
        if (!countedAsPlayed) {
            // The start time is taken first because KeepCurrentGame saves it.
            startedAt = game_history::Now();
            KeepCurrentGame();
        }
        countedAsPlayed = true;
    }
}

void ScoreKeeper::Tick(float dt) {
    GameSettings& s = GameSettings::Instance();
    // The clock stops at the end of its range rather than wrap.
    elapsed = std::min(elapsed + dt, static_cast<float>(stored_range::MaxCount));
    int whole = ElapsedSeconds();
    // The HUD is called when the whole second changes, not on every frame.
    if (whole != shownSeconds) {
        shownSeconds = whole;
        if (hud != nullptr) {
            hud->SetTime(whole);
        }
    }
    // The test for Standard comes first, so the penalty timer gathers no time in the other modes.
    if (s.isStandardSet && penaltyTimer.Tick(dt)) {
        AddScore(TimePenalty);
    }
    // The timer is ticked first and so runs even while automatic hints are off. A hint that was
    // shown disarms it until the player acts; if autoHint returns false, it is tried again after
    // another full period.
    if (autoHintTimer.Tick(dt) && s.isAutoHintSet && autoHintArmed && autoHint && autoHint()) {
        autoHintArmed = false;
    }
}

bool ScoreKeeper::CanRecycle() const {
    const GameSettings& s = GameSettings::Instance();
    int limit = s.isCumulativeVegasSet ? CumulativeVegasRecycles : VegasRecycles;
    return s.countDeckTurn < limit;
}

// The scoring mode gives an even base and draw three adds one: cumulative Vegas with three cards
// is 4 + 1 = 5. With no mode flag set the answer is 0.
int ScoreKeeper::StatsMode() {
    const GameSettings& s = GameSettings::Instance();
    int draw = s.isOneCardSet ? 0 : 1;
    if (s.isStandardSet) {
        return draw;
    }
    if (s.isVegasSet) {
        return 2 + draw;
    }
    if (s.isCumulativeVegasSet) {
        return 4 + draw;
    }
    return 0;
}

void ScoreKeeper::StoreGameEnd() {
    GameSettings& s = GameSettings::Instance();
    s.isGameWon = isWon;
    // The score stored here is what ResetForNewGame picks up for the next cumulative deal with the
    // same draw count.
    if (s.isCumulativeVegasSet) {
        StoreCumulativeScore(score);
    }
}

void ScoreKeeper::StoreCumulativeScore(int value) {
    GameSettings& s = GameSettings::Instance();
    if (s.isOneCardSet) {
        s.scoreComulativeVegasOne = value;
    } else {
        s.scoreComulativeVegasThree = value;
    }
}

void ScoreKeeper::UpdateStreaks(bool won) {
    if (stats != nullptr) {
        stats->UpdateStreaks(StatsMode(), won);
    }
}

void ScoreKeeper::RecordWin(int winScore, int seconds, int winMoves) {
    if (stats != nullptr) {
        stats->RecordWin(StatsMode(), winScore, seconds, winMoves);
    }
}

void ScoreKeeper::CountLeftGameAsLost() {
    // A deal left untouched does not break a winning streak, and neither does leaving one that is
    // already won.
    if (countedAsPlayed && !isWon) {
        UpdateStreaks(false);
    }
}

// The bonus shrinks as time grows: 128 seconds give 78.125, cut to 78. Times under one second
// count as one, which caps the bonus at 10000 and avoids dividing by zero.
int ScoreKeeper::TimeBonus(float seconds) {
    float t = std::max(seconds, 1.0f);
    return static_cast<int>((1.0f / t) * 10000.0f);
}

void ScoreKeeper::KeepCurrentGame() const {
    game_history::SaveCurrent({startedAt, undos, hintsUsed});
}

void ScoreKeeper::CountUndo() {
    ++undos;
    // Before the first counted action the number stays in memory only; OnPlayerAction then saves
    // it with the start time.
    if (countedAsPlayed) {
        KeepCurrentGame();
    }
}

void ScoreKeeper::CountHint() {
    ++hintsUsed;
    if (countedAsPlayed) {
        KeepCurrentGame();
    }
}

void ScoreKeeper::RestoreCurrentGame() {
    if (std::optional<CurrentGame> kept = game_history::LoadCurrent()) {
        startedAt = kept->startedAt;
        undos = std::max(0, kept->undos);
        hintsUsed = std::max(0, kept->hints);
    } else {
        // With no kept entry the start is worked out backwards from the clock, so the elapsed time
        // must be restored before this call. A game showing 90 seconds is taken to have begun 90
        // seconds ago.
        startedAt = game_history::Now() - ElapsedSeconds();
        KeepCurrentGame();
    }
}

void ScoreKeeper::RecordHistory(int dealNumber) {
    // Each deal is recorded once at most, so several paths that end a game may call this. The flag
    // is cleared by ResetForNewGame.
    if (!countedAsPlayed || historyWritten) {
        return;
    }
    historyWritten = true;
    const GameSettings& s = GameSettings::Instance();
    PlayedGame game;
    game.startedAt = startedAt;
    // Keeps the end from lying before the start if the system clock was set back during the game.
    game.endedAt = std::max(startedAt, game_history::Now());
    game.draw = s.isOneCardSet ? 1 : 3;
    const int mode = StatsMode();
    // Modes 0 and 1 are Standard, 2 and 3 Vegas, and 4 and 5 cumulative Vegas.
    game.scoring = mode < 2 ? "Standard" : mode < 4 ? "Vegas" : "CumulativeVegas";
    game.daily = s.isCalendarGame;
    if (game.daily) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", s.calendarGameYear, s.calendarGameMonth,
                      s.calendarGameDay);
        game.dailyDate = date;
    }
    game.dealNumber = dealNumber;
    game.won = isWon;
    game.score = score;
    game.seconds = ElapsedSeconds();
    game.moves = moves;
    game.undos = undos;
    game.hints = hintsUsed;
    game_history::Add(game);
    // The kept entry is cleared only after the finished game has been handed to the history, so
    // its details are not dropped first.
    game_history::ClearCurrent();
}
