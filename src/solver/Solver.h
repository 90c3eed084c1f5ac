#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace solver {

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

// A position in play. Face-down cards keep their order, so only their sequence is stored; the deck holds
// the waste bottom to top, then the stock in the order it turns, and the first wasteCount of them are the
// waste. Cards are solver codes.
struct Position {
    std::array<std::vector<uint8_t>, 7> hidden;  // bottom to top
    std::array<std::vector<uint8_t>, 7> up;      // bottom to top
    std::vector<uint8_t> deck;
    int wasteCount = 0;
    // Cards home per suit (0..13), suits in code order.
    std::array<uint8_t, 4> home{};
    bool drawOne = true;
    // Redeals of the waste still allowed; SolveLimits::kUnlimitedRedeals for none counted.
    int redealsLeft = SolveLimits::kUnlimitedRedeals;

    bool operator==(const Position&) const = default;
    // The dealt position of a deal.
    static Position FromDeal(const Deal& deal, bool drawOne, int redealsLeft);
    // Every card once, the runs face up in order, at most 6 face down per column, 24 in the deck.
    bool IsValid() const;
};

// The bounds of a search during play: it must answer quickly and let go of its memory after.
struct PlayLimits {
    // States the first, narrow search stores (about 128 bytes each).
    uint32_t stateLimit = 150000;
    // States the complete search stores as packed keys (32 bytes each); 0 for as many as the memory
    // limit holds. The complete search over every legal move with the plain search (cutWaiting false)
    // takes stateLimit.
    uint32_t completeStateLimit = 0;
    // Bytes the node store and the transposition table may take together.
    std::size_t memoryLimit = std::size_t{48} << 20;
    double timeLimit = 1.0;
    // Set from another thread to stop the search at its next step; it then answers Unknown.
    const std::atomic<bool>* cancel = nullptr;
    // The first search lets a run split only to free a card to go home; it finds most wins quickly. True
    // lets it split runs anywhere. Its "no win" is never the answer: a search over every legal move follows.
    bool everySplit = false;
    // The complete search leaves out moves that could as well wait until right before their use, takes
    // the stock stands that turns alone connect for one, and goes depth first over packed states; both
    // searches leave out positions in which some card can never get home. False gives the plain
    // best-first search over every legal move, slower: to check those cuts against.
    bool cutWaiting = true;
};

enum class Winnable { Unknown, Yes, No };

struct PlayResult {
    Winnable answer = Winnable::Unknown;
    // The winning line from the position, as the deal files store records.
    std::vector<Record> records;
    uint32_t states = 0;
    std::size_t peakBytes = 0;
    double seconds = 0;
    bool cancelled = false;
};

// Can the position still be won? Yes comes with a line of moves, No means every legal line was searched
// (cutting only moves that provably lose nothing, positions already seen, and positions with a card that
// can never get home), Unknown that a limit or the cancel flag stopped it.
PlayResult SearchWinnable(const Position& position, const PlayLimits& limits);

// Records joined as "kind:from:to*kind:from:to..."; the deck line as "id:rank:suit:open*...".
std::string SolutionLine(const std::vector<Record>& records);
std::string DeckLine(const Deal& deal);

}  // namespace solver
