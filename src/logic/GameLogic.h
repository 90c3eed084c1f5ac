#pragma once

#include <vector>

#include "logic/Board.h"
#include "logic/CardTable.h"
#include "logic/ICardListSource.h"
#include "logic/MoveRecord.h"
#include "logic/MoveRules.h"

// One deal: the board, the rules over it and the deal's solution; the rules read the table once attached.
class GameLogic : public ICardListSource {
public:
    Board board;
    MoveRules rules;
    std::vector<MoveRecord> solution;

    // Deals the deck (52 cards in deal order) and keeps the solution unchanged.
    GameLogic(std::vector<Card> deck, std::vector<MoveRecord> solution, ICardTable* table = nullptr);

    // The rules hold the board by reference, so a game stays where it was built.
    GameLogic(const GameLogic&) = delete;
    GameLogic& operator=(const GameLogic&) = delete;

    // The table the rules read (the view, or a TableMirror); none until set.
    void SetTable(ICardTable* table) { rules.SetTable(table); }
    ICardTable* GetTable() const { return rules.GetTable(); }

    ZoneIdTable GetZoneIdTable() const { return board.GetZoneIdTable(); }
    std::vector<Card> GetInitialCards() const { return board.GetInitialCards(); }
    std::vector<int> GetInitialIds() const { return board.GetInitialIds(); }
    void RestoreInitial() { board.RestoreInitial(); }

    void MoveStack(int fromId, int toId) { rules.MoveStack(fromId, toId); }
    void ToggleOpened(int cardId) { rules.ToggleOpened(cardId); }
    int TurnOne() { return rules.TurnOne(); }
    void UndoTurnOne() { rules.UndoTurnOne(); }
    void SetDeckOpened(bool opened) { rules.SetDeckOpened(opened); }

    bool CanDrop(int cardId, int targetId) const { return rules.CanDrop(cardId, targetId); }
    bool HasTarget(int cardId) { return rules.HasTarget(cardId); }
    int GetRandomTarget(int cardId) { return rules.GetRandomTarget(cardId); }
    bool IsWon() const { return rules.IsWon(); }
    bool CanAutoComplete() const { return rules.CanAutoComplete(); }
    bool IsStockEmpty() const { return rules.IsStockEmpty(); }
    int GetStockCount() const { return rules.GetStockCount(); }
    int GetViewParentId(int cardId) const { return rules.GetViewParentId(cardId); }

    // The card below it on the board, or its zone id at the bottom; -1 when not a card.
    int GetParentId(int cardId);
    // The id is a foundation zone or a card lying in a foundation.
    bool IsInFoundation(int id);
    // The id is a tableau zone or a card lying in the tableau.
    bool IsInTableau(int id);
    // Scoring flags; reads give false and writes do nothing for an id that is not a card.
    bool IsThronScored(int cardId);
    void SetThronScored(int cardId, bool value);
    bool IsCommunityScored(int cardId);
    void SetCommunityScored(int cardId, bool value);

    std::vector<MoveRecord> GetHintMoves() const { return rules.GetHintMoves(); }
    bool HasPlayableStockCard(bool drawOne) { return rules.HasPlayableStockCard(drawOne); }
    int GetLastClosedDeckCard() const { return rules.GetLastClosedDeckCard(); }

    // Every card, zone 0..11 and bottom up; deck zone cards numbered within their face-up or face-down run.
    std::vector<CardInfo> GetCardInfos() override;

    // Zone kind of zone index 0..11; raises "Out of raange zone" otherwise.
    static ZoneKind ZoneKindOf(int zoneIndex);
    // Index within its kind (deck zone: 0 stock, 1 waste by face); raises "Out of range zone index" outside
    // 0..11.
    static int ZoneIndexInKind(int zoneIndex, bool opened);
};
