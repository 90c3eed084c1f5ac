/*
 * Plays games on the simulated stage by pressing named buttons and stepping the harness, then
 * reads the history rows back and holds them against the score keeper and the statistics counters.
 * A test prepares its settings or its store before StartApp, acts, lets the harness run, and only
 * then looks at the result. The store outlives RestartApp, which lets one game be followed over
 * two runs. Values of a game about to be left are copied beforehand, as the stage then moves on to
 * the next deal.
 */
#include <sqlite3.h>

#include <filesystem>

#include "StageFixture.h"
#include "control/ScoreKeeper.h"
#include "control/StageManager.h"
#include "logic/GameLogic.h"
#include "persistence/GameHistory.h"
#include "persistence/GameSettings.h"
#include "persistence/StatsSettings.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/PlayerPrefs.h"
#include "platform/Text.h"
#include "screens/HistoryScreen.h"
#include "screens/PopUpManager.h"

// The game history as the real "Stage" scene writes it: one row per game counted as played, whichever
// way it ends, and the statistics window's history page and reset.

namespace {

class GameHistoryStageTest : public StageTest {
protected:
    // A null lookup is read as hidden, so a closed window and one that was never built look alike
    // here.
    bool Active(const std::string& name) { return platform::GameObject::FindGlobal(name) != nullptr; }
    // row is the object's name, such as MenuRow1, not its label. The two steps give the opened
    // menu time before its row is pressed.
    void ChooseFromHudMenu(const std::string& row) {
        Press("NewButton");
        harness->Step(2);
        Press(row);
        WaitSettled();
    }
    // A draw and its undo: the game counts as played, with one undo.
    void DrawAndUndo() {
        TapStock();
        Press("UndoButton");
        WaitSettled();
    }
    // Calls OnComplete80 directly to bring up the auto-complete offer without playing the deal
    // out, then lets the real button finish the game. The limits of 400 and 6000 steps turn a
    // stall into a failure instead of an endless wait. A failed ASSERT leaves only this helper,
    // not the calling test.
    void WinWithAutoComplete() {
        Manager().OnComplete80();
        WaitSettled();
        ASSERT_TRUE(harness->StepUntil([&] { return Active("AutoCompleteButton"); }, 400));
        Press("AutoCompleteButton");
        ASSERT_TRUE(harness->StepUntil([&] { return Manager().scoreKeeper->isWon; }, 6000));
    }
    // Does nothing when no dialog is open, so a caller need not know whether this start brought
    // the prompt up.
    void AnswerReviewPrompt() {
        if (PopUpManager::Instance()->dialogScreen->ActiveSelf()) {
            harness->StepSeconds(0.5);
            Press("No, thanks");
            WaitSettled();
        }
    }
};

// One undo and one hint are spent before the win, so that neither counter is checked at a mere
// zero.
TEST_F(GameHistoryStageTest, AWonGameAddsOneRowWithItsFields) {
    StartApp();
    // Taken once the app is up but before the first draw, as the lower bound for the row's start
    // time.
    const std::int64_t before = game_history::Now();
    DrawAndUndo();
    Press("HintButton");
    WaitSettled();
    const int deal = Manager().CurrentDealNumber();
    ASSERT_GT(deal, 0) << "the shipped deal files number their deals";
    WinWithAutoComplete();
    // A reference to the live score keeper, so the comparisons with it come before StartNextGame
    // moves the stage on.
    const ScoreKeeper& keeper = *Manager().scoreKeeper;
    std::vector<PlayedGame> games = game_history::All();
    ASSERT_EQ(games.size(), 1u);
    const PlayedGame& g = games[0];
    EXPECT_TRUE(g.won);
    EXPECT_EQ(g.draw, Settings().isOneCardSet ? 1 : 3);
    EXPECT_EQ(g.scoring, "Standard");
    EXPECT_FALSE(g.daily);
    EXPECT_EQ(g.dailyDate, "");
    EXPECT_EQ(g.dealNumber, deal);
    EXPECT_EQ(g.score, keeper.score) << "the score after the time bonus";
    EXPECT_EQ(g.seconds, keeper.ElapsedSeconds());
    EXPECT_EQ(g.moves, keeper.moves);
    EXPECT_EQ(g.undos, 1);
    EXPECT_EQ(g.hints, 1);
    EXPECT_GE(g.startedAt, before);
    EXPECT_GE(g.endedAt, g.startedAt);
    EXPECT_LE(g.endedAt, game_history::Now());
    EXPECT_EQ(g.Mode(), ScoreKeeper::StatsMode());

    // The result window's way on to the next deal leaves the won game: no second row.
    Manager().StartNextGame();
    WaitSettled();
    EXPECT_EQ(game_history::Count(), 1);
    EXPECT_FALSE(game_history::LoadCurrent().has_value()) << "nothing is left in progress";
}

TEST_F(GameHistoryStageTest, ALeftGameAddsOneLostRowAndEveryGameCountedAsPlayedHasOne) {
    StartApp();
    TapStock();
    TapStock();
    const int moves = Manager().scoreKeeper->moves;
    const int score = Manager().scoreKeeper->score;
    const int deal = Manager().CurrentDealNumber();
    ChooseFromHudMenu("MenuRow1");  // "Random Shuffle"
    std::vector<PlayedGame> games = game_history::All();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_FALSE(games[0].won);
    EXPECT_EQ(games[0].moves, moves);
    EXPECT_EQ(games[0].score, score);
    EXPECT_EQ(games[0].dealNumber, deal);
    EXPECT_EQ(games[0].undos, 0);
    EXPECT_EQ(games[0].hints, 0);
    // The HUD's menu press already counts the next deal as played, so leaving it adds its row: the
    // history has a row for each game the statistics counted.
    ChooseFromHudMenu("MenuRow1");
    EXPECT_EQ(game_history::Count(), StatsSettings::Instance().gamesPlayed[ScoreKeeper::StatsMode()]);
    EXPECT_EQ(game_history::Count(), 2);
    // The main menu and back leave nothing: the game goes on.
    TapStock();
    Press("BackButton");
    WaitSettled();
    Press("Play");
    WaitSettled();
    EXPECT_EQ(game_history::Count(), 2);
}

// The first run leaves one undo and one standing draw. Start time, undo and moves must survive the
// restart, and the row appears only when the menu ends the game, holding the saved moves plus the
// one draw of the second run.
TEST_F(GameHistoryStageTest, AGameResumedAfterARestartAddsOneRowWhenItEnds) {
    StartApp();
    DrawAndUndo();
    TapStock();
    const std::int64_t started = Manager().scoreKeeper->startedAt;
    const int moves = Manager().scoreKeeper->moves;
    RestartApp();
    AnswerReviewPrompt();
    ASSERT_EQ(Manager().scoreKeeper->moves, moves) << "the game was restored";
    EXPECT_EQ(game_history::Count(), 0) << "a quit in the middle of a game ends nothing";
    TapStock();
    ChooseFromHudMenu("MenuRow1");
    std::vector<PlayedGame> games = game_history::All();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].startedAt, started) << "the start of the first run";
    EXPECT_EQ(games[0].undos, 1) << "the undo of the first run";
    EXPECT_EQ(games[0].moves, moves + 1);
    // One and not two: resuming does not count the same game again.
    EXPECT_EQ(StatsSettings::Instance().gamesPlayed[ScoreKeeper::StatsMode()], 1);
}

