#pragma once

#include <cstdint>
#include <string>

// Card identities are plain ints; the enumerations name the values used in diagnostic text.
enum class Rank : int32_t {
    Ace = 1,
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
    Seven = 7,
    Eight = 8,
    Nine = 9,
    Ten = 10,
    Jack = 11,
    Quen = 12,
    King = 13,
};

enum class Suit : int32_t {
    Diamonds = 0,
    Heart = 1,
    Clubs = 2,
    Spades = 3,
};

// Member name of the value ("Quen", "Heart"), or the number when the value has no member.
std::string ToString(Rank rank);
std::string ToString(Suit suit);
// The corner label of a rank: "A", "2" .. "10", "J", "Q", "K"; rankIndex is 0 (Ace) to 12 (King).
std::string RankLabel(int rankIndex);

// One playing card; copied with Clone when it moves between zones.
class Card {
public:
    int Id = -1;
    int Rank = -1;
    int Suit = -1;
    bool IsOpened = false;
    bool IsCommunityScored = false;
    bool IsThronScored = false;

    Card() = default;
    Card(int id, int rank, int suit) : Id(id), Rank(rank), Suit(suit) {}
    Card(int id, int rank, int suit, bool opened) : Id(id), Rank(rank), Suit(suit), IsOpened(opened) {}
    Card(int id, int rank, int suit, bool opened, bool communityScored, bool thronScored)
        : Id(id),
          Rank(rank),
          Suit(suit),
          IsOpened(opened),
          IsCommunityScored(communityScored),
          IsThronScored(thronScored) {}

    bool IsRed() const { return Suit < 2; }
    bool IsAce() const { return Rank == 1; }
    bool IsKing() const { return Rank == 13; }

    Card Clone() const { return *this; }

    // "[Card: Id=.., Rank=.., Suit=.., IsOpened=True, IsRed=.., IsAce=.., IsKing=..]"
    std::string ToString() const;

    bool operator==(const Card&) const = default;
};
