/*
 * Follows whether the deal can still be won from the cards as they lie, and acts on the answer.
 * WatchWinnable compares the board version with the last one searched, asks the watch about a new
 * position once the table is at rest, and later polls for the result and passes it to the HUD. A
 * yes is kept as the position that UndoToWinnable returns to, and its line is what
 * ContinueFromHere plays. A no is kept as a mark in the history, so later positions that still
 * hold it need no search. PlayDealNumber stands apart: it checks a typed number against the deal
 * file and starts that deal.
 */
#include "control/StageManager.h"

#include <algorithm>
#include <stdexcept>

#include "control/CommandListUpdater.h"
#include "control/IHudView.h"
#include "control/IStageTable.h"
#include "control/ScoreKeeper.h"
#include "control/WinnableWatch.h"
#include "logic/DealLibrary.h"
#include "logic/DealParser.h"
#include "persistence/ContinueModeGame.h"
#include "persistence/GameSettings.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "solver/BoardPosition.h"

// The solver during play: whether the table can still be won, playing its line from here, and deals
// chosen by their number in the deal file.

namespace {

// Redeals of the waste still allowed under the current scoring.
int RedealsLeft() {
    const GameSettings& s = GameSettings::Instance();
    if (s.isStandardSet) {
        return solver::SolveLimits::kUnlimitedRedeals;
    }
    int limit = s.isCumulativeVegasSet ? ScoreKeeper::CumulativeVegasRecycles : ScoreKeeper::VegasRecycles;
    // The count of turns can pass the limit, so the result stops at 0: with a limit of 3, one
    // counted turn leaves 2 and four leave 0.
    return std::max(0, limit - s.countDeckTurn);
}

}  // namespace

// The watch is built on first use. Code that only reads or clears an answer tests winnableWatch_
// itself, so it never creates one just to find it empty.
WinnableWatch& StageManager::Watch() {
    if (!winnableWatch_) {
        winnableWatch_ = std::make_unique<WinnableWatch>(winnableLimits);
    }
    return *winnableWatch_;
}

// The HUD hears of an answer only when it differs from the last one shown, so callers may repeat
// the same answer freely.
void StageManager::ShowWinnable(solver::Winnable answer) {
    if (answer == shownWinnable_) {
        return;
    }
    shownWinnable_ = answer;
    if (IHudView* h = hud) {
        h->SetWinnable(answer);
    }
}

int StageManager::CardsHome() const {
    int home = 0;
    for (int f = Board::FirstFoundationIndex; f <= Board::LastFoundationIndex; ++f) {
        home += gameLogic->board.CountInZone(f);
    }
    return home;
}

solver::Position StageManager::CurrentPosition() const {
    return solver::PositionFromBoard(gameLogic->board, GameSettings::Instance().isOneCardSet, RedealsLeft());
}

// A position is worth reading only when this holds: no rebuild or replay under way, no card
// gliding and no command list running. In between, the board may be halfway through a change.
bool StageManager::TableAtRest() const {
    if (!gameLogic || rebuilding_ || replaying || !IsLogicLive() || !TableInPlay()) {
        return false;
    }
    if (table != nullptr && table->AnyCardGliding()) {
        return false;
    }
    return commandUpdater == nullptr || !commandUpdater->running;
}

