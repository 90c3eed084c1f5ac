/*
 * Turns ranks, suits and whole cards into text. The enumeration overloads give member names,
 * RankLabel gives short labels from a zero-based index, and Card::ToString prints the raw numbers.
 */
#include "logic/Card.h"

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string ToString(Rank rank) {
    switch (rank) {
        case Rank::Ace:
            return "Ace";
        case Rank::Two:
            return "Two";
        case Rank::Three:
            return "Three";
        case Rank::Four:
            return "Four";
        case Rank::Five:
            return "Five";
        case Rank::Six:
            return "Six";
        case Rank::Seven:
            return "Seven";
        case Rank::Eight:
            return "Eight";
        case Rank::Nine:
            return "Nine";
        case Rank::Ten:
            return "Ten";
        case Rank::Jack:
            return "Jack";
        case Rank::Quen:
            return "Quen";
        case Rank::King:
            return "King";
    }
    // Reached when an int without a member was cast to Rank; -1 gives "-1".
    return std::to_string(static_cast<int>(rank));
}

std::string ToString(Suit suit) {
    switch (suit) {
        case Suit::Diamonds:
            return "Diamonds";
        case Suit::Heart:
            return "Heart";
        case Suit::Clubs:
            return "Clubs";
        case Suit::Spades:
            return "Spades";
    }
    return std::to_string(static_cast<int>(suit));
}

// The index is one less than Card::Rank, so a caller holding a card's rank subtracts 1 first.
// Index 9 falls to the default and gives "10".
std::string RankLabel(int rankIndex) {
    switch (rankIndex) {
        case 0:
            return "A";
        case 10:
            return "J";
        case 11:
            return "Q";
        case 12:
            return "K";
        default:
            return std::to_string(rankIndex + 1);
    }
}

std::string Card::ToString() const {
    // Inside Card, Rank and Suit name the int fields, not the enumerations, so a queen of hearts
    // prints Rank=12, Suit=1.
    return "[Card: Id=" + std::to_string(Id) + ", Rank=" + std::to_string(Rank) +
           ", Suit=" + std::to_string(Suit) + ", IsOpened=" + BoolText(IsOpened) +
           ", IsRed=" + BoolText(IsRed()) + ", IsAce=" + BoolText(IsAce()) +
           ", IsKing=" + BoolText(IsKing()) + "]";
}
