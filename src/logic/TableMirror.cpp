/*
 * Keeps the table as linked piles without any drawing: each pile is a root item, and each card
 * points to the card below and the card on it. InitBoard lays a deck into the stock and deals it,
 * LayOut copies a board in mid-game, and from then on every change of the piles goes through
 * attachCard, which keeps links and roots consistent. The cards vector owns the cards, while the
 * id map and the registry hold plain pointers to cards and roots. Hints and shakes are just
 * recorded in lists.
 */
#include "logic/TableMirror.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include "logic/ZoneIds.h"

namespace {

// Leaves isDeck, isFoundation and isTableu alone: the constructor sets them once, and InitBoard
// and LayOut rely on them when they reset the roots. It also drops the child link, so it has to
// run before cards are laid on the root.
void InitRoot(CardItemBase& root, int id, int zoneIndex) {
    root.Id = id;
    root.Rank = -1;
    root.Suit = -1;
    root.isOppened = false;
    root.isRoot = true;
    root.debugZoneIndex = zoneIndex;
    root.parentCard = nullptr;
    root._childCard = nullptr;
    root.rootCard = &root;
}

}  // namespace

TableMirror::TableMirror() {
    InitRoot(stock, zone_ids::Stock, 0);
    stock.isDeck = true;
    InitRoot(waste, zone_ids::Waste, 1);
    waste.isDeck = true;
    for (int f = 0; f < 4; ++f) {
        InitRoot(foundations[f], zone_ids::Foundation(f), f);
        foundations[f].isFoundation = true;
    }
    for (int t = 0; t < 7; ++t) {
        InitRoot(tableau[t], zone_ids::Tableau(t), t);
        tableau[t].isTableu = true;
    }
    dealPattern = MakeTableauPattern();
}

CardItemBase* TableMirror::FindCardItem(int id) const {
    const auto found = cardsById.find(id);
    return found == cardsById.end() ? nullptr : found->second;
}

// The const_cast hands out a changeable root from a const method; an index out of range throws
// std::out_of_range.
CardItemBase* TableMirror::GetFoundationStack(int index) const {
    return const_cast<CardItemBase*>(&foundations.at(static_cast<std::size_t>(index)));
}

CardItemBase* TableMirror::GetTableuStack(int index) const {
    return const_cast<CardItemBase*>(&tableau.at(static_cast<std::size_t>(index)));
}

CardItemBase& TableMirror::getCardById(int id) const {
    CardItemBase* item = FindCardItem(id);
    if (item == nullptr) {
        throw std::runtime_error("Can't find card with id " + std::to_string(id));
    }
    return *item;
}

std::vector<int> TableMirror::PileIds(const CardItemBase& root) {
    std::vector<int> ids;
    for (const CardItemBase* item = root.childCard(); item != nullptr; item = item->childCard()) {
        ids.push_back(item->Id);
    }
    return ids;
}

// The first item with an id wins, and a repeated id is left out of both the map and the registry.
// Registry order is also the order of GetCardInfos.
void TableMirror::Register(CardItemBase& item) {
    if (cardsById.emplace(item.Id, &item).second) {
        registry.push_back(&item);
    }
}

// The roots outlive the cards, so their child links are cut before the cards are destroyed. Roots
// leave the id map as well and must be registered again before they can be found by id.
void TableMirror::RemoveCards() {
    for (CardItemBase* root : {&stock, &waste}) {
        root->_childCard = nullptr;
    }
    for (CardItemBase& root : foundations) {
        root._childCard = nullptr;
    }
    for (CardItemBase& root : tableau) {
        root._childCard = nullptr;
    }
    cards.clear();
    cardsById.clear();
    registry.clear();
    highlights.clear();
}

void TableMirror::Detach(CardItemBase& card) {
    // The parent's link is cleared only while it still points here, so a parent that has lost or
    // replaced this child is left as it is.
    if (card.parentCard != nullptr && card.parentCard->_childCard == &card) {
        card.parentCard->_childCard = nullptr;
    }
    card.parentCard = nullptr;
}

void TableMirror::attachCard(CardItemBase& card, CardItemBase& target) {
    // Walks from the target down to its root. Meeting the card there would mean a cycle, and every
    // walk along the pile would then run forever.
    for (const CardItemBase* item = &target; item != nullptr; item = item->parentCard) {
        if (item == &card) {
            throw std::logic_error("Can't lay card " + std::to_string(card.Id) +
                                   " on itself or a card on it");
        }
    }
    // Laying a card again where it already lies is allowed. Both checks come before Detach, so a
    // refused move leaves the piles unchanged.
    if (target.hasChildCard() && target.childCard() != &card) {
        throw std::logic_error("Can't lay card " + std::to_string(card.Id) + " on " +
                               std::to_string(target.Id) + ": it is not the top of its pile");
    }
    Detach(card);
    target._childCard = &card;
    CardItemBase* root = target.isRoot ? &target : target.rootCard;
    if (root != nullptr) {
        // Cards lying on the moved one travel with it through their own links; only their root has
        // to be renewed.
        for (CardItemBase* item = &card; item != nullptr; item = item->childCard()) {
            item->rootCard = root;
        }
    }
    card.parentCard = &target;
}

