#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace dealgen {

// Solver card code: suit * 13 + rank - 1 (0..51); suit 0 Diamonds, 1 Heart, 2 Clubs, 3 Spades.
inline int CodeRank(int code) {
    return code % 13 + 1;
}
inline int CodeSuit(int code) {
    return code / 13;
}
// The id a card carries in the deal files: suit * 13 + rank (1..52).
inline int CodeToId(int code) {
    return code + 1;
}

// A deal in deal order: columns[c] holds column c bottom to top (c + 1 cards), stock[0] is turned first.
struct Deal {
    std::array<std::array<uint8_t, 7>, 7> columns{};
    std::array<uint8_t, 24> stock{};

    // The 52 codes in deal order (tableau column by column, then the stock).
    std::array<uint8_t, 52> DealOrder() const;
    static Deal FromDealOrder(const std::array<uint8_t, 52>& order);
};

// A shuffled deal from a 64-bit seed; the same seed gives the same deal on every platform.
Deal ShuffledDeal(uint64_t seed);

// One solution record as the deal files store it: kind, from id, to id.
struct Record {
    int kind = 0;
    int from = -1;
    int to = -1;
    bool operator==(const Record&) const = default;
};

struct SolveLimits {
    // Search nodes stored before the search gives up; the deterministic limit.
    uint32_t stateLimit = 1000000;
    // Wall-clock guard in seconds; keep it well above the time the state limit takes.
    double timeLimit = 30.0;
    // At most this many redeals of the waste into the stock; kUnlimitedRedeals lifts the cap.
    static constexpr int kUnlimitedRedeals = INT_MAX;
    int maxRedeals = 2;
    // Lets a foundation top come back down onto a column; without it some winnable deals are lost.
    bool fromFoundation = true;
    // After the first solution the search goes on for this many times the states it took, looking for
    // a shorter one; negative picks the draw mode's default.
    int shorten = -1;
    // Then a second, wider search gets this many times the first one's states to find a shorter solution;
    // 0 skips it, negative picks the draw mode's default.
    int secondPass = -1;
};

enum class SolveStatus { Solved, Unsolvable, StateLimit, TimeLimit };

struct SolveResult {
    SolveStatus status = SolveStatus::Unsolvable;
    std::vector<Record> records;
    uint32_t states = 0;
    double seconds = 0;
    int redeals = 0;
    // The time limit stopped a search (the result may then depend on the machine's speed).
    bool timeCut = false;
};

// Finds a short winning record list for the deal; drawOne selects one-card turns, else three.
SolveResult Solve(const Deal& deal, bool drawOne, const SolveLimits& limits);

// Records joined as "kind:from:to*kind:from:to..."; the deck line as "id:rank:suit:open*...".
std::string SolutionLine(const std::vector<Record>& records);
std::string DeckLine(const Deal& deal);

}  // namespace dealgen
