/*
 * Carries a won game from the last move to the next deal or back to the calendar. WinSequence
 * records the win, clears the saved game, tidies the HUD and opens the win window; closing it
 * leads through an optional dance to GameResultStep, which picks the calendar scroll or the
 * ordinary result window. The windows get their next step as a lambda, so control comes back here
 * when they call it. winPending_ marks a win not yet recorded, which OnApplicationQuit settles if
 * the program ends first.
 */
#include "control/StageManager.h"

#include "control/GameFlowDispatcher.h"
#include "control/IGameWindows.h"
#include "control/IHudView.h"
#include "control/IStageTable.h"
#include "control/ScoreKeeper.h"
#include "persistence/GameSettings.h"
#include "persistence/StatsSettings.h"
#include "persistence/TextFormat.h"
#include "platform/Log.h"

// The win sequence, the result windows and the way back to the calendar or the menu.

void StageManager::WinSequence() {
    // Cleared first, so a quit while the win windows are open finds nothing pending and does not
    // record the same win twice.
    winPending_ = false;
    // The result window names the deal: its stored lines go with the saved game, erased by the win.
    if (windows != nullptr) {
        windows->SetDealCaption(DealCaption());
    }
    RecordTheWin();
    // The won game is no game to continue, whether or not a win window shows.
    if (continueGame != nullptr) {
        continueGame->ClearAllDataCard(true);
    }
    PlaySound("Win");
    if (IHudView* h = hud) {
        h->HideTriggers();
        h->VisibleLayout(false);
        h->SetSolutionLayout(false);
    }
    // With no windows the sequence ends here: the win is recorded, but no dance, result or next
    // deal follows.
    if (windows != nullptr) {
        windows->ShowWin([this] { AfterWinWindow(); });
    }
}

void StageManager::OnApplicationQuit() {
    if (!winPending_) {
        return;
    }
    winPending_ = false;
    RecordTheWin();
    if (continueGame != nullptr) {
        continueGame->ClearAllDataCard(true);
    }
}

// Reads the old shortest time before RecordWin receives this game's, so the new-best test compares
// with earlier games.
void StageManager::RecordTheWin() {
    ScoreKeeper& keeper = *scoreKeeper;
    float t = keeper.elapsed;
    keeper.isWon = true;
    int seconds = static_cast<int>(t);
    int shortest = stats != nullptr ? stats->shortestTime[ScoreKeeper::StatsMode()] : 0;
    // A stored 0 means no time yet, so a first win counts as best. Against a best of 90, a game of
    // 89.7 s is cut to 89 and wins; 90 does not.
    isNewBestTime = seconds < shortest || shortest == 0;
    // Added before RecordWin and the log line, which therefore see the score with its time bonus.
    keeper.AddScore(ScoreKeeper::TimeBonus(t));
    keeper.StoreGameEnd();
    keeper.UpdateStreaks(true);
    keeper.RecordWin(keeper.score, seconds, keeper.moves);
    keeper.RecordHistory(CurrentDealNumber());
    platform::Log::Info("Game won: score " + std::to_string(keeper.score) + ", " + std::to_string(seconds) +
                        " s, " + std::to_string(keeper.moves) + " moves");
}

// The dance needs the setting, a table and a dance to show; if one is lacking, the result step
// follows at once.
void StageManager::AfterWinWindow() {
    GameSettings& s = GameSettings::Instance();
    if (s.isCongratsScreenSet && table != nullptr && table->HasDance()) {
        PlaySound("Claps");
        table->ShowDance([this] { GameResultStep(); });
    } else {
        GameResultStep();
    }
}

void StageManager::GameResultStep() {
    PlaySound("Shift");
    if (GameSettings::Instance().isCalendarGame) {
        CalendarResult();
    } else {
        ResultWindow();
    }
}

// Also serves games that were not won; without statistics the records show as 0.
void StageManager::ResultWindow() {
    if (windows == nullptr) {
        return;
    }
    int mode = ScoreKeeper::StatsMode();
    int topScore = stats != nullptr ? stats->topScore[mode] : 0;
    int shortest = stats != nullptr ? stats->shortestTime[mode] : 0;
    int bestMoves = stats != nullptr ? stats->moves[mode] : 0;
    std::array<std::pair<std::string, std::string>, 3> lines{{
        {std::to_string(scoreKeeper->score), std::to_string(topScore)},
        {TextFormat::FormatTime(scoreKeeper->ElapsedSeconds()), TextFormat::FormatTime(shortest)},
        {std::to_string(scoreKeeper->moves), std::to_string(bestMoves)},
    }};
    // The action runs long after the check above, so it tests windows again before using it.
    WindowChoice newGame{"New Game", 2, [this] {
                             GameSettings::Instance().randomDeal = false;
                             if (windows != nullptr) {
                                 windows->ClosePopUp();
                             }
                             if (windows != nullptr) {
                                 windows->ShowInterstitial();
                             }
                             scoreKeeper->StoreGameEnd();
                             if (IHudView* h = hud) {
                                 h->VisibleLayout(true);
                             }
                             StartNextGame();
                         }};
    // A won game got its caption in WinSequence, before the saved lines were erased; building it
    // again here would come too late.
    if (!scoreKeeper->isWon) {
        windows->SetDealCaption(DealCaption());
    }
    windows->ShowResult(lines, scoreKeeper->isWon, {newGame});
}

void StageManager::CalendarResult() {
    platform::Log::Info("PopUpReturnToCalendar");
    if (!scoreKeeper->isWon) {
        return;
    }
    if (windows == nullptr) {
        return;
    }
    WindowChoice next{"Continue", 1, [this] {
                          if (windows != nullptr) {
                              windows->ClosePopUp();
                          }
                          scoreKeeper->StoreGameEnd();
                          ReturnToCalendar();
                      }};
    windows->ShowScroll(TextFormat::FormatScore(scoreKeeper->score), {"", "Pleace check your network connection"},
               true, {next});
}

// The table is left and the state reset before flow switches screens; without flow the game still
// ends, but no screen change is asked for.
void StageManager::ReturnToCalendar() {
    LeaveGame();
    ResetGameState();
    GameSettings::Instance().isGameStarted = false;
    if (flow != nullptr) {
        flow->FromManagerToCalendar();
    }
}

// A won game already has its history row from RecordTheWin; leaving by this way writes the row
// itself.
void StageManager::LeaveForCalendar() {
    // While the game is still the day's: its history row says which day.
    scoreKeeper->RecordHistory(CurrentDealNumber());
    GameSettings::Instance().isCalendarGame = false;
    if (windows != nullptr) {
        windows->ClosePopUp();
    }
    scoreKeeper->StoreGameEnd();
    ReturnToCalendar();
}

// Unlike ReturnToCalendar, this calls neither LeaveGame nor ResetGameState.
void StageManager::BackToMenu() {
    // The game stays as it is behind the menu, undo history and score with it: Play returns to it.
    ClearTableState();
    GameSettings::Instance().isMenu = true;
}
