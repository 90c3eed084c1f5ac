/*
 * Keeps the logical table as twelve vectors of cards at fixed indices: the deck at 0, the
 * foundations at 1 to 4 and the columns at 5 to 11. The constructor deals into them and then takes
 * a snapshot, which the restore and initial-order methods read. Moves and flips take an id, which
 * Lookup resolves by linear search to a zone index and a position in the live vectors.
 */
#include "logic/Board.h"

#include <algorithm>
#include "logic/ZoneIds.h"

namespace {

constexpr std::array<int, Board::FoundationCount> kFoundationIds = zone_ids::Foundations;
constexpr std::array<int, Board::TableauCount> kTableauIds = zone_ids::Tableaus;

std::array<Zone, Board::ZoneCount> CloneZones(const std::array<Zone, Board::ZoneCount>& zones) {
    std::array<Zone, Board::ZoneCount> copy;
    for (int i = 0; i < Board::ZoneCount; ++i) {
        copy[i] = zones[i].Clone();
    }
    return copy;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Handed out by failed lookups (one per thread); reset on each miss so a stray write cannot leak into the
// next.
Card& Placeholder() {
    thread_local Card placeholder(-1, -1, -1);
    placeholder = Card(-1, -1, -1);
    return placeholder;
}

}  // namespace

std::string ToString(ZoneKind kind) {
    switch (kind) {
        case ZoneKind::Deck:
            return "Deck";
        case ZoneKind::Foundation:
            return "Foundation";
        case ZoneKind::Tableu:
            return "Tableu";
    }
    return std::to_string(static_cast<int>(kind));
}

std::string CardInfo::ToString() const {
    // The leading :: is needed: inside CardInfo the plain name ToString finds this member, which
    // hides the free overloads.
    return "Card Id: " + std::to_string(Id) + " Open: " + BoolText(Open) + " Rank: " + ::ToString(Rank) +
           " Suit: " + ::ToString(Suit) + " Zone: " + ::ToString(Zone) +
           " ZoneIndex: " + std::to_string(ZoneIndex) + " InStackIndex: " + std::to_string(InStackIndex);
}

Board::Board(std::vector<Card> deck) {
    DeckZoneId = zone_ids::Stock;
    FoundationIds = kFoundationIds;
    TableauIds = kTableauIds;

    std::size_t next = 0;
    for (int column = 0; column < TableauCount; ++column) {
        Zone& zone = Zones[FirstTableauIndex + column];
        zone.Id = TableauIds[column];
        // Column 0 gets one card and column 6 gets seven, 28 in all, so a 52-card deck leaves 24
        // for the deck zone. The size test lets a short deck leave the later columns short or
        // empty.
        for (int k = 0; k <= column && next < deck.size(); ++k) {
            zone.Cards.push_back(deck[next++].Clone());
        }
    }
    for (int f = 0; f < FoundationCount; ++f) {
        Zones[FirstFoundationIndex + f] = Zone(FoundationIds[f], {});
    }
    // The columns hold clones, so the dealt cards are cut from the front before the rest moves
    // into the deck zone; otherwise they would lie on the table twice.
    deck.erase(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(next));
    Zones[DeckZoneIndex] = Zone(DeckZoneId, std::move(deck));
    for (int z = FirstTableauIndex; z <= LastTableauIndex; ++z) {
        if (!Zones[z].Cards.empty()) {
            Zones[z].Cards.back().IsOpened = true;
        }
    }
    // Taken last, so that the snapshot includes the opened column tops.
    InitialZones = CloneZones(Zones);
}

// Zones are tried before cards, so a zone id wins over an equal card id. For a card, the Card
// pointer aims into the zone's own vector and is usable until that vector changes.
CardLocation Board::Lookup(int id) {
    CardLocation location;
    location.Card = &Placeholder();
    for (int z = FirstFoundationIndex; z <= LastTableauIndex; ++z) {
        if (Zones[z].Id == id) {
            location.Id = id;
            location.Found = true;
            location.IsZone = true;
            location.IsFoundationZone = z <= LastFoundationIndex;
            location.IsTableauZone = z >= FirstTableauIndex;
            location.ZoneIndex = z;
            return location;
        }
    }
    for (int z = 0; z < ZoneCount; ++z) {
        std::vector<Card>& cards = Zones[z].Cards;
        for (std::size_t p = 0; p < cards.size(); ++p) {
            if (cards[p].Id != id) {
                continue;
            }
            location.Id = id;
            location.Found = true;
            location.IsCard = true;
            location.Card = &cards[p];
            location.ZoneIndex = z;
            location.Position = static_cast<int>(p);
            location.InDeck = z == DeckZoneIndex;
            location.InFoundation = z >= FirstFoundationIndex && z <= LastFoundationIndex;
            location.InTableau = z >= FirstTableauIndex;
            location.IsBottom = p == 0;
            location.IsTop = p + 1 == cards.size();
            location.ParentId = p == 0 ? Zones[z].Id : cards[p - 1].Id;
            return location;
        }
    }
    return location;
}

void Board::ToggleOpened(int cardId) {
    CardLocation location = Lookup(cardId);
    if (location.IsCard) {
        location.Card->IsOpened = !location.Card->IsOpened;
    }
}

bool Board::MoveStack(int fromId, int toId) {
    if (fromId == toId) {
        return false;
    }
    CardLocation from = Lookup(fromId);
    CardLocation to = Lookup(toId);
    if (toId == DeckZoneId && Zones[DeckZoneIndex].Cards.empty()) {
        // The undo of the move that took the deck's last card: the card's origin is the zone itself.
        to.Found = true;
        to.ZoneIndex = DeckZoneIndex;
    }
    // Source and target must be different vectors: appending to the one being iterated could
    // reallocate it and invalidate the iterators. A zone as source is refused too, since its
    // Position is -1.
    if (!from.Found || !to.Found || !from.IsCard || from.ZoneIndex == to.ZoneIndex) {
        return false;
    }
    std::vector<Card>& source = Zones[from.ZoneIndex].Cards;
    std::vector<Card>& target = Zones[to.ZoneIndex].Cards;
    auto first = source.begin() + from.Position;
    // Copying bottom first keeps the run in order: moving 3 out of 8, 3, 2 onto a pile ending in 4
    // leaves 8 behind and makes the target end in 4, 3, 2.
    for (auto it = first; it != source.end(); ++it) {
        target.push_back(it->Clone());
    }
    source.erase(first, source.end());
    return true;
}

bool Board::MoveCardToEnd(int cardId) {
    CardLocation location = Lookup(cardId);
    if (!location.IsCard) {
        return false;
    }
    std::vector<Card>& cards = Zones[location.ZoneIndex].Cards;
    // The copy is taken before the erase, which shifts the later cards down. Moving 7 in 4, 7, 9
    // gives 4, 9, 7, with its face unchanged.
    Card moved = cards[location.Position].Clone();
    cards.erase(cards.begin() + location.Position);
    cards.push_back(moved);
    return true;
}

bool Board::MoveCardToFront(int cardId) {
    CardLocation location = Lookup(cardId);
    if (!location.IsCard) {
        return false;
    }
    std::vector<Card>& cards = Zones[location.ZoneIndex].Cards;
    Card moved = cards[location.Position].Clone();
    cards.erase(cards.begin() + location.Position);
    cards.insert(cards.begin(), moved);
    return true;
}

int Board::CountInZone(int zoneIndex) const {
    if (zoneIndex < 0 || zoneIndex >= ZoneCount) {
        return 0;
    }
    return static_cast<int>(Zones[zoneIndex].Cards.size());
}

ZoneIdTable Board::GetZoneIdTable() const {
    return ZoneIdTable{NoneId, DeckZoneId, std::span<const int, 4>(FoundationIds),
                       std::span<const int, 7>(TableauIds)};
}

// Columns first and then the deck zone is the order in which the constructor consumes cards, so a
// new Board built from the result deals the same table. The foundations are skipped because they
// start empty.
std::vector<Card> Board::GetInitialCards() const {
    std::vector<Card> cards;
    for (int z = FirstTableauIndex; z <= LastTableauIndex; ++z) {
        for (const Card& card : InitialZones[z].Cards) {
            cards.push_back(card.Clone());
        }
    }
    for (const Card& card : InitialZones[DeckZoneIndex].Cards) {
        cards.push_back(card.Clone());
    }
    return cards;
}

std::vector<int> Board::GetInitialIds() const {
    std::vector<int> ids;
    for (const Card& card : GetInitialCards()) {
        ids.push_back(card.Id);
    }
    return ids;
}

void Board::RestoreInitial() {
    // Assigns a copy, so the snapshot can be restored again; Card pointers from earlier lookups
    // are stale afterwards.
    Zones = CloneZones(InitialZones);
}
