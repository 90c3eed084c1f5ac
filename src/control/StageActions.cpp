/*
 * Turns the player's taps, drops and buttons into commands for the undo history. A move, a draw
 * and a recycle share one path: the score keeper hears of the action, the rules are asked, the
 * step is added to the saved game, the command is executed and the move is counted. A tap or drop
 * that the rules refuse runs a view command instead, with no saved step and no counted move. Hints
 * read their moves from the rules and act on the view alone, while auto-play hands over to a
 * routine of the table.
 */
#include "control/StageManager.h"

#include <algorithm>
#include <stdexcept>

#include "control/CommandListUpdater.h"
#include "control/IHudView.h"
#include "control/IStageTable.h"
#include "control/ScoreKeeper.h"
#include "control/StageViewSwitch.h"
#include "logic/CardTable.h"
#include "logic/ViewCommands.h"
#include "logic/ZoneIds.h"
#include "persistence/GameSettings.h"

// The player's actions on the table, hints and auto-play.

bool StageManager::ParentOpened(int parentId) const {
    if (tableCards == nullptr) {
        return false;
    }
    const CardItemBase* item = tableCards->FindCardItem(parentId);
    return item != nullptr && item->isOppened;
}

void StageManager::RaiseOverlay(int cardId) {
    if (tableCards == nullptr) {
        return;
    }
    CardItemBase* item = tableCards->FindCardItem(cardId);
    if (item == nullptr) {
        return;
    }
    CardItemBase* root = item->getRootCard();
    // The root is the pile the card lies in now, so callers run this before they execute the move.
    // Cards leaving the waste add nothing.
    if (root != nullptr && root->Id == zone_ids::Waste) {
        return;
    }
    // With the default step 0.01 and limit 0.5 the picture stops gaining after about 50 such
    // moves.
    spImageAlpha = std::min(spImageAlpha + overlayAlphaStep, overlayAlphaMax);
}

void StageManager::OnCardTapped(int cardId, int parentId, bool isAuto) {
    if (!gameLogic || !scoreKeeper) {
        return;
    }
    GameSettings& s = GameSettings::Instance();
    // Stands before the setting check, so a tap restarts the automatic hint and can start the
    // clock even when tap moves are switched off.
    scoreKeeper->OnPlayerAction();
    if (!s.isAutoTapMoveSet) {
        return;
    }
    if (gameLogic->HasTarget(cardId)) {
        SetSpeed(isAuto ? MovementKind::AutoComplete : MovementKind::Move);
        int target = gameLogic->GetRandomTarget(cardId);
        if (!isAuto) {
            RaiseOverlay(cardId);
        }
        // Read before the command runs, because the move can change the parent. The command and
        // the saved step must carry the same answer.
        bool parentOpen = ParentOpened(parentId);
        EnsureFactory();
        // The factory outlives a change of the scoring setting, so the flag is handed over again
        // before each player move.
        commandFactory->SetStandardScoring(s.isStandardSet);
        GameCommandPtr command = commandFactory->CreatePlayerMove(cardId, target, parentId, parentOpen, true);
        if (continueGame != nullptr) {
            // Saves the target that was picked, not just the tap: the pick is random, and a replay
            // has to make the same move.
            continueGame->AddDataStep(SavedStep::Move(cardId, target, parentId, parentOpen));
        }
        history.Execute(command, true);
        scoreKeeper->CountMove();
    } else {
        PlaySound("MissCard");
        history.Execute(std::make_shared<ViewShakeCommand>(*stageView, cardId), false);
    }
}