// The back button of a daily game goes back to the calendar: the row still says which day it was.
TEST_F(GameHistoryStageTest, ADailyGameLeftForTheCalendarIsKeptAsThatDaysGame) {
    configure = [](GameSettings& s) {
        s.isCalendarGame = true;
        s.calendarGameYear = 2026;
        s.calendarGameMonth = 12;
        s.calendarGameDay = 3;
    };
    StartApp();
    ASSERT_TRUE(Settings().isCalendarGame);
    TapStock();
    Press("BackButton");
    harness->StepSeconds(1.0);
    std::vector<PlayedGame> games = game_history::All();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].daily);
    // Month 12 stays 12, so months count from one, and day 3 is padded to 03.
    EXPECT_EQ(games[0].dailyDate, "2026-12-03");
    EXPECT_FALSE(games[0].won);
}

TEST_F(GameHistoryStageTest, TheStatisticsResetClearsTheHistoryOnlyAfterItsConfirmation) {
    StartApp();
    TapStock();
    ChooseFromHudMenu("MenuRow1");
    // Without a row to lose, the zero after Ok would prove nothing.
    ASSERT_EQ(game_history::Count(), 1);
    Press("StatsButton");
    harness->StepSeconds(0.5);
    Press("Reset");
    harness->StepSeconds(0.5);
    Press("Cancel");
    harness->StepSeconds(0.5);
    EXPECT_EQ(game_history::Count(), 1) << "cancelled";
    Press("Reset");
    harness->StepSeconds(0.5);
    Press("Ok");
    harness->StepSeconds(0.5);
    EXPECT_EQ(game_history::Count(), 0);
    EXPECT_EQ(StatsSettings::Instance().gamesPlayed[ScoreKeeper::StatsMode()], 0);
}

