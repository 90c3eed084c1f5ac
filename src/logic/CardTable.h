#pragma once

// The state of one item on the table that the move rules read: a card, or the root of a pile.
// The table view's card items derive from it, and so do TableMirror's.
class CardItemBase {
public:
    int Id = -1;
    int Rank = -1;  // 1..13, -1 on roots
    int Suit = -1;  // 0..3, -1 on roots
    bool isOppened = false;
    bool isRoot = false;
    bool isDeck = false;                 // stock and waste roots
    bool isFoundation = false;           // foundation roots
    bool isTableu = false;               // tableau roots
    int debugZoneIndex = -1;             // a root's index within its zone kind
    CardItemBase* parentCard = nullptr;  // the item this one lies on; none for roots and cards off the table
    CardItemBase* _childCard = nullptr;  // the item lying on this one
    CardItemBase* rootCard = nullptr;    // the root of the stack the card was last attached in

    virtual ~CardItemBase() = default;

    CardItemBase* childCard() const { return _childCard; }
    bool hasChildCard() const { return _childCard != nullptr; }
    void childCardNull() { _childCard = nullptr; }
    bool King() const { return Rank == 13; }
    bool Ace() const { return Rank == 1; }
    bool isRedSuit() const { return Suit == 0 || Suit == 1; }
    bool isBlackSuit() const { return Suit == 2 || Suit == 3; }

    // The root of the pile this item lies in, or itself; by parent links unless the view knows better.
    virtual CardItemBase* getRootCard();
    // The top of the pile that starts at this item: the last item along the child links, or itself.
    virtual CardItemBase* getChildestCard();
    // Following parent links to the item that has none; none when this item has no parent.
    CardItemBase* FirstCard() const;
    // The pile's root id is one of the foundation ids -104 .. -101.
    virtual bool CardInFoundationStack() const;
    // Raises "Can't parse card item rank!" or "... suit!" for a card whose rank or suit is out of range.
    void CheckRankAndSuit() const;
};

// The table queries the move rules ask: find an item by id and reach the pile roots.
class ICardTable {
public:
    virtual ~ICardTable() = default;
    // The item with that id, or none.
    virtual CardItemBase* FindCardItem(int id) const = 0;
    // Foundation root 0..3, in the board's foundation id order.
    virtual CardItemBase* GetFoundationStack(int index) const = 0;
    // Tableau root 0..6, left to right.
    virtual CardItemBase* GetTableuStack(int index) const = 0;
    virtual CardItemBase* GetStockStack() const = 0;
    // The waste root.
    virtual CardItemBase* GetDeckStack() const = 0;
};
