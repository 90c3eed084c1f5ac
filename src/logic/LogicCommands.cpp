/*
 * Each command forwards to the listener it was built with, and its undo makes the call that
 * reverses the first one. A card turn is its own inverse, a score of 10 is undone by adding -10,
 * and a move goes back to the origin id given at construction. Callers must undo in reverse order
 * of execution, since the listener acts on the table as it stands.
 */
#include "logic/LogicCommands.h"

void MoveCommand::Execute() {
    listener.Move(cardId, targetId);
    executed = true;
}

void MoveCommand::Undo() {
    listener.Move(cardId, originId);
    executed = false;
}

void TurnCardCommand::Execute() {
    listener.TurnCard(cardId);
    executed = true;
}

void TurnCardCommand::Undo() {
    listener.TurnCard(cardId);
    executed = false;
}

void ShiftDeckCommand::Execute() {
    listener.ShiftDeck();
    executed = true;
}

void ShiftDeckCommand::Undo() {
    listener.UndoShiftDeck();
    executed = false;
}

void ReverseDeckCommand::Execute() {
    listener.ReverseDeck(false);
    executed = true;
}

void ReverseDeckCommand::Undo() {
    listener.ReverseDeck(true);
    executed = false;
}

void ScoreCommand::Execute() {
    listener.Score(points);
    executed = true;
}

void ScoreCommand::Undo() {
    listener.Score(-points);
    executed = false;
}

void ThronScoredCommand::Execute() {
    listener.SetThronCardMove(cardId, true);
    executed = true;
}

void ThronScoredCommand::Undo() {
    listener.SetThronCardMove(cardId, false);
    executed = false;
}

void CommunityScoredCommand::Execute() {
    listener.SetCommunityCardMove(cardId, true);
    executed = true;
}

void CommunityScoredCommand::Undo() {
    listener.SetCommunityCardMove(cardId, false);
    executed = false;
}
