#pragma once

#include <string_view>
#include <vector>

#include "logic/Card.h"
#include "logic/MoveRecord.h"

// Reads the two lines of a deal: the deck ("id:rank:suit:open" tokens joined by "*") and the solution
// ("kind:from:to" tokens joined by "*"). Numbers may carry a sign and surrounding white space.
// Anything the game could not deal or play raises std::invalid_argument naming the token and the fault.
class DealParser {
public:
    // 52 cards in deal order: distinct ids, none of -1, -100 .. -111 or -300; ranks 1..13, suits 0..3.
    // Field 4 "1" is a face-up card, any other text face down.
    static std::vector<Card> ParseDeck(std::string_view line);
    // At least one record; every kind 0..6.
    static std::vector<MoveRecord> ParseSolution(std::string_view line);
};
