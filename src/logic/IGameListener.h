#pragma once

// What the logic commands report back: changes of the logical game, the score and the scoring flags.
class IGameListener {
public:
    virtual ~IGameListener() = default;
    virtual void Move(int fromCardId, int toId) = 0;
    virtual void TurnCard(int cardId) = 0;
    virtual void ShiftDeck() = 0;
    virtual void UndoShiftDeck() = 0;
    // undo false: the waste goes back to the stock (one pass more); true takes that back.
    virtual void ReverseDeck(bool undo) = 0;
    virtual void Score(int points) = 0;
    virtual void SetThronCardMove(int cardId, bool flag) = 0;
    virtual void SetCommunityCardMove(int cardId, bool flag) = 0;
};
