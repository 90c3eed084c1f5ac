/*
 * Passes table operations on to the attached game while loaded is true, and keeps score and pass
 * count beside it. A game must be attached before any call that reaches Logic(), which throws
 * std::logic_error otherwise. Score needs no game.
 */
#include "logic/LogicGameListener.h"

#include <stdexcept>

GameLogic& LogicGameListener::Logic() const {
    if (gameLogic == nullptr) {
        throw std::logic_error("No game attached to the listener");
    }
    return *gameLogic;
}

void LogicGameListener::Move(int fromCardId, int toId) {
    if (loaded) {
        Logic().MoveStack(fromCardId, toId);
    }
}

void LogicGameListener::TurnCard(int cardId) {
    if (loaded) {
        Logic().ToggleOpened(cardId);
    }
}

void LogicGameListener::ShiftDeck() {
    if (loaded) {
        Logic().TurnOne();
        OnShiftDeck(false);
    }
}

void LogicGameListener::UndoShiftDeck() {
    if (loaded) {
        Logic().UndoTurnOne();
        OnShiftDeck(true);
    }
}

void LogicGameListener::ReverseDeck(bool undo) {
    if (!loaded) {
        return;
    }
    passes += undo ? -1 : 1;
    OnReverseDeck(undo);
    // The undo flag doubles as the face: a redeal turns the deck zone face down, its undo face up
    // again.
    Logic().SetDeckOpened(undo);
}

void LogicGameListener::Score(int points) {
    score += points;
    OnScore(points);
}

void LogicGameListener::SetThronCardMove(int cardId, bool flag) {
    Logic().SetThronScored(cardId, flag);
}

void LogicGameListener::SetCommunityCardMove(int cardId, bool flag) {
    Logic().SetCommunityScored(cardId, flag);
}
