#pragma once

#include "logic/GameLogic.h"
#include "logic/IGameListener.h"

// Applies the logic commands to a GameLogic and keeps the score and the stock pass count.
// The stage manager derives from it to add sounds and saves; while loaded is false (a saved game
// being restored) the table operations do nothing, as the score and flag operations always act.
class LogicGameListener : public IGameListener {
public:
    bool loaded = true;
    int score = 0;
    int passes = 0;  // redeals of the waste into the stock, less those undone

    explicit LogicGameListener(GameLogic* gameLogic = nullptr) : gameLogic(gameLogic) {}

    // The game is replaced for every deal.
    void SetGameLogic(GameLogic* logic) { gameLogic = logic; }
    GameLogic* GetGameLogic() const { return gameLogic; }

    void Move(int fromCardId, int toId) override;
    void TurnCard(int cardId) override;
    void ShiftDeck() override;
    void UndoShiftDeck() override;
    void ReverseDeck(bool undo) override;
    void Score(int points) override;
    void SetThronCardMove(int cardId, bool flag) override;
    void SetCommunityCardMove(int cardId, bool flag) override;

protected:
    // Hooks run after the logical change of the table operation (only while loaded).
    virtual void OnShiftDeck(bool /*undo*/) {}
    // Runs after the pass count changed and before the deck zone's faces are set.
    virtual void OnReverseDeck(bool /*undo*/) {}
    virtual void OnScore(int /*points*/) {}

private:
    GameLogic* gameLogic;

    GameLogic& Logic() const;
};