void TableMirror::TurnCard(int cardId, bool faceUp) {
    getCardById(cardId).isOppened = faceUp;
}

void TableMirror::ShakeCard(int cardId) {
    shakes.push_back(getCardById(cardId).Id);
}

void TableMirror::ShakeCardIfPresent(int cardId) {
    if (hasCardById(cardId)) {
        shakes.push_back(cardId);
    }
}

void TableMirror::MoveCard(int cardId, int targetId, bool /*animate*/, bool asHint) {
    CardItemBase& card = getCardById(cardId);
    CardItemBase& target = getCardById(targetId);
    // A hint is stored as a pair of ids and moves nothing, though both ids must exist.
    if (asHint) {
        highlights.emplace_back(card.Id, target.Id);
        return;
    }
    attachCard(card, target);
}

void TableMirror::InitBoard(int /*noneId*/, int stockId, std::span<const int, 4> foundationIds,
                            std::span<const int, 7> tableauIds, const std::vector<Card>& deck,
                            const TableauPattern& pattern) {
    RemoveCards();
    InitRoot(stock, stockId, 0);
    Register(stock);
    InitRoot(waste, zone_ids::Waste, 1);
    Register(waste);
    // Walks the deck backwards because each card goes on top of the one before: the last card is
    // laid first and the first ends on top.
    for (auto it = deck.rbegin(); it != deck.rend(); ++it) {
        auto item = std::make_unique<MirrorCard>();
        item->Id = it->Id;
        item->Rank = it->Rank;
        item->Suit = it->Suit;
        item->isOppened = false;
        attachCard(*item, *stock.getChildestCard());
        Register(*item);
        // Moving the unique_ptr doesn't move the card itself, so the links and map entries made
        // above stay valid.
        cards.push_back(std::move(item));
    }
    for (int f = 0; f < 4; ++f) {
        InitRoot(foundations[f], foundationIds[f], f);
        Register(foundations[f]);
    }
    for (int t = 0; t < 7; ++t) {
        InitRoot(tableau[t], tableauIds[t], t);
        Register(tableau[t]);
    }
    // Kept because Restart deals by the same pattern again.
    dealPattern = pattern;
    Deal();
}

// No deal follows here: every card goes straight to its pile with the face it has on the board.
void TableMirror::LayOut(const Board& board) {
    RemoveCards();
    InitRoot(stock, board.DeckZoneId, 0);
    Register(stock);
    InitRoot(waste, zone_ids::Waste, 1);
    Register(waste);
    auto create = [this](const Card& card) -> CardItemBase& {
        auto item = std::make_unique<MirrorCard>();
        item->Id = card.Id;
        item->Rank = card.Rank;
        item->Suit = card.Suit;
        item->isOppened = card.IsOpened;
        CardItemBase& created = *item;
        Register(created);
        cards.push_back(std::move(item));
        return created;
    };
    const std::vector<Card>& deck = board.Zones[Board::DeckZoneIndex].Cards;
    // The front of the deck zone is the next stock card, so closed cards are laid from the back.
    // With b, c, a and only a open, c is laid first, b ends on top of the stock, and a goes to the
    // waste.
    for (auto it = deck.rbegin(); it != deck.rend(); ++it) {
        if (!it->IsOpened) {
            attachCard(create(*it), *stock.getChildestCard());
        }
    }
    // Open cards go in list order, which leaves the one turned last on top of the waste.
    for (const Card& card : deck) {
        if (card.IsOpened) {
            attachCard(create(card), *waste.getChildestCard());
        }
    }
    for (int f = 0; f < 4; ++f) {
        InitRoot(foundations[f], board.FoundationIds[f], f);
        Register(foundations[f]);
        for (const Card& card : board.Zones[Board::FirstFoundationIndex + f].Cards) {
            attachCard(create(card), *foundations[f].getChildestCard());
        }
    }
    for (int t = 0; t < 7; ++t) {
        InitRoot(tableau[t], board.TableauIds[t], t);
        Register(tableau[t]);
        for (const Card& card : board.Zones[Board::FirstTableauIndex + t].Cards) {
            attachCard(create(card), *tableau[t].getChildestCard());
        }
    }
}

// Fills one column completely before the next, which fixes who gets which card: with the usual
// pattern the first stock card goes to column 0, the next two to column 1. The seven columns take
// 1 + 2 + ... + 7 = 28 cards.
void TableMirror::Deal() {
    for (int column = 0; column < 7; ++column) {
        for (int row = 0; row < 7; ++row) {
            const std::string& entry = dealPattern[row][column];
            if (entry != "0" && entry != "1") {
                continue;
            }
            CardItemBase* top = stock.getChildestCard();
            // An empty stock returns its own root as top, and the remaining entries are then
            // passed over.
            if (top == &stock) {
                continue;
            }
            attachCard(*top, *tableau[column].getChildestCard());
            top->isOppened = entry == "1";
        }
    }
}