void StageManager::WatchWinnable() {
    if (!GameSettings::Instance().isWinnableIndicatorSet) {
        // The complement can never equal the current version, so switching the indicator back on
        // searches the position even if no card has moved since.
        searchedVersion_ = ~boardVersion_;
        if (winnableWatch_ && winnableWatch_->Position()) {
            winnableWatch_->Clear();
        }
        ShowWinnable(solver::Winnable::Unknown);
        return;
    }
    if (gameLogic && CardsHome() == 52) {
        // A won table has nothing left to find, and an answer about an earlier position must not stay.
        if (winnableWatch_ && winnableWatch_->Position()) {
            winnableWatch_->Clear();
        }
        ShowWinnable(solver::Winnable::Unknown);
        return;
    }
    // While the solver's own line plays, or after a win, the answer last shown stays and no search
    // starts.
    if (playingLine_ || (scoreKeeper && scoreKeeper->isWon)) {
        return;
    }
    if (undoingToWinnable_) {
        // The positions passed on the way back are not worth a search.
        ShowWinnable(solver::Winnable::Unknown);
        return;
    }
    if (searchedVersion_ != boardVersion_) {
        if (TableAtRest()) {
            // The version is marked as handled only at rest. A change seen while cards still glide
            // stays pending and is taken up by a later call.
            searchedVersion_ = boardVersion_;
            solver::Position now = CurrentPosition();
            WinnableWatch& watch = Watch();
            if (lostMark_ && history.Holds(*lostMark_)) {
                // Every line from here was a line from the lost table, and a search might not say so.
                if (watch.Position() != now || watch.Answer() != solver::Winnable::No) {
                    watch.Know(now, solver::Winnable::No);
                }
            } else if (!watch.Position() || *watch.Position() != now) {
                // The lost mark is no longer in the history, so the no it stood for does not cover
                // this position. The place in the history is noted together with the request,
                // because the answer may arrive after further moves.
                lostMark_.reset();
                searchedMark_ = history.Here();
                watch.Request(now, winnableLimits);
            }
        } else if (winnableWatch_ && winnableWatch_->Position()) {
            // The table is changing: the answer about the last position says nothing about the next.
            ShowWinnable(solver::Winnable::Unknown);
            return;
        }
    }
    if (!winnableWatch_) {
        return;
    }
    // The answer may come in while the next move already plays: it belongs to the position it was asked of.
    if (winnableWatch_->Poll()) {
        if (winnableWatch_->Answer() == solver::Winnable::Yes) {
            lastWinnable_ = winnableWatch_->Position();
        } else if (winnableWatch_->Answer() == solver::Winnable::No) {
            // The mark is the one taken at the request, not the present place in the history,
            // which may already be some moves further on.
            lostMark_ = searchedMark_;
        }
    }
    ShowWinnable(winnableWatch_->Answer());
}

solver::Winnable StageManager::WinnableAnswer() const {
    if (!winnableWatch_ || !GameSettings::Instance().isWinnableIndicatorSet) {
        return solver::Winnable::Unknown;
    }
    return winnableWatch_->Answer();
}

bool StageManager::WinnableSearching() const {
    return winnableWatch_ && winnableWatch_->Busy();
}

// Blocks until the search ends, then runs the usual step so that the result is recorded and shown
// at once.
void StageManager::WaitForWinnable() {
    if (winnableWatch_) {
        winnableWatch_->Wait();
        WatchWinnable();
    }
}

void StageManager::ForgetWinnable() {
    lastWinnable_.reset();
    lostMark_.reset();
    playingLine_ = false;
    undoingToWinnable_ = false;
    if (winnableWatch_) {
        winnableWatch_->Clear();
    }
    ShowWinnable(solver::Winnable::Unknown);
}

// Going back needs three things: the present position is known to be lost, an earlier one was
// found winnable, and there is a move to undo.
bool StageManager::CanUndoToWinnable() const {
    return WinnableAnswer() == solver::Winnable::No && lastWinnable_.has_value() && history.CanUndo();
}

