#pragma once

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "logic/Board.h"
#include "logic/CardTable.h"
#include "logic/ICardListSource.h"
#include "logic/IStageView.h"
#include "logic/ZoneIds.h"

// A model of the table view without pictures: pile roots, cards linked parent to child, driven through
// IStageView exactly as the view is, read by the rules as the view is, and listing its cards as the view
// does.
class TableMirror : public ICardTable, public IStageView, public ICardListSource {
public:

    // false while a saved game is being restored: ShiftDeck and TurnDeck then do nothing.
    bool loaded = true;
    // Every shaken card id, in order.
    std::vector<int> shakes;
    // Moves shown as hints (card, target) since the last ClearHighlights.
    std::vector<std::pair<int, int>> highlights;

    TableMirror();
    TableMirror(const TableMirror&) = delete;
    TableMirror& operator=(const TableMirror&) = delete;

    CardItemBase* FindCardItem(int id) const override;
    CardItemBase* GetFoundationStack(int index) const override;
    CardItemBase* GetTableuStack(int index) const override;
    CardItemBase* GetStockStack() const override { return const_cast<CardItemBase*>(&stock); }
    CardItemBase* GetDeckStack() const override { return const_cast<CardItemBase*>(&waste); }

    void TurnCard(int cardId, bool faceUp) override;
    void ClearHighlights() override { highlights.clear(); }
    void ShakeCard(int cardId) override;
    void MoveCard(int cardId, int targetId, bool animate, bool asHint) override;
    void ShakeCardIfPresent(int cardId) override;
    void InitBoard(int noneId, int stockId, std::span<const int, 4> foundationIds,
                   std::span<const int, 7> tableauIds, const std::vector<Card>& cards,
                   const TableauPattern& pattern) override;
    void TurnDeck(bool backToStock) override;
    int ShiftDeck(bool forward) override;
    void Restart(const std::vector<int>& cardIds, std::function<void()> onDone) override;

    // Lays the table out as the board stands, without a deal: the deck zone's face-down cards form the stock
    // (index 0 on top), its face-up cards the waste.
    void LayOut(const Board& board);

    // Non-root cards in registry order; stock cards numbered from the top of the stock.
    std::vector<CardInfo> GetCardInfos() override;

    bool hasCardById(int id) const { return cardsById.contains(id); }
    // Raises "Can't find card with id N" for an id that is not registered.
    CardItemBase& getCardById(int id) const;
    // Ids of the cards lying on the root, bottom to top.
    static std::vector<int> PileIds(const CardItemBase& root);

private:
    // A card item with scratch room for listing the cards.
    struct MirrorCard : CardItemBase {
        const CardItemBase* placeRoot = nullptr;
        int placeIndex = -1;
    };

    CardItemBase stock;
    CardItemBase waste;
    std::array<CardItemBase, 4> foundations;
    std::array<CardItemBase, 7> tableau;
    std::vector<std::unique_ptr<MirrorCard>> cards;
    std::unordered_map<int, CardItemBase*> cardsById;
    std::vector<CardItemBase*> registry;
    TableauPattern dealPattern;

    void Register(CardItemBase& item);
    void RemoveCards();
    // Lays the card (with what lies on it) on the target item, which must be the top of its pile.
    void attachCard(CardItemBase& card, CardItemBase& target);
    void Detach(CardItemBase& card);
    void MovePile(CardItemBase& from, CardItemBase& to, bool faceUp);
    void Deal();
};