void TableMirror::MovePile(CardItemBase& from, CardItemBase& to, bool faceUp) {
    // Top first, each card onto the previous one: the pile comes out reversed.
    CardItemBase* target = to.getChildestCard();
    for (CardItemBase* card = from.getChildestCard(); card != &from; card = from.getChildestCard()) {
        attachCard(*card, *target);
        card->isOppened = faceUp;
        target = card;
    }
}

// Because MovePile reverses, a waste of a, b, c from bottom to top becomes a stock with a on top,
// so the next pass brings the cards in the same order.
void TableMirror::TurnDeck(bool backToStock) {
    if (!loaded) {
        return;
    }
    if (backToStock) {
        MovePile(waste, stock, false);
    } else {
        MovePile(stock, waste, true);
    }
}

int TableMirror::ShiftDeck(bool forward) {
    if (!loaded) {
        return 0;
    }
    CardItemBase& from = forward ? stock : waste;
    CardItemBase& to = forward ? waste : stock;
    CardItemBase* card = from.getChildestCard();
    // On an empty pile the topmost item is the root itself, which must not be laid anywhere.
    if (card == &from) {
        throw std::logic_error(forward ? "No card in the stock to shift"
                                       : "No card in the waste to shift back");
    }
    attachCard(*card, *to.getChildestCard());
    card->isOppened = forward;
    return card->Id;
}

// The ids should name every card: one left out stays on no pile and without a root. An unknown id
// throws after the piles have been taken apart. The callback runs last and sees the dealt table.
void TableMirror::Restart(const std::vector<int>& cardIds, std::function<void()> onDone) {
    highlights.clear();
    // Every card is unlinked before the first is laid, since attachCard refuses a target that is
    // covered and would drag along whatever lies on a card.
    for (const auto& card : cards) {
        Detach(*card);
        card->_childCard = nullptr;
        card->rootCard = nullptr;
        card->isOppened = false;
    }
    for (auto it = cardIds.rbegin(); it != cardIds.rend(); ++it) {
        attachCard(getCardById(*it), *stock.getChildestCard());
    }
    Deal();
    if (onDone) {
        onDone();
    }
}

std::vector<CardInfo> TableMirror::GetCardInfos() {
    // One walk per pile gives every card its place; cards on no root keep -1.
    for (const auto& card : cards) {
        card->placeRoot = nullptr;
        card->placeIndex = -1;
    }
    const auto walk = [](const CardItemBase& root) {
        // The stock is numbered from its top to match the deck zone, whose front is the next card:
        // of three cards the bottom one goes from 0 to 2 and the top one from 2 to 0. Zone index 0
        // tells the stock from the waste.
        const bool fromTop = root.isDeck && root.debugZoneIndex == 0;
        int count = 0;
        for (CardItemBase* item = root.childCard(); item != nullptr; item = item->childCard()) {
            // The cast relies on piles holding only MirrorCards, the type that InitBoard and
            // LayOut create.
            auto* card = static_cast<MirrorCard*>(item);
            card->placeRoot = &root;
            card->placeIndex = count++;
        }
        if (fromTop) {
            for (CardItemBase* item = root.childCard(); item != nullptr; item = item->childCard()) {
                auto* card = static_cast<MirrorCard*>(item);
                card->placeIndex = count - 1 - card->placeIndex;
            }
        }
    };
    walk(stock);
    walk(waste);
    for (const CardItemBase& root : foundations) {
        walk(root);
    }
    for (const CardItemBase& root : tableau) {
        walk(root);
    }

    std::vector<CardInfo> infos;
    infos.reserve(cards.size());
    for (CardItemBase* item : registry) {
        if (item->isRoot) {
            continue;
        }
        item->CheckRankAndSuit();
        const auto* card = static_cast<const MirrorCard*>(item);
        // A card that no walk reached falls back to the root it last recorded and keeps index -1.
        const CardItemBase* root = card->placeRoot != nullptr ? card->placeRoot : item->getRootCard();
        CardInfo info;
        info.Id = item->Id;
        info.Open = item->isOppened;
        info.Rank = static_cast<Rank>(item->Rank);
        info.Suit = static_cast<Suit>(item->Suit);
        // Stock and waste both report as Deck; ZoneIndex 0 or 1 keeps them apart.
        info.Zone =
            root->isFoundation ? ZoneKind::Foundation : (root->isDeck ? ZoneKind::Deck : ZoneKind::Tableu);
        info.ZoneIndex = root->debugZoneIndex;
        info.InStackIndex = card->placeIndex;
        infos.push_back(info);
    }
    return infos;
}
