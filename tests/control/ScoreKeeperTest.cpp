/*
 * Checks the scoring rules on ScoreKeeper and its interval timer directly, without a stage. The
 * keeper reads its mode from the shared GameSettings instance, so a test first picks draw and
 * scoring through Mode, then resets the keeper for a new game where it needs a score. Time passes
 * only through the Tick calls, which makes the penalty times exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "content/settings/GameSettingsAsset.h"
#include "control/IntervalTimer.h"
#include "control/ScoreKeeper.h"
#include "persistence/GameSettings.h"

namespace {

enum class Scoring { Standard, Vegas, Cumulative };

// Sets all three scoring flags, so exactly one is on whatever the previous call left. The result
// refers to the shared instance, so later changes through it reach the keeper. Other fields, such
// as the recycle count, keep their values.
GameSettings& Mode(bool drawOne, Scoring scoring) {
    RegisterGameSettings();
    GameSettings& s = GameSettings::Instance();
    s.isOneCardSet = drawOne;
    s.isStandardSet = scoring == Scoring::Standard;
    s.isVegasSet = scoring == Scoring::Vegas;
    s.isCumulativeVegasSet = scoring == Scoring::Cumulative;
    return s;
}

class ScoreKeeperTest : public ::testing::Test {
protected:
    // The settings outlive a test, so they are dropped here to keep one test's mode out of the
    // next.
    void TearDown() override { GameSettings::ResetInstance(); }
};

// The first penalty takes 3 to 1, and the second would give -1 but stops at 0.
TEST_F(ScoreKeeperTest, StandardPenaltyTakesTwoPointsButNeverGoesBelowZero) {
    GameSettings& s = Mode(true, Scoring::Standard);
    ScoreKeeper keeper;
    keeper.ResetForNewGame();
    s.isGameStarted = true;
    keeper.AddScore(3);
    keeper.Tick(10.0f);  // not past the period yet
    EXPECT_EQ(keeper.score, 3);
    keeper.Tick(0.1f);
    EXPECT_EQ(keeper.score, 1);
    // 101 ticks of 0.1 s add 10.1 s, just past the second period. The total of about 20.2 s reads
    // as 20 whole seconds.
    for (int i = 0; i < 101; ++i) {
        keeper.Tick(0.1f);
    }
    EXPECT_EQ(keeper.score, 0);
    EXPECT_EQ(keeper.ElapsedSeconds(), 20);
}

TEST_F(ScoreKeeperTest, PenaltyDropsTheOvershootOfALongFrame) {
    Mode(true, Scoring::Standard);
    IntervalTimer timer(10.0f);
    EXPECT_TRUE(timer.Tick(13.0f));
    // Had the 3 s been kept, this tick would reach 12.9 s and fire. Starting from zero it reaches
    // 9.9, and the next tick brings 10.1.
    EXPECT_FALSE(timer.Tick(9.9f));  // 3 s lost with the overshoot
    EXPECT_TRUE(timer.Tick(0.2f));
}

TEST_F(ScoreKeeperTest, VegasHasNoPenaltyAndNoFloor) {
    GameSettings& s = Mode(false, Scoring::Vegas);
    ScoreKeeper keeper;
    keeper.ResetForNewGame();
    s.isGameStarted = true;
    keeper.AddScore(-52);
    // Long enough for a Standard penalty, which would have changed the score.
    keeper.Tick(25.0f);
    EXPECT_EQ(keeper.score, -52);
}

TEST_F(ScoreKeeperTest, TimeBonusDividesByAtLeastOneSecond) {
    struct Case {
        float seconds;
        int bonus;
    };
    // The bonus is 10000 divided by the seconds, cut to a whole number: 10000 / 7 gives 1428.
    // Times below one second count as one, so 0.25 gives 10000 and not 40000, and zero does not
    // divide.
    for (Case c : {Case{100, 100}, Case{7, 1428}, Case{1, 10000}, Case{0.25f, 10000}, Case{0, 10000}}) {
        EXPECT_EQ(ScoreKeeper::TimeBonus(c.seconds), c.bonus) << c.seconds;
    }
}

TEST_F(ScoreKeeperTest, StatsModeAndRecycleLimitFollowTheSettings) {
    struct Case {
        bool drawOne;
        Scoring scoring;
        int mode;
        int recyclesAllowed;  // -1: unlimited
    };
    // The mode is two per scoring, plus one for draw three: Vegas in draw three is 2 + 1 = 3.
    const Case cases[] = {
        {true, Scoring::Standard, 0, -1},  {false, Scoring::Standard, 1, -1},
        {true, Scoring::Vegas, 2, 2},      {false, Scoring::Vegas, 3, 2},
        {true, Scoring::Cumulative, 4, 0}, {false, Scoring::Cumulative, 5, 0},
    };
    for (const Case& c : cases) {
        GameSettings& s = Mode(c.drawOne, c.scoring);
        EXPECT_EQ(ScoreKeeper::StatsMode(), c.mode);
        ScoreKeeper keeper;
        if (c.recyclesAllowed < 0) {
            continue;
        }
        // Runs one past the last allowed turn. With a limit of 2, turns 0 and 1 may recycle and 2
        // may not; with 0 the first is refused.
        for (int turn = 0; turn <= c.recyclesAllowed; ++turn) {
            s.countDeckTurn = turn;
            EXPECT_EQ(keeper.CanRecycle(), turn < c.recyclesAllowed) << c.mode << " after " << turn;
        }
    }
    // With no scoring flag on, the mode falls back to 0.
    GameSettings& none = Mode(true, Scoring::Standard);
    none.isStandardSet = false;
    EXPECT_EQ(ScoreKeeper::StatsMode(), 0);
}

// The 35 points go to the draw-three total alone, and a new game starts from the total of the
// current draw mode: 35, then 12 after the switch.
TEST_F(ScoreKeeperTest, CumulativeCarryOverIsKeptPerDrawMode) {
    GameSettings& s = Mode(false, Scoring::Cumulative);
    s.scoreComulativeVegasOne = 12;
    s.scoreComulativeVegasThree = 0;
    ScoreKeeper keeper;
    keeper.ResetForNewGame();
    keeper.AddScore(35);
    keeper.StoreGameEnd();
    EXPECT_EQ(s.scoreComulativeVegasThree, 35);
    EXPECT_EQ(s.scoreComulativeVegasOne, 12);
    keeper.ResetForNewGame();
    EXPECT_EQ(keeper.score, 35);
    s.isOneCardSet = true;
    keeper.ResetForNewGame();
    EXPECT_EQ(keeper.score, 12);
}

}  // namespace

namespace {

// Counts and scores that come from the store (a restored status, the cumulative Vegas carry-over) may be
// anything: they are held to a sane range, and what is added to them saturates (UBSan fails an overflow).
TEST_F(ScoreKeeperTest, StoredCountsAreHeldToTheirRangeAndAdditionsSaturate) {
    const int cap = 1'000'000'000;
    struct Case {
        int stored;
        int moves;
        int seconds;
    };
    // The stored value is held first and then counted on: 12 becomes 13, -5 becomes 0 and then 1,
    // and INT_MAX becomes the cap and stays there.
    for (const Case c : {Case{INT_MAX, cap, cap}, Case{-5, 0, 0}, Case{INT_MIN, 0, 0}, Case{12, 12, 12}}) {
        Mode(true, Scoring::Standard);
        ScoreKeeper keeper;
        keeper.ResetForNewGame();
        keeper.SetMoves(c.stored);
        keeper.CountMove();
        EXPECT_EQ(keeper.moves, std::min(c.moves + 1, cap)) << c.stored;
        keeper.SetElapsed(c.stored);
        EXPECT_EQ(keeper.ElapsedSeconds(), c.seconds) << c.stored;
        keeper.AddScore(c.stored);
        // The second addition matters: INT_MAX twice would overflow an int.
        keeper.AddScore(c.stored);
        EXPECT_GE(keeper.score, 0) << c.stored;
        EXPECT_LE(keeper.score, cap) << c.stored;
    }
    for (int carried : {INT_MAX, INT_MIN}) {
        for (bool drawOne : {true, false}) {
            GameSettings& s = Mode(drawOne, Scoring::Cumulative);
            (drawOne ? s.scoreComulativeVegasOne : s.scoreComulativeVegasThree) = carried;
            ScoreKeeper keeper;
            keeper.ResetForNewGame();
            // Cumulative scores may be negative, so the lower limit is -cap here and not the zero
            // of Standard.
            EXPECT_EQ(keeper.score, carried > 0 ? cap : -cap) << carried;
            keeper.AddScore(carried > 0 ? 5 : -52);
            EXPECT_EQ(keeper.score, carried > 0 ? cap : -cap) << carried;
            keeper.StoreGameEnd();
            // The held value, not the stored extreme, goes back to the total of the same draw
            // mode.
            EXPECT_EQ(drawOne ? s.scoreComulativeVegasOne : s.scoreComulativeVegasThree, keeper.score);
        }
    }
}

}  // namespace
