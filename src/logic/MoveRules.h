#pragma once

#include <vector>

#include "logic/Board.h"
#include "logic/CardTable.h"
#include "logic/MoveRecord.h"
#include "logic/RandomHelper.h"

// The rules of play: legality and targets read the table, stock turning works on the board.
class MoveRules {
public:
    Board& board;
    RandomHelper random;

    // The table may be attached later (SetTable); the table queries raise until it is.
    explicit MoveRules(Board& board, ICardTable* table = nullptr);

    void SetTable(ICardTable* table) { this->table = table; }
    ICardTable* GetTable() const { return table; }

    // Foundation id of a suit (Diamonds -102, Heart -101, Clubs -103, Spades -104), else -1.
    static int SuitToFoundation(int suit);
    // Suit a foundation id takes, -1 for any id outside -104 .. -101.
    static int FoundationToSuit(int foundationId);

    // May the card (with what lies on it) be dropped on the target item; false when either is not on the
    // table.
    bool CanDrop(int cardId, int targetId) const;
    // Where a tapped card can go, in the rules' order of preference.
    std::vector<int> GetTargets(int cardId) const;
    std::vector<int> GetShuffledTargets(int cardId);
    // One of the targets at random, -1 when there is none.
    int GetRandomTarget(int cardId);
    bool HasTarget(int cardId);
    // All four foundations are topped by kings.
    bool IsWon() const;
    // Every tableau card is face up and stock and waste are empty.
    bool CanAutoComplete() const;
    bool IsStockEmpty() const;
    int GetStockCount() const;
    // The card the item lies on, -1 when it lies on a pile root or is not on the table.
    int GetViewParentId(int cardId) const;

    // Turns the next stock card onto the waste; its id, or -1 when the deck zone is empty.
    int TurnOne();
    // Takes the top waste card back as the next stock card; nothing on an empty deck zone.
    void UndoTurnOne();
    // Sets every deck zone card face up or down, keeping their order (a redeal and its undo).
    void SetDeckOpened(bool opened);
    // The last face-down card of the deck zone, or the deck zone id -100 when there is none.
    int GetLastClosedDeckCard() const;
    bool MoveStack(int fromId, int toId) { return board.MoveStack(fromId, toId); }
    void ToggleOpened(int cardId) { board.ToggleOpened(cardId); }

    // Empty, or the one Move the fixed-priority scan finds first.
    std::vector<MoveRecord> GetHintMoves() const;
    // Would turning the stock bring up a card with a useful target.
    bool HasPlayableStockCard(bool drawOne);
    // The targets among GetTargets that help (uncover a card, free a column, build a foundation).
    std::vector<int> GetUsefulTargets(int cardId);

private:
    ICardTable* table = nullptr;

    ICardTable& Table() const;
    CardItemBase* Item(int id) const;
    static int CountAbove(const CardItemBase* root);
};
