#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "logic/Card.h"
#include "logic/ZoneIds.h"

enum class ZoneKind : int32_t {
    Deck = 0,
    Foundation = 1,
    Tableu = 2,
};

// Member name of the kind ("Tableu"), or the number when it has none.
std::string ToString(ZoneKind kind);

// One pile: index 0 is the bottom card, the last element the top.
struct Zone {
    int Id = -1;
    std::vector<Card> Cards;

    Zone() = default;
    Zone(int id, std::vector<Card> cards) : Id(id), Cards(std::move(cards)) {}

    Zone Clone() const { return *this; }
};

// The zone numbering handed to the table view; the spans view the board's own arrays.
struct ZoneIdTable {
    int NoneId = -1;
    int DeckId = zone_ids::Stock;
    std::span<const int, 4> FoundationIds;
    std::span<const int, 7> TableauIds;

    int GetNoneId() const { return NoneId; }
    int GetDeckId() const { return DeckId; }
    std::span<const int, 4> GetFoundationIds() const { return FoundationIds; }
    std::span<const int, 7> GetTableauIds() const { return TableauIds; }
};

// Result of Board::Lookup; every flag false and every int -1 unless the lookup set it.
struct CardLocation {
    int Id = -1;
    bool Found = false;
    bool IsZone = false;
    bool IsFoundationZone = false;
    bool IsTableauZone = false;
    bool IsCard = false;
    bool InDeck = false;
    bool InFoundation = false;
    bool InTableau = false;
    // The live card on the board; a placeholder (-1, -1, -1) when the id is not a card.
    ::Card* Card = nullptr;
    int ZoneIndex = -1;
    int Position = -1;
    bool IsBottom = false;
    bool IsTop = false;
    // The card directly below, or the zone id when the card lies at the bottom.
    int ParentId = -1;
};

// A flat description of one card, the shape in which logic and view are compared.
struct CardInfo {
    int Id = -1;
    bool Open = false;
    ::Rank Rank = ::Rank::Ace;
    ::Suit Suit = ::Suit::Diamonds;
    ::ZoneKind Zone = ::ZoneKind::Deck;
    // Deck: 0 stock, 1 waste; foundations 0..3; tableau columns 0..6.
    int ZoneIndex = -1;
    int InStackIndex = -1;

    // "Card Id: .. Open: .. Rank: Quen Suit: Heart Zone: Tableu ZoneIndex: .. InStackIndex: .."
    std::string ToString() const;

    bool operator==(const CardInfo&) const = default;
};

// The logical table: the deck zone (stock then waste), four foundations and seven tableau columns.
class Board {
public:
    static constexpr int FoundationCount = 4;
    static constexpr int TableauCount = 7;
    static constexpr int DeckZoneIndex = 0;
    static constexpr int FirstFoundationIndex = 1;
    static constexpr int LastFoundationIndex = 4;
    static constexpr int FirstTableauIndex = 5;
    static constexpr int LastTableauIndex = 11;
    static constexpr int ZoneCount = 12;
    static constexpr int NoneId = -1;

    std::array<Zone, ZoneCount> Zones;
    std::array<Zone, ZoneCount> InitialZones;
    int DeckZoneId = zone_ids::Stock;
    std::array<int, FoundationCount> FoundationIds{};
    std::array<int, TableauCount> TableauIds{};

    // Deals the deck column by column (1..7 cards), the rest to the deck zone; opens each column's top.
    explicit Board(std::vector<Card> deck);

    // ZoneIdTable views these arrays, so a board stays where it was built.
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Finds a foundation or tableau zone, or a card; the deck zone id -100 is not found.
    CardLocation Lookup(int id);
    // Flips IsOpened; the id must be a card on the board (anything else is ignored).
    void ToggleOpened(int cardId);
    // Moves the card and every card above it to the top of the zone that holds the target; no legality test.
    bool MoveStack(int fromId, int toId);
    // Moves the card to the top of its own zone.
    bool MoveCardToEnd(int cardId);
    // Moves the card to the bottom (index 0) of its own zone.
    bool MoveCardToFront(int cardId);
    // Number of cards in zone index 0..11 (0 for any other index).
    int CountInZone(int zoneIndex) const;
    ZoneIdTable GetZoneIdTable() const;
    // The dealt deck again, in deal order (clones).
    std::vector<Card> GetInitialCards() const;
    std::vector<int> GetInitialIds() const;
    // Brings back the dealt table.
    void RestoreInitial();
};