void StageManager::OnCardDropped(int cardId, int parentId, const std::vector<int>& nearIds, CardItem* item,
                                 bool /*flag*/) {
    if (!gameLogic || !scoreKeeper) {
        return;
    }
    // A card dragged from a marked parent skips the rules and the score keeper and goes straight
    // to the return below.
    bool marked = table != nullptr && table->DraggedFromMarkedParent(item);
    if (!marked) {
        GameSettings& s = GameSettings::Instance();
        scoreKeeper->OnPlayerAction();
        // The first id that accepts the card wins. With ids 12 and 30, where 12 refuses and 30
        // accepts, the move goes to 30 and later ids are not looked at.
        for (int nearId : nearIds) {
            // The card itself, its own parent and the "none" zone are not valid targets. Such an
            // id means the caller built the list wrongly, so it throws instead of being skipped.
            if (nearId == cardId || nearId == parentId || nearId == gameLogic->GetZoneIdTable().NoneId) {
                throw std::logic_error("Invalid near card!");
            }
            if (!gameLogic->CanDrop(cardId, nearId)) {
                continue;
            }
            RaiseOverlay(cardId);
            bool parentOpen = ParentOpened(parentId);
            if (continueGame != nullptr) {
                continueGame->AddDataStep(SavedStep::Move(cardId, nearId, parentId, parentOpen));
            }
            SetSpeed(MovementKind::Move);
            EnsureFactory();
            commandFactory->SetStandardScoring(s.isStandardSet);
            history.Execute(commandFactory->CreatePlayerMove(cardId, nearId, parentId, parentOpen, true),
                            true);
            scoreKeeper->CountMove();
            return;
        }
    }
    PlaySound("MissCard");
    // Source and target are both the old parent, so the card goes back to where it was dragged
    // from.
    history.Execute(std::make_shared<ViewMoveCommand>(*stageView, cardId, parentId, parentId, false), false);
}

void StageManager::OnStockTapped() {
    if (!gameLogic || !scoreKeeper) {
        return;
    }
    PlaySound("TouchCard");
    if (gameLogic->IsStockEmpty()) {
        return;
    }
    scoreKeeper->OnPlayerAction();
    SetSpeed(MovementKind::Deck);
    // Draw three takes what is left when the stock is short: 2 cards give a count of 2, and 1 card
    // takes the single-card command below.
    int count = GameSettings::Instance().isOneCardSet ? 1 : std::min(gameLogic->GetStockCount(), 3);
    EnsureFactory();
    GameCommandPtr command = count == 1 ? commandFactory->CreateShift() : commandFactory->CreateShift(count);
    if (continueGame != nullptr) {
        // The cards actually drawn, so that a restore draws the same.
        continueGame->AddDataStep(SavedStep::Draw(count));
    }
    history.Execute(command, true);
    scoreKeeper->CountMove();
}

void StageManager::OnEmptyStockTapped() {
    if (!gameLogic || !scoreKeeper) {
        return;
    }
    PlaySound("TouchCard");
    if (!gameLogic->IsStockEmpty()) {
        return;
    }
    scoreKeeper->OnPlayerAction();
    // Nothing in the waste: a recycle would turn nothing and still cost a pass.
    if (gameLogic->board.CountInZone(Board::DeckZoneIndex) == 0) {
        return;
    }
    // Standard scoring has no limit on recycles here; the other modes ask the score keeper. The
    // empty waste is tested earlier, so that case returns without the miss sound.
    if (!GameSettings::Instance().isStandardSet && !scoreKeeper->CanRecycle()) {
        PlaySound("MissCard");
        return;
    }
    EnsureFactory();
    GameCommandPtr command = commandFactory->CreateReverseDeck();
    if (continueGame != nullptr) {
        continueGame->AddDataStep(SavedStep::Recycle());
    }
    history.Execute(command, true);
    scoreKeeper->CountMove();
}

void StageManager::OnUserAction() {
    // After Start, stageView points at the switch, which exists even with no table behind it, so
    // the switch's target is checked too.
    if (stageView != nullptr && viewSwitch->target != nullptr) {
        stageView->ClearHighlights();
    }
    if (scoreKeeper) {
        scoreKeeper->OnPlayerAction();
    }
}

void StageManager::UndoMove() {
    PlaySound("Up");
    // A won table is a win on its way (it is declared a moment after the last card lands): nothing is
    // taken back from it.
    if (!history.CanUndo() || (gameLogic && gameLogic->IsWon())) {
        return;
    }
    SetSpeed(MovementKind::Undo);
    // The callback that Start gave the history passes the undo on to the saved game, so no saved
    // step is touched here.
    history.Undo();
    PlaySound("Shift");
    // An undo is counted as a move like any other action, and separately as an undo for the game
    // history.
    scoreKeeper->CountMove();
    scoreKeeper->CountUndo();
}

// ---- Hints and auto-play ----

