/*
 * Turns game commands into calls on the stage view. The move, open, shift and turn commands undo
 * themselves with a second call built from values fixed at construction.
 */
#include "logic/ViewCommands.h"

#include <stdexcept>

void ViewMoveCommand::Execute() {
    if (executed) {
        throw std::logic_error("Cant execute command already executed");
    }
    // A skipped view move still counts as executed, so Undo stays allowed and sends the card to
    // undoTargetId without asking isLoaded.
    if (!isLoaded || isLoaded()) {
        view.MoveCard(cardId, targetId, animate, false);
    }
    executed = true;
}

void ViewMoveCommand::Undo() {
    if (!executed) {
        throw std::logic_error("Cant undo command not executed yet");
    }
    view.MoveCard(cardId, undoTargetId, animate, false);
    executed = false;
}

void ViewOpenCardCommand::Execute() {
    view.TurnCard(cardId, true);
    executed = true;
}

void ViewOpenCardCommand::Undo() {
    view.TurnCard(cardId, restoreOpened);
    executed = false;
}

void ViewShiftDeckCommand::Execute() {
    view.ShiftDeck(forward);
    executed = true;
}

void ViewShiftDeckCommand::Undo() {
    // A shift made with forward true is undone by ShiftDeck(false); the returned int is dropped
    // both ways.
    view.ShiftDeck(!forward);
    executed = false;
}

void ViewTurnDeckCommand::Execute() {
    view.TurnDeck(forward);
    executed = true;
}

void ViewTurnDeckCommand::Undo() {
    view.TurnDeck(!forward);
    executed = false;
}

void ViewHintMoveCommand::Execute() {
    view.MoveCard(cardId, targetId, true, true);
}

void ViewShakeCommand::Execute() {
    view.ShakeCard(cardId);
}

void ViewShakeCommand::Undo() {
    throw std::logic_error("Shake can't be unexecuted!");
}