TEST_F(GameHistoryStageTest, TheHistoryPageListsTheModesGamesAndItsTabsAndBackWork) {
    StartApp();
    TapStock();
    ChooseFromHudMenu("MenuRow1");
    DrawAndUndo();
    ChooseFromHudMenu("MenuRow1");
    Press("StatsButton");
    harness->StepSeconds(0.5);
    Press("HistoryButton");
    harness->StepSeconds(0.5);
    auto* history = platform::GameObject::FindGlobal("StatsScreen")->GetComponent<HistoryScreen>();
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(Active("HistoryPanel"));
    EXPECT_FALSE(Active("HistoryEmpty"));
    EXPECT_EQ(history->mode, ScoreKeeper::StatsMode());
    ASSERT_EQ(history->Page().recent.size(), 2u);
    // Rows are indexed from zero: two games fill rows 0 and 1, and row 2, which exists but has
    // nothing to show, is hidden.
    EXPECT_TRUE(history->rows[1].node->ActiveSelf());
    EXPECT_FALSE(history->rows[2].node->ActiveSelf());
    EXPECT_EQ(history->rows[0].result->GetText(), "Lost");
    EXPECT_EQ(history->Page().scores.size(), 2u) << "the score chart reads the list's games";
    ASSERT_NE(history->scoreChart->GetSprite(), nullptr);

    // Picks the tab of a mode not played here: from mode 1 it goes to tab 0, from another mode to
    // tab 1.
    Press(ScoreKeeper::StatsMode() == 1 ? "HistoryMode0" : "HistoryMode1");
    harness->StepSeconds(0.5);
    EXPECT_TRUE(Active("HistoryEmpty")) << "a mode without games shows the empty page";
    EXPECT_FALSE(Active("HistoryFilled"));

    Press("HistoryBackButton");
    harness->StepSeconds(0.5);
    EXPECT_FALSE(Active("HistoryPanel"));
    EXPECT_TRUE(Active("Reset")) << "back on the statistics page";
}

TEST_F(GameHistoryStageTest, TheBackKeyOnTheHistoryPageGoesBackToTheStatisticsPageThenClosesTheWindow) {
    StartApp();
    Press("StatsButton");
    harness->StepSeconds(0.5);
    Press("HistoryButton");
    harness->StepSeconds(0.5);
    ASSERT_TRUE(Active("HistoryPanel"));
    // The first back is used up by the history page and the second by the window; neither may end
    // in quitting.
    harness->PressBack();
    harness->StepSeconds(0.5);
    EXPECT_FALSE(Active("HistoryPanel"));
    EXPECT_TRUE(Active("Reset")) << "the statistics window stays, at its statistics page";
    harness->PressBack();
    harness->StepSeconds(0.5);
    EXPECT_FALSE(Active("Reset")) << "a second back closes the window";
    EXPECT_FALSE(platform::Application::IsQuitting()) << "the game stays";
}

TEST_F(GameHistoryStageTest, AStoreFromAnEarlierBuildOpensAndGainsTheTable) {
    // The copy has to be in place before StartApp opens the store. copy_file throws if the target
    // already exists, so an existing store is not overwritten.
    std::filesystem::copy_file(OLDER_STORE, folder / "prefs.sqlite");
    // Looks the table up in the schema over its own read-only connection, so asking cannot create
    // it. Gives 1 if it is there, 0 if not, and -1 if the query yields no row, which keeps a
    // failed lookup from passing as an absent table.
    auto tables = [&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2((folder / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'game_history'", -1,
                           &statement, nullptr);
        int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        // Finalized before the close, since sqlite3_close refuses a connection that still has a
        // statement.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return count;
    };
    ASSERT_EQ(tables(), 0) << "the fixture predates the history";
    StartApp();
    AnswerReviewPrompt();
    const int played = StatsSettings::Instance().gamesPlayed[ScoreKeeper::StatsMode()];
    EXPECT_EQ(tables(), 1);
    // Opening creates the table but adds no rows; the first one comes from the game left below.
    EXPECT_EQ(game_history::Count(), 0);
    TapStock();
    ChooseFromHudMenu("MenuRow1");
    EXPECT_EQ(game_history::Count(), 1);
    EXPECT_GE(StatsSettings::Instance().gamesPlayed[ScoreKeeper::StatsMode()], played);
}

}  // namespace
