#include "control/StageManager.h"

#include <optional>

#include "control/CommandListUpdater.h"
#include "control/IGameWindows.h"
#include "control/IHudView.h"
#include "control/ScoreKeeper.h"
#include "persistence/GameSettings.h"
#include "platform/Log.h"

// Playing the deal's stored solution back, and the end of it.

namespace {

// Frames from one solution command to the next at each playback speed; a quicker speed also glides the
// cards quicker, and every command still waits for the last one's cards to land.
int PlaybackFrames(MovementKind speed) {
    switch (speed) {
        case MovementKind::Solution2x:
            return 5;
        case MovementKind::Solution3x:
            return 3;
        default:
            return CommandListUpdater::FramesPerCommand;
    }
}

}  // namespace

void StageManager::StartSolution() {
    if (gameLogic && gameLogic->solution.empty()) {
        // A deal rebuilt from a saved game's piles comes without its solution: the deal file may know it.
        gameLogic->solution = FindStoredSolution();
    }
    if (!gameLogic || gameLogic->solution.empty()) {
        GameSettings::Instance().isSolutionMode = false;
        platform::Log::Info("Solution: no solution is stored for the deal on the table");
        if (windows != nullptr) {
            WindowChoice ok{"Ok", 2, [this] {
                                if (windows != nullptr) {
                                    windows->ClosePopUp();
                                }
                            }};
            windows->ShowDialog("SOLUTION", "No solution is stored for this deal.", {ok});
        }
        return;
    }
    PlaySound("Up");
    stageView->ClearHighlights();
    StartRoutine(PlaybackRoutine());
}

platform::Routine StageManager::PlaybackRoutine() {
    // The table takes no tap from the request on. The restart's deal drops every tap catcher when its
    // cards are down, so the catcher goes up again right then.
    auto swallowTaps = [this] {
        if (IHudView* h = hud) {
            h->setTrigger(false, {});
        }
    };
    GeneralRestartGame(swallowTaps);
    swallowTaps();
    if (IHudView* h = hud) {
        h->SetSolutionLayout(true);
    }
    co_await platform::WaitSeconds(1.6f);
    SetSpeed(MovementKind::Solution1x);
    EnsureFactory();
    std::vector<GameCommandPtr> commands =
        commandFactory->CreateSolutionCommands(gameLogic->solution, GameSettings::Instance().isOneCardSet);
    if (IHudView* h = hud) {
        h->setTrigger(false, {});
    }
    if (commandUpdater != nullptr) {
        commandUpdater->ExecuteList(commands, {}, [this] { DoneDialog(); });
        commandUpdater->SetPace(PlaybackFrames(MovementKind::Solution1x), true);
    }
    scoreKeeper->allowAutoComplete = false;
    scoreKeeper->checkWin = false;
}

void StageManager::LeaveSolutionLayout() {
    playingLine_ = false;
    if (continueGame != nullptr) {
        continueGame->HoldSaving(false);
    }
    if (commandUpdater != nullptr) {
        commandUpdater->Reset();
    }
    if (IHudView* h = hud) {
        h->HideTriggers();
        h->SetSolutionLayout(false);
    }
}

void StageManager::DoneDialog() {
    if (windows == nullptr) {
        // No dialog to choose from: playback ends where it is.
        LeaveSolutionLayout();
        return;
    }
    WindowChoice newGame{"New Game", 2, [this] {
                             if (continueGame != nullptr) {
                                 continueGame->ClearAllDataCard(true);
                             }
                             if (windows != nullptr) {
                                 windows->ClosePopUp();
                             }
                             scoreKeeper->StoreGameEnd();
                             LeaveSolutionLayout();
                             StartNextGame();
                         }};
    WindowChoice restart{"Restart", 0, [this] {
                             // The deal stays: the restarted game is this deal.
                             if (continueGame != nullptr) {
                                 continueGame->ClearAllDataCard(false);
                             }
                             if (windows != nullptr) {
                                 windows->ClosePopUp();
                             }
                             LeaveSolutionLayout();
                             GeneralRestartGame();
                         }};
    windows->ShowDialog("DONE", "Would you like to start a new game?", {newGame, restart});
}

void StageManager::ExitSolution() {
    if (commandUpdater != nullptr) {
        commandUpdater->Pause();
    }
    DoneDialog();
}

void StageManager::ContinueSolution(MovementKind speed) {
    if (commandUpdater != nullptr) {
        commandUpdater->Continue();
        commandUpdater->SetPace(PlaybackFrames(speed), true);
    }
    SetSpeed(speed);
}

void StageManager::PauseSolution() {
    if (commandUpdater != nullptr) {
        commandUpdater->Pause();
    }
}

void StageManager::StopSolution() {
    scoreKeeper->isWon = false;
    scoreKeeper->StoreGameEnd();
    if (IHudView* h = hud) {
        h->SetSolutionLayout(false);
    }
    GameResultStep();
}

void StageManager::OnComplete80() {
    EnsureFactory();
    const bool drawOne = GameSettings::Instance().isOneCardSet;
    const std::size_t total = commandFactory->CreateSolutionCommands(gameLogic->solution, drawOne).size();
    if (total <= 5) {
        return;
    }
    // Each command is built from the table as it lies just before it, so that its undo goes back where
    // the card came from, and saved as the step a player would have made, so that a restore replays the
    // steps to these piles with their undo history. A move that uncovers a card saves it as turned by that
    // move, as a player's move turns it; the solution's own turn then saves nothing.
    std::size_t done = 0;
    for (const MoveRecord& record : gameLogic->solution) {
        std::optional<SavedStep> step;
        switch (record.Kind) {
            case MoveKind::Move: {
                const CardItemBase* item = tableCards != nullptr ? tableCards->FindCardItem(record.FromId) : nullptr;
                const int parentId =
                    item != nullptr && item->parentCard != nullptr ? item->parentCard->Id : Board::NoneId;
                // The logic's face: the table turns an uncovered card a moment later.
                const CardLocation below = gameLogic->board.Lookup(parentId);
                const bool parentOpen = !below.IsCard || below.Card == nullptr || below.Card->IsOpened;
                step = SavedStep::Move(record.FromId, record.ToId, parentId, parentOpen);
                break;
            }
            case MoveKind::ShiftDeckOnece:
                step = SavedStep::Draw(1);
                break;
            case MoveKind::ShiftDeckTwice:
            case MoveKind::ShiftDeckThird:
                step = SavedStep::Draw(drawOne ? 1 : (record.Kind == MoveKind::ShiftDeckTwice ? 2 : 3));
                break;
            case MoveKind::ReverseDeck:
                step = SavedStep::Recycle();
                break;
            default:
                break;
        }
        // In draw one a solution's draw of two or three is as many draws of one.
        for (const GameCommandPtr& command : commandFactory->CreateSolutionCommands({record}, drawOne)) {
            if (done + 5 >= total) {
                return;
            }
            if (step && continueGame != nullptr) {
                continueGame->AddDataStep(*step);
            }
            history.Execute(command, true);
            ++done;
        }
    }
}