void StageManager::ContinueFromHere() {
    // The stored line starts from the position that was searched, so a yes is not enough: the
    // table must be at rest and still be that position.
    const bool current = winnableWatch_ && winnableWatch_->Position() && TableAtRest() &&
                         *winnableWatch_->Position() == CurrentPosition();
    if (WinnableAnswer() != solver::Winnable::Yes || !current) {
        platform::Log::Info("Continue from here: the table is not known to be winnable; nothing is played");
        return;
    }
    std::vector<MoveRecord> records;
    try {
        records = DealParser::ParseSolution(solver::SolutionLine(winnableWatch_->Line()));
    } catch (const std::invalid_argument& e) {
        platform::Log::Error(std::string("Continue from here: the solver's line does not parse (") + e.what() +
                             ")");
        return;
    }
    EnsureFactory();
    std::vector<GameCommandPtr> commands;
    // Parsing and building the commands both come before any change to the layout, clock or
    // saving, so a line that fails leaves the game as it was.
    try {
        commands = commandFactory->CreateSolutionCommands(records, GameSettings::Instance().isOneCardSet);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("Continue from here: the line does not fit the table (") + e.what() +
                             ")");
        return;
    }
    PlaySound("Up");
    stageView->ClearHighlights();
    StopAutoMove();
    playingLine_ = true;
    if (IHudView* h = hud) {
        h->HideTriggers();
        h->SetSolutionLayout(true);
        h->setTrigger(false, {});
    }
    SetSpeed(MovementKind::Solution1x);
    scoreKeeper->allowAutoComplete = false;
    scoreKeeper->checkWin = false;
    scoreKeeper->clockHeld = true;
    if (continueGame != nullptr) {
        // Saving stays held until LeaveSolutionLayout releases it, which both choices of the
        // closing dialog call.
        continueGame->HoldSaving(true);
    }
    if (commandUpdater != nullptr) {
        commandUpdater->ExecuteList(commands, {}, [this] {
            playingLine_ = false;
            DoneDialog();
        });
        commandUpdater->SetPace(CommandListUpdater::FramesPerCommand, true);
    }
}

void StageManager::UndoToWinnable() {
    if (!CanUndoToWinnable()) {
        platform::Log::Info("Undo to the last winnable position: there is none to go back to");
        return;
    }
    StartRoutine(UndoToWinnableRoutine());
}

platform::Routine StageManager::UndoToWinnableRoutine() {
    // Undo after undo until the table is that position again (or nothing is left to undo).
    undoingToWinnable_ = true;
    // The target is found by comparing positions, not by counting moves. It is tested again on
    // every pass because ForgetWinnable may drop it while the routine waits.
    while (history.CanUndo() && lastWinnable_ && CurrentPosition() != *lastWinnable_) {
        UndoMove();
        // One undo at a time: each glides its cards back before the next starts.
        while (table != nullptr && table->AnyCardGliding()) {
            co_await platform::EndOfFrame();
        }
        // At least one frame passes between undos, even when no card glides.
        co_await platform::EndOfFrame();
    }
    undoingToWinnable_ = false;
}

std::string StageManager::DealCaption() const {
    const char* draw = GameSettings::Instance().isOneCardSet ? "Draw 1" : "Draw 3";
    int number = CurrentDealNumber();
    if (number <= 0) {
        return draw;
    }
    return "Deal " + std::to_string(number) + " \u00b7 " + draw;
}

std::string StageManager::PlayDealNumber(const std::string& text) {
    const GameSettings& s = GameSettings::Instance();
    const std::string& file = s.isOneCardSet ? s.textAssetOneCard : s.textAssetThreeCards;
    std::array<std::string, 2> deal;
    int count = 0;
    try {
        DealLibrary library(platform::Resources::LoadText(file), s.isOneCardSet);
        count = library.Count();
        std::size_t used = 0;
        // The whole text must be the number: "12a" uses two of its three characters and is
        // refused. An empty text counts as 0 and fails the range check.
        long number = text.empty() ? 0 : std::stol(text, &used);
        if (used != text.size() || number < 1 || number > count) {
            throw std::out_of_range(text);
        }
        // Players count deals from 1, the library from 0, so deal 1 is index 0.
        deal = library.GetDeal(int(number - 1));
        std::string problem = DealLibrary::DealProblem(deal[0], deal[1]);
        if (!problem.empty()) {
            platform::Log::Error("Deal " + text + " cannot be played: " + problem);
            return "Deal " + text + " cannot be played.";
        }
    } catch (const std::exception&) {
        platform::Log::Info("Play a deal by number: \"" + text + "\" is not a deal number of " + file);
        return "Enter a deal number from 1 to " + std::to_string(count) + ".";
    }
    // The saved game is cleared only here, after every check, so a refused number costs the player
    // nothing.
    if (continueGame != nullptr) {
        continueGame->ClearAllDataCard(true);
    }
    GameSettings& settings = GameSettings::Instance();
    settings.randomDeal = false;
    settings.isCalendarGame = false;
    // The deal travels through the settings, so they must be filled in before StartNextGame.
    settings.calendarData = deal;
    StartNextGame();
    return "";
}