std::vector<MoveRecord> StageManager::GetHintMoves() {
    if (!gameLogic) {
        return {};
    }
    std::vector<MoveRecord> moves = gameLogic->GetHintMoves();
    if (moves.empty() && gameLogic->HasPlayableStockCard(GameSettings::Instance().isOneCardSet) &&
        !gameLogic->IsStockEmpty()) {
        // A draw is offered only when the rules find no other move. It has no destination, hence
        // -1; both hint methods use only its FromId.
        moves.emplace_back(MoveKind::ShiftDeckOnece, gameLogic->GetLastClosedDeckCard(), -1);
    }
    return moves;
}

bool StageManager::HasHint() {
    return !GetHintMoves().empty();
}

void StageManager::ShowHint() {
    PlaySound("Creack");
    scoreKeeper->OnPlayerAction();
    // Counted before the moves are looked up, so a request that finds nothing counts as well.
    scoreKeeper->CountHint();
    if (commandUpdater != nullptr) {
        commandUpdater->Reset();
    }
    std::vector<GameCommandPtr> list;
    for (const MoveRecord& move : GetHintMoves()) {
        if (move.Kind == MoveKind::ShiftDeckOnece) {
            stageView->ShakeCardIfPresent(move.FromId);
            // A draw is shown by shaking the stock card alone, so the method leaves before any
            // list of hint moves is run.
            scoreKeeper->autoHintArmed = false;
            return;
        }
        list.push_back(std::make_shared<ViewHintMoveCommand>(*stageView, move.FromId, move.ToId));
    }
    SetSpeed(MovementKind::Hint);
    IHudView* h = hud;
    if (h != nullptr) {
        // Runs later than this method, so it reads commandUpdater and hud afresh instead of
        // keeping today's pointers. It cuts the running hint short; the callback of ExecuteList
        // below covers the hint that ends by itself.
        h->setTrigger(false, [this] {
            if (commandUpdater != nullptr) {
                commandUpdater->Reset();
            }
            if (IHudView* hudNow = hud) {
                hudNow->HideTriggers();
            }
        });
    }
    if (commandUpdater != nullptr) {
        commandUpdater->ExecuteList(list, {}, [this] {
            if (IHudView* hudNow = hud) {
                hudNow->HideTriggers();
            }
        });
    }
}

// Called by the score keeper's timer through the callback set in Start. It shakes the source card
// of one random hint move and, unlike ShowHint, does not count a hint as used.
bool StageManager::AutoHint() {
    std::vector<MoveRecord> moves = GetHintMoves();
    if (moves.empty()) {
        return false;
    }
    const MoveRecord& move = random.PickRandom(moves);
    stageView->ShakeCardIfPresent(move.FromId);
    return true;
}

void StageManager::OnAuto() {
    scoreKeeper->autoHintArmed = false;
    stageView->ClearHighlights();
    SetSpeed(MovementKind::AutoComplete);
    if (table != nullptr) {
        // Ends an earlier auto-play first, so that two routines do not move cards at the same
        // time.
        StopAutoMove();
        autoMoveHandle_ = StartRoutine(table->AutoMoveCard());
    }
    if (IHudView* h = hud) {
        h->VisibleButtonComplete(false);
        h->setTrigger(false, {});
    }
}

void StageManager::VisibleButtonComplete() {
    StartRoutine(VisibleButtonCompleteRoutine());
}

platform::Routine StageManager::VisibleButtonCompleteRoutine() {
    // Longer than the 0.5 seconds Tick waits before showing the button, so a showing that was
    // queued before this call has already run when the position is checked.
    co_await platform::WaitSeconds(0.7f);
    if (gameLogic && !gameLogic->CanAutoComplete()) {
        if (IHudView* h = hud) {
            h->VisibleButtonComplete(false);
        }
        // Lets Tick offer the button again once a later position can be finished. If the position
        // can still be finished, the button and the flag stay as they are.
        scoreKeeper->allowAutoComplete = true;
    }
}

void StageManager::ResetAllowAutoComplete(bool value) {
    if (scoreKeeper) {
        scoreKeeper->allowAutoComplete = value;
    }
}

void StageManager::StopAutoMove() {
    if (autoMoveHandle_) {
        StopRoutine(autoMoveHandle_);
        // Emptying the handle makes a second call do nothing.
        autoMoveHandle_ = {};
    }
}
