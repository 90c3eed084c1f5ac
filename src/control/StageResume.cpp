#include "control/StageManager.h"

#include <algorithm>
#include <stdexcept>

#include "control/IHudView.h"
#include "control/ScoreKeeper.h"
#include "control/StageViewSwitch.h"
#include "logic/BoardRebuild.h"
#include "logic/TableMirror.h"
#include "persistence/GameSettings.h"
#include "platform/Log.h"

// Replaying the steps of a saved game onto a mirror of the table, then handing play back to the table.

void StageManager::BeginReplay() {
    if (!gameLogic) {
        throw std::logic_error("No game to restore into");
    }
    replayMirror = std::make_unique<TableMirror>();
    replayMirror->LayOut(gameLogic->board);
    gameLogic->SetTable(replayMirror.get());
    viewSwitch->target = replayMirror.get();
    replaying = true;
    history.Clear();
    EnsureFactory();
}

void StageManager::CreateCommand(const SavedStep& step) {
    EnsureFactory();
    GameCommandPtr command;
    if (step.IsRecycle()) {
        command = commandFactory->CreateReverseDeck();
    } else if (step.IsDraw()) {
        command = step.drawn == 1 ? commandFactory->CreateShift() : commandFactory->CreateShift(step.drawn);
    } else {
        // Logic and view together, so that an undo after the restore takes back both.
        commandFactory->SetStandardScoring(GameSettings::Instance().isStandardSet);
        command = commandFactory->CreatePlayerMove(step.cardId, step.targetId, step.parentId, step.parentOpen,
                                                   false);
    }
    history.Execute(command, true);
}

void StageManager::EndReplay() {
    replaying = false;
    ++boardVersion_;
    viewSwitch->target = tableView;
    if (gameLogic) {
        gameLogic->SetTable(tableCards);
    }
}

void StageManager::AbortResume() {
    EndReplay();
    replayMirror.reset();
    history.Clear();
    if (!gameLogic) {
        return;
    }
    scoreKeeper->ResetForNewGame();
    if (IHudView* h = hud) {
        h->ResetStatusBars();
    }
    gameLogic->RestoreInitial();
    GameSettings::Instance().countDeckTurn = 0;
    stageView->Restart(gameLogic->GetInitialIds(), [] {});
    RefreshDeckImage();
}

void StageManager::AddStatusGame(int score, int time, int moves) {
    // The game in progress goes on: it was counted as played when it was first played.
    scoreKeeper->countedAsPlayed = true;
    scoreKeeper->SetMoves(moves);
    scoreKeeper->SetElapsed(time);
    scoreKeeper->RestoreCurrentGame();
    // The saved score is the whole score of that game, carry-over and replayed points included.
    scoreKeeper->score = 0;
    scoreKeeper->AddScore(score);
}

void StageManager::SyncLogicWithTable() {
    ++boardVersion_;
    std::unique_ptr<TableMirror> mirror = std::move(replayMirror);
    if (!gameLogic || tableCardList == nullptr) {
        return;
    }
    std::vector<CardInfo> view = tableCardList->GetCardInfos();
    std::vector<CardInfo> logic = gameLogic->GetCardInfos();
    auto byId = [](const CardInfo& a, const CardInfo& b) { return a.Id < b.Id; };
    std::sort(view.begin(), view.end(), byId);
    std::sort(logic.begin(), logic.end(), byId);
    if (view == logic) {
        return;
    }
    platform::Log::Error(
        "Saved game: the saved piles do not match the saved steps; the board follows the table and the "
        "undo history is dropped");
    if (tableCards != nullptr) {
        RebuildBoardFromTable(gameLogic->board, *tableCards);
    }
    history.Clear();
    if (continueGame != nullptr) {
        continueGame->dataUserClickCard.dataCardResumes.clear();
    }
}
