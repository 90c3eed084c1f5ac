#include "solver/Solver.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include "logic/ZoneIds.h"

namespace solver {

namespace {

constexpr int kNoCard = 255;

// Zone ids as the game numbers them.
constexpr int kFirstTableauZone = zone_ids::FirstTableau;
int FoundationZoneOfSuit(int suit) {
    // Suits 0..3 are Diamonds, Heart, Clubs, Spades; the foundations run Heart, Diamonds, Clubs, Spades.
    static constexpr int kZone[4] = {zone_ids::Foundation(1), zone_ids::Foundation(0), zone_ids::Foundation(2),
                                     zone_ids::Foundation(3)};
    return kZone[suit];
}

constexpr int kKindMove = 1;
constexpr int kKindTurnCard = 2;
constexpr int kKindReverseDeck = 6;

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return x;
}

bool IsRedCode(int code) {
    return CodeSuit(code) < 2;
}

// Can `card` lie on `base` in the tableau (one rank lower, other colour)?
bool Fits(int card, int base) {
    return CodeRank(base) == CodeRank(card) + 1 && IsRedCode(base) != IsRedCode(card);
}

// The search state. Face-down cards never change order, so a column's hidden part is just a count of
// the deal's cards; the stock keeps its order too, so the deck zone is a mask over the original stock.
struct State {
    uint8_t found[4];
    uint8_t hidden[7];
    uint8_t upLen[7];
    uint8_t up[7][13];
    uint32_t deck;    // bit i: stock card i is still in the deck zone
    uint8_t pos;      // deck cards below index pos are the waste; pos - 1 is its top, 0 when empty
    uint8_t redeals;  // redeals made so far
};

// What one abstract move does; the emitted records are recomputed from it when a solution is found.
enum MoveType : uint8_t {
    TopToFoundation,
    StockToFoundation,
    StockToColumn,
    RunToColumn,
    FoundationToColumn
};
struct Move {
    uint8_t type;
    uint8_t a;  // column, or stock index
    uint8_t b;  // target column
    uint8_t c;  // index of the run's first card among the column's face-up cards
};

class Emitter {
public:
    explicit Emitter(std::vector<Record>* out) : out_(out) {}
    void Add(int kind, int from, int to) {
        ++count;
        if (out_) {
            out_->push_back(Record{kind, from, to});
        }
    }
    int count = 0;

private:
    std::vector<Record>* out_;
};

class Search {
public:
    Search(const Deal& deal, bool drawOne, const SolveLimits& limits)
        : drawOne_(drawOne), limits_(limits) {
        for (int col = 0; col < 7; ++col) {
            for (int i = 0; i < col; ++i) {
                hiddenCards_[col][i] = deal.columns[col][i];
            }
            root_.hidden[col] = uint8_t(col);
            root_.upLen[col] = 1;
            root_.up[col][0] = deal.columns[col][col];
        }
        stock_ = deal.stock;
        root_.deck = (1u << 24) - 1;
        Precompute();
    }

    // A search from a position in play; the position must be valid.
    Search(const Position& p, const SolveLimits& limits) : drawOne_(p.drawOne), limits_(limits) {
        for (int col = 0; col < 7; ++col) {
            root_.hidden[col] = uint8_t(p.hidden[col].size());
            for (size_t i = 0; i < p.hidden[col].size(); ++i) {
                hiddenCards_[col][i] = p.hidden[col][i];
            }
            root_.upLen[col] = uint8_t(p.up[col].size());
            for (size_t i = 0; i < p.up[col].size(); ++i) {
                root_.up[col][i] = p.up[col][i];
            }
        }
        for (size_t i = 0; i < p.deck.size(); ++i) {
            stock_[i] = p.deck[i];
        }
        root_.deck = uint32_t((uint64_t{1} << p.deck.size()) - 1);
        root_.pos = uint8_t(p.wasteCount);
        for (int suit = 0; suit < 4; ++suit) {
            root_.found[suit] = p.home[suit];
        }
        Precompute();
    }

    void SetPlay(uint64_t memoryLimit, const std::atomic<bool>* cancel, bool everySplit, bool cut) {
        allSplits_ = everySplit;
        memoryLimit_ = memoryLimit;
        cancel_ = cancel;
        // In play any win will do, so a state seen once is never searched again for a shorter line.
        anyLength_ = true;
        // With no cap on redeals, the turns from a fresh stock cycle back to it: the states on that cycle
        // reach one another by turns alone, so where the stock stands on it tells them apart no more.
        cyclePos_ = cut && limits_.maxRedeals == SolveLimits::kUnlimitedRedeals;
        prune_ = cut;
        cutLost_ = cut;
    }
    // Every legal move, safe moves home only by the strict rule: a search whose "no win" can be trusted.
    void SetComplete(bool complete) {
        complete_ = complete;
        allSplits_ = allSplits_ || complete;
    }
    bool Cancelled() const { return cancelled_; }
    size_t PeakBytes() const { return peakBytes_; }

    // One best-first search scored g + weight * (cards out + face-down cards) + stock terms, stopping at
    // `budget` stored states; it keeps searching `improve` times its first solution's states for a shorter
    // one, and takes only solutions shorter than `bound`.
    SolveResult Run(int weight, uint64_t budget, uint64_t improve, int bound, double seconds);

    // Depth first over every state the moves reach, each stored once as a packed key and the line it is
    // on kept in its stack, stopping at `budget` stored states: fewer bytes and less work per state than
    // the best-first store, for the search that has to see everything before it may say "no win".
    SolveResult Exhaust(uint64_t budget, double seconds);

    // Lets go of the best-first store before the next search.
    void Release() {
        std::vector<Node>().swap(nodes_);
        std::vector<Slot>().swap(slots_);
        used_ = 0;
    }

private:
    // The cards face down under each count of them, and the cards each byte of a deck mask holds: the
    // move generator asks for both at every state.
    void Precompute() {
        for (int col = 0; col < 7; ++col) {
            for (int n = 1; n <= 7; ++n) {
                hiddenMask_[col][n] = hiddenMask_[col][n - 1] | uint64_t{1} << hiddenCards_[col][n - 1];
            }
        }
        for (int part = 0; part < 3; ++part) {
            for (int bits = 1; bits < 256; ++bits) {
                const int low = std::countr_zero(unsigned(bits));
                deckBytes_[part][bits] = deckBytes_[part][bits & (bits - 1)] | uint64_t{1} << stock_[part * 8 + low];
            }
        }
    }
    uint64_t HiddenCards(const State& s) const {
        uint64_t hidden = 0;
        for (int col = 0; col < 7; ++col) {
            hidden |= hiddenMask_[col][s.hidden[col]];
        }
        return hidden;
    }
    uint64_t DeckCards(const State& s) const {
        return deckBytes_[0][s.deck & 255] | deckBytes_[1][s.deck >> 8 & 255] | deckBytes_[2][s.deck >> 16 & 255];
    }

    int WasteTop(const State& s) const { return s.pos > 0 ? s.pos - 1 : -1; }
    bool StockEmpty(const State& s) const { return (uint64_t{s.deck} >> s.pos) == 0; }
    int StockCount(const State& s) const { return std::popcount(uint64_t{s.deck} >> s.pos); }

    void NormalizePos(State& s) const {
        while (s.pos > 0 && !(s.deck >> (s.pos - 1) & 1u)) {
            --s.pos;
        }
    }

    // Turns up to k cards from stock to waste; returns how many moved.
    int Turn(State& s, int k) const {
        int moved = 0;
        while (moved < k && !StockEmpty(s)) {
            uint32_t rest = s.deck >> s.pos;
            s.pos = static_cast<uint8_t>(s.pos + std::countr_zero(rest) + 1);
            ++moved;
        }
        return moved;
    }

    int TopCard(const State& s, int col) const {
        return s.upLen[col] ? s.up[col][s.upLen[col] - 1] : kNoCard;
    }
    bool ColumnEmpty(const State& s, int col) const { return s.upLen[col] == 0 && s.hidden[col] == 0; }
    bool FitsFoundation(const State& s, int card) const {
        return s.found[CodeSuit(card)] == CodeRank(card) - 1;
    }
    int FoundationTarget(const State& s, int suit) const {
        return s.found[suit] == 0 ? FoundationZoneOfSuit(suit) : CodeToId(suit * 13 + s.found[suit] - 1);
    }
    int ColumnTarget(const State& s, int col) const {
        return s.upLen[col] ? CodeToId(TopCard(s, col)) : kFirstTableauZone - col;
    }

    void Reveal(State& s, int col, Emitter& e) const {
        if (s.upLen[col] == 0 && s.hidden[col] > 0) {
            uint8_t card = hiddenCards_[col][s.hidden[col] - 1];
            --s.hidden[col];
            s.up[col][0] = card;
            s.upLen[col] = 1;
            e.Add(kKindTurnCard, CodeToId(card), -1);
        }
    }

    void ToFoundation(State& s, int card, Emitter& e) const {
        int suit = CodeSuit(card);
        e.Add(kKindMove, CodeToId(card), FoundationTarget(s, suit));
        s.found[suit]++;
    }

    // Turns and redeals until stock card t is the waste top.
    void BringToTop(State& s, int t, Emitter& e) const {
        for (int guard = 0; WasteTop(s) != t && guard < 64; ++guard) {
            if (StockEmpty(s)) {
                e.Add(kKindReverseDeck, -1, -1);
                s.pos = 0;
                // Without a cap the count would only split equal states apart.
                if (limits_.maxRedeals != SolveLimits::kUnlimitedRedeals) {
                    ++s.redeals;
                }
            } else {
                int k = Turn(s, drawOne_ ? 1 : 3);
                e.Add(2 + k, -1, -1);
            }
        }
    }

    void TakeWasteTop(State& s) const {
        s.deck &= ~(1u << (s.pos - 1));
        NormalizePos(s);
    }

    // A card is safe to send home when no card that could still be built on it is out. Cards can come
    // back off the foundations, so the strict rule also wants its colour's other suit home to r - 2:
    // then whatever could lie on it, and on those, is home and holds nothing still in play.
    bool Safe(const State& s, int card) const {
        int r = CodeRank(card);
        if (r <= 2) {
            return true;
        }
        int o = IsRedCode(card) ? 2 : 0;
        if (complete_ && s.found[CodeSuit(card) ^ 1] < r - 2) {
            return false;
        }
        return s.found[o] >= r - 1 && s.found[o + 1] >= r - 1;
    }

    void AutoMoves(State& s, Emitter& e) const {
        bool changed = true;
        while (changed) {
            changed = false;
            for (int col = 0; col < 7; ++col) {
                int top = TopCard(s, col);
                if (top != kNoCard && FitsFoundation(s, top) && Safe(s, top)) {
                    ToFoundation(s, top, e);
                    --s.upLen[col];
                    Reveal(s, col, e);
                    changed = true;
                }
            }
            // One-card draw keeps the stock order intact when the waste top leaves.
            if (drawOne_ && s.pos > 0) {
                int card = stock_[s.pos - 1];
                if (FitsFoundation(s, card) && Safe(s, card)) {
                    ToFoundation(s, card, e);
                    TakeWasteTop(s);
                    changed = true;
                }
            }
        }
    }

    void Apply(State& s, const Move& m, Emitter& e) const {
        switch (m.type) {
            case TopToFoundation: {
                ToFoundation(s, TopCard(s, m.a), e);
                --s.upLen[m.a];
                Reveal(s, m.a, e);
                break;
            }
            case StockToFoundation: {
                BringToTop(s, m.a, e);
                ToFoundation(s, stock_[m.a], e);
                TakeWasteTop(s);
                break;
            }
            case StockToColumn: {
                BringToTop(s, m.a, e);
                e.Add(kKindMove, CodeToId(stock_[m.a]), ColumnTarget(s, m.b));
                s.up[m.b][s.upLen[m.b]++] = stock_[m.a];
                TakeWasteTop(s);
                break;
            }
            case FoundationToColumn: {
                int card = m.a * 13 + s.found[m.a] - 1;
                e.Add(kKindMove, CodeToId(card), ColumnTarget(s, m.b));
                s.up[m.b][s.upLen[m.b]++] = uint8_t(card);
                s.found[m.a]--;
                break;
            }
            case RunToColumn: {
                e.Add(kKindMove, CodeToId(s.up[m.a][m.c]), ColumnTarget(s, m.b));
                for (int i = m.c; i < s.upLen[m.a]; ++i) {
                    s.up[m.b][s.upLen[m.b]++] = s.up[m.a][i];
                }
                s.upLen[m.a] = m.c;
                Reveal(s, m.a, e);
                break;
            }
        }
        AutoMoves(s, e);
    }

    bool AllOpen(const State& s) const {
        for (int col = 0; col < 7; ++col) {
            if (s.hidden[col]) {
                return false;
            }
        }
        return s.deck == 0;
    }

    int Home(const State& s) const { return s.found[0] + s.found[1] + s.found[2] + s.found[3]; }

    // With every card face up and the stock gone, the lowest card left is always a column top.
    void Finish(State& s, Emitter& e) const {
        for (int before = -1; Home(s) < 52 && Home(s) != before;) {
            before = Home(s);
            for (int col = 0; col < 7; ++col) {
                int top = TopCard(s, col);
                if (top != kNoCard && FitsFoundation(s, top)) {
                    ToFoundation(s, top, e);
                    --s.upLen[col];
                }
            }
        }
    }

    // Lower bound on the records still needed by the cards: one move per card not home, one turn per
    // face-down card. StockEstimate adds the turns that bring the remaining stock cards into play.
    int StockEstimate(const State& s) const {
        int stock = StockCount(s);
        return drawOne_ ? stock : (stock + 2) / 3;
    }
    int WasteBelowTop(const State& s) const {
        int waste = std::popcount(uint64_t{s.deck} & ((uint64_t{1} << s.pos) - 1));
        return waste > 0 ? waste - 1 : 0;
    }
    int Estimate(const State& s) const {
        int h = 52 - Home(s);
        for (int col = 0; col < 7; ++col) {
            h += s.hidden[col];
        }
        return h;
    }

    // Where the stock stands, as the transposition table tells states apart: 0 for every stand the
    // turns from a fresh stock pass (each reaches the others by turning), else the stand itself.
    int KeyPos(const State& s) const {
        if (!cyclePos_ || s.pos == 0) {
            return s.pos;
        }
        if (drawOne_) {
            return 0;  // one card at a time passes every stand
        }
        // The turns of three from a fresh stock, on the deck mask alone.
        const uint64_t deck = s.deck;
        for (int pos = 0; (deck >> pos) != 0;) {
            for (int k = 0; k < 3 && (deck >> pos) != 0; ++k) {
                pos += std::countr_zero(deck >> pos) + 1;
            }
            if (pos == s.pos) {
                return 0;
            }
        }
        return s.pos;
    }

    // A state as Exhaust stores it: cards home, face-down counts, where the stock stands (as KeyPos),
    // the deck mask and each column's face-up run (length, first card, then one bit per card for which
    // suit of its colour it is), the columns with nothing face down in a sorted order since they may
    // trade places. 220 bits; the top byte of the last word holds the redeals made, which is no part
    // of the state's identity.
    struct Key {
        uint64_t w[4];
        static constexpr uint64_t kIdentity = (uint64_t{1} << 56) - 1;
        bool Empty() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
        bool SameAs(const Key& o) const {
            return w[0] == o.w[0] && w[1] == o.w[1] && w[2] == o.w[2] && ((w[3] ^ o.w[3]) & kIdentity) == 0;
        }
        int Redeals() const { return int(w[3] >> 56); }
        uint64_t Hash() const { return Mix(w[0] ^ Mix(w[1] ^ Mix(w[2] ^ Mix(w[3] & kIdentity)))); }
    };

    Key Pack(const State& s) const {
        uint32_t cols[7];
        uint32_t open[7];
        int openCount = 0;
        for (int col = 0; col < 7; ++col) {
            uint32_t code = 0;
            if (s.upLen[col] > 0) {
                code = uint32_t(s.upLen[col]) | uint32_t(s.up[col][0]) << 4;
                for (int i = 1; i < s.upLen[col]; ++i) {
                    code |= uint32_t(CodeSuit(s.up[col][i]) & 1) << (9 + i);
                }
            }
            cols[col] = code;
            if (s.hidden[col] == 0) {
                open[openCount++] = code;
            }
        }
        // At most seven: an insertion sort.
        for (int a = 1; a < openCount; ++a) {
            for (int b = a; b > 0 && open[b - 1] > open[b]; --b) {
                std::swap(open[b - 1], open[b]);
            }
        }
        Key key{};
        int at = 0;
        auto put = [&](uint64_t value, int bits) {
            int word = at >> 6, offset = at & 63;
            key.w[word] |= value << offset;
            if (offset + bits > 64) {
                key.w[word + 1] |= value >> (64 - offset);
            }
            at += bits;
        };
        for (int suit = 0; suit < 4; ++suit) {
            put(s.found[suit], 4);
        }
        for (int col = 0; col < 7; ++col) {
            put(s.hidden[col], 3);
        }
        put(uint64_t(KeyPos(s)), 5);
        put(s.deck, 24);
        for (int col = 0, k = 0; col < 7; ++col) {
            put(s.hidden[col] == 0 ? open[k++] : cols[col], 22);
        }
        key.w[3] |= uint64_t{s.redeals} << 56;
        return key;
    }

    uint64_t Hash(const State& s) const {
        // Columns are interchangeable once nothing is hidden in them: sum their hashes.
        uint64_t h = 0;
        for (int col = 0; col < 7; ++col) {
            uint64_t c = s.hidden[col] ? (uint64_t(col + 1) << 8 | s.hidden[col]) : 0;
            for (int i = 0; i < s.upLen[col]; ++i) {
                c = Mix(c * 131 + s.up[col][i] + 1);
            }
            h += Mix(c + 0x1234567ull);
        }
        uint64_t f;
        std::memcpy(&f, s.found, 4);
        h ^= Mix((f & 0xFFFFFFFFull) | uint64_t(KeyPos(s)) << 32 | 0xABCD000000000000ull);
        h += Mix(uint64_t{s.deck} * 0x9E3779B97F4A7C15ull + 77);
        return h | 1;
    }

    void GenerateMoves(const State& s, std::vector<Move>& moves) const;
    bool SplitUseful(const State& s, int from, int i, int to, uint64_t hidden) const;
    bool Lost(const State& s) const;
    // Only a move that lays cards on a column buries one for good often enough to be worth a Lost check.
    static bool MayBury(const Move& m) { return m.type == StockToColumn || m.type == RunToColumn; }
    bool StockCardCanWait(const State& s, int card, uint64_t hidden) const;
    bool HomeUseful(const State& s, int col, uint64_t hidden, uint64_t deckCards) const;
    bool NextHomeCanFollow(const State& s, int card, uint64_t deckCards) const;
    bool UncoveredUseful(const State& s, int from, int y, int leaving, const int (&tops)[7], int to,
                         uint64_t hidden) const;

    // The same position as the hash sees it: columns with nothing face down may trade places.
    bool Same(const State& a, const State& b) const {
        if (std::memcmp(a.found, b.found, 4) != 0 || a.deck != b.deck || KeyPos(a) != KeyPos(b)) {
            return false;
        }
        // Mostly the columns are where they were: no sorting then.
        if (std::memcmp(a.hidden, b.hidden, 7) == 0 && std::memcmp(a.upLen, b.upLen, 7) == 0) {
            bool inPlace = true;
            for (int col = 0; col < 7 && inPlace; ++col) {
                inPlace = std::memcmp(a.up[col], b.up[col], a.upLen[col]) == 0;
            }
            if (inPlace) {
                return true;
            }
        }
        auto column = [](const State& s, int col) {
            return std::string_view(reinterpret_cast<const char*>(s.up[col]), s.upLen[col]);
        };
        std::array<std::string_view, 7> openA, openB;
        int na = 0, nb = 0;
        for (int col = 0; col < 7; ++col) {
            if (a.hidden[col] != b.hidden[col]) {
                return false;
            }
            if (a.hidden[col]) {
                if (column(a, col) != column(b, col)) {
                    return false;
                }
            } else {
                openA[na++] = column(a, col);
                openB[nb++] = column(b, col);
            }
        }
        std::sort(openA.begin(), openA.begin() + na);
        std::sort(openB.begin(), openB.begin() + nb);
        return std::equal(openA.begin(), openA.begin() + na, openB.begin());
    }

    bool Insert(uint64_t key, uint32_t node);
    void Grow();
    // Replays the moves from the root into records; the result is Solved only when they win.
    void Rebuild(const std::vector<Move>& path, SolveResult& result) const;

    struct Node {
        State s;
        uint32_t parent;
        Move move;
        uint16_t g;
    };

    // Starting a search: a column left with only face-down cards turns its top one, then the safe moves.
    void Prepare(State& s, Emitter& e) const {
        for (int col = 0; col < 7; ++col) {
            Reveal(s, col, e);
        }
        AutoMoves(s, e);
    }

    size_t Bytes() const {
        return nodes_.capacity() * sizeof(Node) + slots_.capacity() * sizeof(Slot) + nodes_.size() * sizeof(uint32_t);
    }

    std::array<std::array<uint8_t, 7>, 7> hiddenCards_{};
    uint64_t hiddenMask_[7][8] = {};
    uint64_t deckBytes_[3][256] = {};
    std::array<uint8_t, 24> stock_{};
    State root_{};
    bool drawOne_;
    SolveLimits limits_;
    bool allSplits_ = false;
    bool complete_ = false;
    bool anyLength_ = false;
    bool cyclePos_ = false;
    bool prune_ = false;
    // The play search leaves out the positions Lost finds: no win lies beyond them.
    bool cutLost_ = false;
    uint64_t memoryLimit_ = UINT64_MAX;
    const std::atomic<bool>* cancel_ = nullptr;
    bool cancelled_ = false;
    size_t peakBytes_ = 0;
    std::vector<Node> nodes_;
    mutable std::vector<Move> stockMoves_;
    // The transposition table: the best (fewest records, then fewest redeals) node seen per state.
    struct Slot {
        uint64_t key = 0;
        uint32_t node = 0;
        uint16_t g = 0;
        uint8_t redeals = 0;
    };
    std::vector<Slot> slots_;
    uint64_t mask_ = 0;
    size_t used_ = 0;
};

void Search::GenerateMoves(const State& s, std::vector<Move>& moves) const {
    moves.clear();
    const uint64_t hidden = HiddenCards(s);
    // The complete search leaves out moves that can wait for their use (see SplitUseful).
    const bool pruning = complete_ && prune_;
    const uint64_t deckCards = DeckCards(s);
    // onto[card]: the columns whose top the card fits on, lowest bit the first column.
    uint8_t onto[52] = {};
    for (int col = 0; col < 7; ++col) {
        const int top = TopCard(s, col);
        if (top != kNoCard && CodeRank(top) > 1) {
            for (int suit = IsRedCode(top) ? 2 : 0, end = suit + 2; suit < end; ++suit) {
                onto[suit * 13 + CodeRank(top) - 2] |= uint8_t(1u << col);
            }
        }
    }
    int firstEmpty = -1;
    for (int col = 0; col < 7; ++col) {
        if (ColumnEmpty(s, col)) {
            firstEmpty = col;
            break;
        }
    }

    // Deck cards wait for their use in both searches: the complete one loses nothing by it (see
    // StockCardCanWait), and the narrow one, with fewer moves, finds its wins sooner.
    const bool waitStock = prune_ && drawOne_ && cyclePos_;
    // Cards the stock can bring to the waste top without any other play.
    std::vector<Move>& stockMoves = stockMoves_;
    stockMoves.clear();
    int redeals = s.redeals;
    bool wrapped = false;
    uint32_t seen = 0;
    State t = s;
    auto offer = [&](int index) {
        if (seen >> index & 1u) {
            return;
        }
        seen |= 1u << index;
        int card = stock_[index];
        // Turning one at a time with no cap on redeals, a stock card can go home whenever it is wanted.
        if (FitsFoundation(s, card) && (!pruning || !drawOne_ || !cyclePos_ || NextHomeCanFollow(s, card, deckCards))) {
            stockMoves.push_back(Move{StockToFoundation, uint8_t(index), 0, 0});
        }
        // Turning one at a time with no cap on redeals, a stock card laid on a column could as well stay
        // in the deck until right before its use (see StockCardCanWait).
        if (waitStock && StockCardCanWait(s, card, hidden)) {
            return;
        }
        if (CodeRank(card) == 13) {
            if (firstEmpty >= 0) {
                stockMoves.push_back(Move{StockToColumn, uint8_t(index), uint8_t(firstEmpty), 0});
            }
        } else {
            for (unsigned cols = onto[card]; cols != 0; cols &= cols - 1) {
                stockMoves.push_back(Move{StockToColumn, uint8_t(index), uint8_t(std::countr_zero(cols)), 0});
            }
        }
    };
    if (s.pos > 0) {
        offer(s.pos - 1);
    }
    if (drawOne_ && cyclePos_) {
        // One at a time with no cap on redeals, the turns pass every deck card: in turning order.
        for (int i = s.pos; i < 24; ++i) {
            if (s.deck >> i & 1u) {
                offer(i);
            }
        }
        for (int i = 0; i + 1 < s.pos; ++i) {
            if (s.deck >> i & 1u) {
                offer(i);
            }
        }
    }
    for (int guard = 0; guard < 64 && !(drawOne_ && cyclePos_); ++guard) {
        if (!StockEmpty(t)) {
            Turn(t, drawOne_ ? 1 : 3);
            offer(t.pos - 1);
        } else if (!wrapped && redeals < limits_.maxRedeals && t.deck != 0) {
            t.pos = 0;
            ++redeals;
            wrapped = true;
        } else {
            break;
        }
    }

    // A king that could move into a column emptied right now: from the deck, from home, or from under
    // a face-down card.
    bool kingCanFollow = false;
    for (int suit = 0; suit < 4 && !kingCanFollow; ++suit) {
        const int king = suit * 13 + 12;
        kingCanFollow = (deckCards >> king & 1u) || s.found[suit] == 13;
    }
    for (int col = 0; col < 7 && !kingCanFollow; ++col) {
        kingCanFollow = s.hidden[col] > 0 && s.upLen[col] > 0 && CodeRank(s.up[col][0]) == 13;
    }

    // Tableau runs onto other columns.
    for (int from = 0; from < 7; ++from) {
        for (int i = 0; i < s.upLen[from]; ++i) {
            int card = s.up[from][i];
            bool whole = i == 0;
            if (!whole && !allSplits_) {
                // Splitting a run mostly helps when the card it uncovers can go home.
                if (!FitsFoundation(s, s.up[from][i - 1])) {
                    continue;
                }
            }
            if (CodeRank(card) == 13) {
                if (whole && s.hidden[from] > 0 && firstEmpty >= 0) {
                    moves.push_back(Move{RunToColumn, uint8_t(from), uint8_t(firstEmpty), uint8_t(i)});
                }
                continue;
            }
            for (unsigned cols = onto[card] & ~(1u << from); cols != 0; cols &= cols - 1) {
                const int to = std::countr_zero(cols);
                // A whole run leaving a column with nothing face down only empties it: that could as well
                // wait until right before a king moves in.
                if (whole ? !pruning || s.hidden[from] > 0 || kingCanFollow
                          : !pruning || SplitUseful(s, from, i, to, hidden)) {
                    moves.push_back(Move{RunToColumn, uint8_t(from), uint8_t(to), uint8_t(i)});
                }
            }
        }
    }
    moves.insert(moves.end(), stockMoves.begin(), stockMoves.end());

    if (limits_.fromFoundation) {
        // A foundation top comes back down only to hold a card of the other colour one rank lower that
        // is still in play and not face down, and only when sending it home again is not already safe.
        for (int suit = 0; suit < 4; ++suit) {
            int r = s.found[suit];
            if (r < 3 || Safe(s, suit * 13 + r - 1)) {
                continue;
            }
            int card = suit * 13 + r - 1;
            if (complete_) {
                // A card taken down and left alone could as well come down later, right before its use,
                // and the line would play the same: a card laid on it, or the card under it at home
                // taken down too. So it comes down only when one of those can follow at once: a card of
                // the other colour one rank lower face up, in the deck or on top of its foundation, or a
                // column top for the card under it.
                bool useful = false;
                for (int o = suit < 2 ? 2 : 0, end = o + 2; o < end; ++o) {
                    int below = o * 13 + r - 2;
                    useful |= (s.found[o] < r - 1 && !(hidden >> below & 1u)) || s.found[o] == r - 1;
                }
                for (int to = 0; to < 7 && !useful && r - 1 >= 3; ++to) {
                    useful = s.upLen[to] && Fits(card - 1, TopCard(s, to));
                }
                if (!useful && prune_) {
                    continue;
                }
                if (r == 13 && firstEmpty >= 0) {
                    moves.push_back(Move{FoundationToColumn, uint8_t(suit), uint8_t(firstEmpty), 0});
                }
            } else {
                int other = suit < 2 ? 2 : 0;
                bool wanted = false;
                for (int o = other; o < other + 2; ++o) {
                    int below = o * 13 + r - 2;
                    wanted |= s.found[o] < r - 1 && !(hidden >> below & 1u);
                }
                if (!wanted) {
                    continue;
                }
            }
            for (int to = 0; to < 7; ++to) {
                if (s.upLen[to] && Fits(card, TopCard(s, to))) {
                    moves.push_back(Move{FoundationToColumn, uint8_t(suit), uint8_t(to), 0});
                }
            }
        }
    }

    // Column tops home.
    for (int col = 0; col < 7; ++col) {
        int top = TopCard(s, col);
        if (top != kNoCard && FitsFoundation(s, top) && (!pruning || HomeUseful(s, col, hidden, deckCards))) {
            moves.push_back(Move{TopToFoundation, uint8_t(col), 0, 0});
        }
    }
}

// Can every card still get home? A card can reach home, become a column top, or move off the card under
// it, in some line of play, only if the facts its rule asks for hold first; growing the facts from none
// until nothing changes therefore takes in all that any line can do, and maybe more. A card the facts
// never bring home can never get there, and the position is lost. The rules ask little of the deck (any
// deck card may be placed whenever a card it fits on may be a top) and of empty columns (once any column
// can be emptied, every king may move into one), and a king with nothing under it never moves into an
// empty column, since that only trades the two columns' places.
bool Search::Lost(const State& s) const {
    // Each column from the bottom: its cards, and for each the cards under it.
    uint8_t cards[7][20];
    int count[7];
    uint64_t below[52], carriers[52];  // cards under it; it and the face-up cards under it: any of them moves it
    uint64_t faceUp = 0, inColumns = 0;
    for (int col = 0; col < 7; ++col) {
        uint64_t column = 0, run = 0;
        count[col] = s.hidden[col] + s.upLen[col];
        for (int i = 0; i < count[col]; ++i) {
            const int c = i < s.hidden[col] ? hiddenCards_[col][i] : s.up[col][i - s.hidden[col]];
            const uint64_t bit = uint64_t{1} << c;
            cards[col][i] = uint8_t(c);
            below[c] = column;
            column |= bit;
            if (i >= s.hidden[col]) {
                faceUp |= bit;
                run |= bit;
            }
            carriers[c] = run | bit;
        }
        inColumns |= column;
    }
    const uint64_t deck = DeckCards(s);
    const uint64_t all = inColumns | deck;
    // The two cards of the other colour one rank higher (none for a king).
    static constexpr auto parents = [] {
        std::array<uint64_t, 52> table{};
        for (int c = 0; c < 52; ++c) {
            const int rank = c % 13 + 1;
            const int other = c / 13 < 2 ? 2 : 0;
            table[c] = rank == 13 ? 0 : (uint64_t{1} << (other * 13 + rank) | uint64_t{1} << ((other + 1) * 13 + rank));
        }
        return table;
    }();
    // tops: a card that can lie on top of a column, from the column, the deck or home; moves: a column
    // card that can move onto a top as the bottom of a run; reaches: a card that can go home.
    uint64_t tops = 0, moves = 0, reaches = 0;
    // A king moves into a column once one can be emptied: until the first is, every column still stands
    // on the card it stands on now, and that card has to move away or go home.
    bool empty = false;
    for (int col = 0; col < 7; ++col) {
        empty = empty || count[col] == 0;
    }
    // A suit's cards get home in rank order, so those that can are the ranks above its foundation up to
    // the first that cannot: next[suit] is that one.
    int next[4];
    for (int suit = 0; suit < 4; ++suit) {
        next[suit] = s.found[suit] + 1;
    }
    // Most positions are far from lost: every card is seen to get home after a few rounds.
    for (bool changed = true; changed && (all & ~reaches) != 0;) {
        const uint64_t topsBefore = tops, movesBefore = moves, reachesBefore = reaches;
        const bool emptyBefore = empty;
        // Down each column from its top, so that what one card can do shows at once for the card under
        // it: a card is uncovered once the one on it can leave it, by moving off it or going home.
        for (int col = 0; col < 7; ++col) {
            for (int i = count[col] - 1; i >= 0; --i) {
                const int c = cards[col][i];
                const uint64_t bit = uint64_t{1} << c;
                if (!(tops & bit) && (i + 1 == count[col] || ((moves | reaches) >> cards[col][i + 1] & 1u))) {
                    tops |= bit;
                }
                // A face-up card moves with the cards on it; a face-down one once it is uncovered.
                if (!(moves & bit) && ((faceUp | tops) & bit)) {
                    const uint64_t under = i > 0 ? uint64_t{1} << cards[col][i - 1] : 0;
                    if ((parents[c] & tops & ~under) != 0 || (CodeRank(c) == 13 && i > 0 && empty)) {
                        moves |= bit;
                    }
                }
            }
        }
        for (int col = 0; col < 7 && !empty; ++col) {
            empty = count[col] == 0 || ((moves | reaches) >> cards[col][0] & 1u) != 0;
        }
        for (uint64_t m = deck & ~tops; m; m &= m - 1) {
            const int c = std::countr_zero(m);
            if (CodeRank(c) == 13 ? empty : (parents[c] & tops) != 0) {
                tops |= uint64_t{1} << c;
            }
        }
        for (int suit = 0; suit < 4; ++suit) {
            for (; next[suit] <= 13; ++next[suit]) {
                const int c = suit * 13 + next[suit] - 1;
                const uint64_t bit = uint64_t{1} << c;
                if (inColumns & bit) {
                    // It has to become a top; the lower cards of its suit under it go home only once it
                    // has moved away.
                    const uint64_t lower = reaches & (uint64_t{0x1FFF} << (suit * 13));
                    if (!(tops & bit) || ((lower & below[c]) != 0 && (carriers[c] & moves) == 0)) {
                        break;
                    }
                }
                reaches |= bit;
            }
        }
        for (int suit = 0; suit < 4; ++suit) {
            // The cards of a foundation come down from its top.
            for (int r = s.found[suit]; r >= 1; --r) {
                const int c = suit * 13 + r - 1;
                if (!(tops >> c & 1u)) {
                    if (CodeRank(c) == 13 ? !empty : !(parents[c] & tops)) {
                        break;
                    }
                    tops |= uint64_t{1} << c;
                }
            }
        }
        changed = tops != topsBefore || moves != movesBefore || reaches != reachesBefore || empty != emptyBefore;
    }
    return (all & ~reaches) != 0;
}

// Turning one at a time with no cap on redeals, every deck card can be had at any time. One laid from
// the deck on a column top (a king into an empty column) and left alone could as well be laid right
// before the first move that needs it there, and the line would play the same: moves of the run it
// lands on carry it along or can come first, and its own way on (home, or onto another top) it can take
// straight from the deck. What needs it there is a card one rank lower of the other colour laid on it,
// so it is laid only when such a card can follow at once: face up, in the deck or on top of its
// foundation. Going home from the deck has its own rule.
bool Search::StockCardCanWait(const State& s, int card, uint64_t hidden) const {
    const int rank = CodeRank(card);
    if (rank == 1) {
        return true;  // nothing lies on an ace
    }
    for (int o = IsRedCode(card) ? 2 : 0, end = o + 2; o < end; ++o) {
        const int below = o * 13 + rank - 2;
        if (!(hidden >> below & 1u) && s.found[o] <= rank - 1) {
            return false;
        }
    }
    return true;
}

// Splitting the run of column `from` at i onto column `to` moves its upper part from the card under it
// to that card's twin. A split could as well be made later, right before the first move that needs it,
// and the line would play the same: moves of the split-off part, or of the run it lands on, or its top
// card going home, can be played first from where the part lay, with the split after them. What needs it
// is the card it uncovers going home, or moving with the cards under it, or the twin of the split-off
// part's first card laid on it. The split is searched only when one of those can follow at once.
bool Search::SplitUseful(const State& s, int from, int i, int to, uint64_t hidden) const {
    int tops[7];
    for (int col = 0; col < 7; ++col) {
        tops[col] = col == from ? s.up[from][i - 1] : col == to ? s.up[from][s.upLen[from] - 1] : TopCard(s, col);
    }
    return UncoveredUseful(s, from, i - 1, s.up[from][i], tops, to, hidden);
}

// A column top sent home, left alone, could as well go later, right before the first move that needs
// it gone: the card of its suit one rank higher going home, or one of the uses of the card it uncovers
// (as for a split). A top with nothing face up under it goes at once; tops safe to send home are gone
// already, by the automatic moves.
bool Search::HomeUseful(const State& s, int col, uint64_t hidden, uint64_t deckCards) const {
    if (s.upLen[col] == 1) {
        return true;
    }
    const int card = s.up[col][s.upLen[col] - 1];
    if (NextHomeCanFollow(s, card, deckCards)) {
        return true;
    }
    int tops[7];
    for (int c = 0; c < 7; ++c) {
        tops[c] = c == col ? s.up[col][s.upLen[col] - 2] : TopCard(s, c);
    }
    return UncoveredUseful(s, col, s.upLen[col] - 2, card, tops, -1, hidden);
}

// The card of the suit one rank higher can go home as the next move: it is a column top or in the deck.
bool Search::NextHomeCanFollow(const State& s, int card, uint64_t deckCards) const {
    if (CodeRank(card) == 13) {
        return true;  // a king home ends its suit: nothing follows, and the game needs it there
    }
    const int next = card + 1;
    if (deckCards >> next & 1u) {
        return true;
    }
    for (int c = 0; c < 7; ++c) {
        if (TopCard(s, c) == next) {
            return true;
        }
    }
    return false;
}

// What a card uncovered at index y of column `from` (the card `leaving` was on it) can be needed for
// at once, the tops given as they will be: going home, moving with the cards under it onto a top (or
// from the column's bottom, a king, into an empty column), or the twin of `leaving` laid on it.
bool Search::UncoveredUseful(const State& s, int from, int y, int leaving, const int (&tops)[7], int to,
                             uint64_t hidden) const {
    if (FitsFoundation(s, s.up[from][y])) {
        return true;
    }
    bool empty = false;
    for (int col = 0; col < 7; ++col) {
        empty |= col != from && col != to && ColumnEmpty(s, col);
    }
    for (int j = 0; j <= y; ++j) {
        const int card = s.up[from][j];
        if (j == 0 && CodeRank(card) == 13 && empty) {
            return true;
        }
        for (int col = 0; col < 7; ++col) {
            if (col != from && tops[col] != kNoCard && Fits(card, tops[col])) {
                return true;
            }
        }
    }
    const int twin = (CodeSuit(leaving) ^ 1) * 13 + CodeRank(leaving) - 1;
    return !(hidden >> twin & 1u) && s.found[CodeSuit(twin)] <= CodeRank(twin);
}

bool Search::Insert(uint64_t key, uint32_t node) {
    if (++used_ * 2 > slots_.size()) {
        Grow();
    }
    const Node& n = nodes_[node];
    for (uint64_t i = key & mask_;; i = (i + 1) & mask_) {
        Slot& slot = slots_[i];
        if (slot.key == 0) {
            slot = Slot{key, node, n.g, n.s.redeals};
            return true;
        }
        if (slot.key == key && Same(nodes_[slot.node].s, n.s)) {
            --used_;
            if ((anyLength_ || slot.g <= n.g) && slot.redeals <= n.s.redeals) {
                return false;
            }
            slot = Slot{key, node, n.g, n.s.redeals};
            return true;
        }
    }
}

void Search::Grow() {
    std::vector<Slot> slots(std::max<size_t>(slots_.size() * 2, 4096));
    uint64_t mask = slots.size() - 1;
    for (const Slot& old : slots_) {
        if (old.key != 0) {
            uint64_t i = old.key & mask;
            while (slots[i].key != 0) {
                i = (i + 1) & mask;
            }
            slots[i] = old;
        }
    }
    slots_.swap(slots);
    mask_ = mask;
}

SolveResult Search::Run(int weight, uint64_t budget, uint64_t improve, int bound, double seconds) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    SolveResult result;

    nodes_.clear();
    slots_.clear();
    used_ = 0;
    Grow();
    cancelled_ = false;
    // A play search takes its whole store at once, so that growing it never doubles the memory it holds.
    nodes_.reserve(memoryLimit_ == UINT64_MAX ? 4096 : std::min<uint64_t>(budget, memoryLimit_ * 2 / 3 / sizeof(Node)));

    State root = root_;
    Emitter rootEmitter(nullptr);
    Prepare(root, rootEmitter);
    nodes_.push_back(Node{root, UINT32_MAX, Move{}, uint16_t(rootEmitter.count)});
    Insert(Hash(root), 0);

    // Deepest first among equals. The stock's own turns count once, and every waste card buried under
    // the top one more, since it will take a redeal and a turn unless the cards above it go first.
    std::vector<std::vector<uint32_t>> buckets(2048);
    auto score = [&](int g, const State& st) {
        return g + weight * Estimate(st) + StockEstimate(st) + WasteBelowTop(st) / (drawOne_ ? 1 : 3);
    };
    size_t low = score(nodes_[0].g, root);
    if (!(cutLost_ && Lost(root))) {
        buckets[low].push_back(0);
    }

    std::vector<Move> moves;
    uint32_t goal = AllOpen(root) ? 0 : UINT32_MAX;
    int best = bound;
    uint32_t expanded = 0;
    SolveStatus stop = SolveStatus::Unsolvable;

    while (goal != 0) {
        while (low < buckets.size() && buckets[low].empty()) {
            ++low;
        }
        if (low >= buckets.size()) {
            break;
        }
        uint32_t current = buckets[low].back();
        buckets[low].pop_back();
        if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) {
            cancelled_ = true;
            stop = SolveStatus::TimeLimit;
            break;
        }
        if ((++expanded & 255) == 0 &&
            std::chrono::duration<double>(Clock::now() - start).count() > seconds) {
            stop = SolveStatus::TimeLimit;
            break;
        }
        State s = nodes_[current].s;
        int g = nodes_[current].g;
        if (g + Estimate(s) + StockEstimate(s) >= best) {
            continue;
        }
        GenerateMoves(s, moves);
        for (const Move& m : moves) {
            State child = s;
            Emitter e(nullptr);
            Apply(child, m, e);
            int childG = g + e.count;
            if (AllOpen(child)) {
                childG += 52 - Home(child);
            }
            if (childG + Estimate(child) + StockEstimate(child) >= best) {
                continue;
            }
            if (nodes_.size() >= budget || Bytes() > memoryLimit_) {
                stop = SolveStatus::StateLimit;
                break;
            }
            nodes_.push_back(Node{child, current, m, uint16_t(childG)});
            uint32_t index = uint32_t(nodes_.size() - 1);
            if (AllOpen(child)) {
                if (goal == UINT32_MAX) {
                    budget = std::min<uint64_t>(budget, nodes_.size() * (improve + 1));
                }
                goal = index;
                best = childG;
                continue;
            }
            if (!Insert(Hash(child), index)) {
                nodes_.pop_back();
                continue;
            }
            if (cutLost_ && MayBury(m) && Lost(child)) {
                continue;  // stored, so that it is not reached again, but not searched from
            }
            size_t f = score(childG, child);
            if (f >= buckets.size()) {
                buckets.resize(f + 1);
            }
            buckets[f].push_back(index);
            low = std::min(low, f);
        }
        if (stop == SolveStatus::StateLimit) {
            break;
        }
    }

    result.states = uint32_t(nodes_.size());
    peakBytes_ = std::max(peakBytes_, Bytes());
    result.timeCut = stop == SolveStatus::TimeLimit;
    if (goal != UINT32_MAX) {
        std::vector<Move> path;
        for (uint32_t n = goal; n != 0; n = nodes_[n].parent) {
            path.push_back(nodes_[n].move);
        }
        std::reverse(path.begin(), path.end());
        Rebuild(path, result);
    } else {
        result.status = stop;
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

SolveResult Search::Exhaust(uint64_t budget, double seconds) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    SolveResult result;
    cancelled_ = false;

    if (4096 * sizeof(Key) > memoryLimit_) {
        result.status = SolveStatus::StateLimit;
        return result;
    }
    // Open addressing. The table starts small so that a small search stays quick and doubles while it
    // is at most 7/10 full; when a doubling would leave no room for the next one it grows once into all
    // the memory left instead, and may then fill to 8/10. The size need not be a power of two.
    std::vector<Key> table(4096);
    uint64_t size = table.size();
    uint64_t room = size * 7 / 10;
    uint64_t stored = 0;
    bool last = false;
    auto home = [&](uint64_t hash) {
        __extension__ using Wide = unsigned __int128;
        return uint64_t(Wide{hash} * size >> 64);
    };
    auto place = [&](const Key& key, uint64_t hash) -> Key& {
        for (uint64_t i = home(hash);; i = i + 1 == size ? 0 : i + 1) {
            if (table[i].Empty() || table[i].SameAs(key)) {
                return table[i];
            }
        }
    };
    auto grow = [&](uint64_t slots) {
        std::vector<Key> old(slots);
        old.swap(table);
        size = table.size();
        for (const Key& key : old) {
            if (!key.Empty()) {
                place(key, key.Hash()) = key;
            }
        }
    };
    // True when the state is new, or now reached with fewer redeals made (then searched again).
    auto insert = [&](const Key& key, uint64_t hash) {
        Key& slot = place(key, hash);
        if (slot.Empty()) {
            slot = key;
            ++stored;
            return true;
        }
        if (slot.Redeals() <= key.Redeals()) {
            return false;
        }
        slot = key;
        return true;
    };

    // A state is stored when it is first reached and waits in `pool` for its turn; the frames on the
    // stack are the line being searched, each owning the run of the pool its new successors took.
    struct Waiting {
        State s;
        Move via;  // the move that reaches it
    };
    struct Frame {
        uint32_t next;  // the next successor to search, an index into `pool`
        uint32_t end;
        Move via;
    };
    struct Child {
        State s;
        Key key;
        uint64_t hash;
        Move via;
    };
    std::vector<Frame> stack;
    std::vector<Waiting> pool;
    std::vector<Move> moves;
    std::vector<Child> children;
    auto bytes = [&] {
        return table.size() * sizeof(Key) + stack.capacity() * sizeof(Frame) + pool.capacity() * sizeof(Waiting) +
               children.capacity() * sizeof(Child);
    };

    std::vector<Move> path;
    bool won = false;
    SolveStatus stop = SolveStatus::Unsolvable;
    // Puts the new successors of the top frame's state on the pool; false when the search ends here.
    auto expand = [&](const State& s) {
        GenerateMoves(s, moves);
        children.clear();
        for (const Move& m : moves) {
            Child& c = children.emplace_back(Child{s, Key{}, 0, m});
            Emitter e(nullptr);
            Apply(c.s, m, e);
            if (AllOpen(c.s)) {
                for (size_t i = 1; i < stack.size(); ++i) {
                    path.push_back(stack[i].via);
                }
                path.push_back(m);
                won = true;
                return false;
            }
            c.key = Pack(c.s);
            c.hash = c.key.Hash();
            // The table is far larger than the caches: ask for every successor's slot before the first
            // is looked at.
#if defined(__GNUC__)
            __builtin_prefetch(&table[home(c.hash)]);
#endif
        }
        for (const Child& c : children) {
            if (stored >= budget) {
                stop = SolveStatus::StateLimit;
                return false;
            }
            if (stored + 1 > room) {
                // Growing holds the old table and the new one together for a moment. What the stack
                // may still take is kept aside: a quarter of what it holds now, and at least a megabyte.
                const uint64_t spare = std::max<uint64_t>(uint64_t{1} << 20, (bytes() - size * sizeof(Key)) / 4);
                const uint64_t held = bytes() + spare;
                uint64_t slots = 2 * size;
                if (!last && held + (slots + 2 * slots) * sizeof(Key) > memoryLimit_) {
                    // The next doubling would not fit: take all that is left now.
                    slots = held < memoryLimit_ ? (memoryLimit_ - held) / sizeof(Key) : 0;
                    last = true;
                }
                if (slots * 7 / 10 <= room || held + slots * sizeof(Key) > memoryLimit_) {
                    stop = SolveStatus::StateLimit;
                    return false;
                }
                peakBytes_ = std::max(peakBytes_, bytes() + slots * sizeof(Key));
                grow(slots);
                room = last ? size * 8 / 10 : size * 7 / 10;
            }
            // A lost state is stored, so that it is not looked at again, but never searched from.
            if (insert(c.key, c.hash) && !(cutLost_ && MayBury(c.via) && Lost(c.s))) {
                pool.push_back(Waiting{c.s, c.via});
            }
        }
        stack.back().end = uint32_t(pool.size());
        if (bytes() > memoryLimit_) {
            stop = SolveStatus::StateLimit;
            return false;
        }
        return true;
    };

    State root = root_;
    Emitter rootEmitter(nullptr);
    Prepare(root, rootEmitter);
    won = AllOpen(root);
    if (!won && !(cutLost_ && Lost(root))) {
        Key key = Pack(root);
        insert(key, key.Hash());
        stack.push_back(Frame{0, 0, Move{}});
        if (!expand(root)) {
            stack.clear();
        }
    }
    uint32_t steps = 0;
    while (!won && !stack.empty()) {
        if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) {
            cancelled_ = true;
            stop = SolveStatus::TimeLimit;
            break;
        }
        if ((++steps & 127) == 0 && std::chrono::duration<double>(Clock::now() - start).count() > seconds) {
            stop = SolveStatus::TimeLimit;
            break;
        }
        Frame& top = stack.back();
        if (top.next == top.end) {
            // A frame's successors are the pool's tail; its parent's end where they began.
            stack.pop_back();
            pool.resize(stack.empty() ? 0 : stack.back().end);
            continue;
        }
        const Waiting next = pool[top.next++];
        stack.push_back(Frame{uint32_t(pool.size()), uint32_t(pool.size()), next.via});
        if (!expand(next.s)) {
            break;
        }
    }

    peakBytes_ = std::max(peakBytes_, bytes());
    result.states = uint32_t(stored);
    result.timeCut = stop == SolveStatus::TimeLimit;
    if (won) {
        Rebuild(path, result);
        // A line that does not replay to a win is a fault; it must never turn into "no win".
        if (result.status != SolveStatus::Solved) {
            result.status = SolveStatus::StateLimit;
        }
    } else {
        result.status = stop;
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

void Search::Rebuild(const std::vector<Move>& path, SolveResult& result) const {
    State s = root_;
    Emitter e(&result.records);
    Prepare(s, e);
    for (const Move& m : path) {
        Apply(s, m, e);
    }
    Finish(s, e);
    // A replay that does not end with every card home would be a fault here; never hand it out.
    result.status = Home(s) == 52 ? SolveStatus::Solved : SolveStatus::Unsolvable;
    result.redeals = int(std::count_if(result.records.begin(), result.records.end(),
                                       [](const Record& r) { return r.kind == kKindReverseDeck; }));
    if (result.status != SolveStatus::Solved) {
        result.records.clear();
    }
}

}  // namespace

std::array<uint8_t, 52> Deal::DealOrder() const {
    std::array<uint8_t, 52> order{};
    int k = 0;
    for (int col = 0; col < 7; ++col) {
        for (int i = 0; i <= col; ++i) {
            order[k++] = columns[col][i];
        }
    }
    for (int i = 0; i < 24; ++i) {
        order[k++] = stock[i];
    }
    return order;
}

Deal Deal::FromDealOrder(const std::array<uint8_t, 52>& order) {
    Deal deal;
    int k = 0;
    for (int col = 0; col < 7; ++col) {
        for (int i = 0; i <= col; ++i) {
            deal.columns[col][i] = order[k++];
        }
    }
    for (int i = 0; i < 24; ++i) {
        deal.stock[i] = order[k++];
    }
    return deal;
}

Deal ShuffledDeal(uint64_t seed) {
    std::array<uint8_t, 52> cards{};
    for (int i = 0; i < 52; ++i) {
        cards[i] = uint8_t(i);
    }
    uint64_t state = seed;
    for (int i = 51; i > 0; --i) {
        // Rejection sampling keeps every position equally likely.
        uint64_t bound = uint64_t(i) + 1;
        uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        uint64_t r;
        do {
            r = SplitMix(state);
        } while (r >= limit);
        std::swap(cards[i], cards[r % bound]);
    }
    return Deal::FromDealOrder(cards);
}

SolveResult Solve(const Deal& deal, bool drawOne, const SolveLimits& limits) {
    uint64_t improve = limits.shorten >= 0 ? uint64_t(limits.shorten) : drawOne ? 6 : 3;
    Search search(deal, drawOne, limits);
    SolveResult first = search.Run(3, limits.stateLimit, improve, INT32_MAX, limits.timeLimit);
    uint64_t second = limits.secondPass >= 0 ? uint64_t(limits.secondPass) : drawOne ? 2 : 0;
    if (second == 0 || first.status != SolveStatus::Solved || first.states >= limits.stateLimit) {
        return first;
    }
    // A lighter weight on the estimate finds shorter solutions but searches wider; the first solution's
    // length bounds it and the states it took set its budget.
    uint64_t budget = std::min<uint64_t>(limits.stateLimit - first.states, first.states * second);
    SolveResult shorter =
        search.Run(2, budget, 0, int(first.records.size()), std::max(0.0, limits.timeLimit - first.seconds));
    SolveResult& kept = shorter.status == SolveStatus::Solved ? shorter : first;
    kept.timeCut = first.timeCut || shorter.status == SolveStatus::TimeLimit;
    kept.states = first.states + shorter.states;
    kept.seconds = first.seconds + shorter.seconds;
    return kept;
}

Position Position::FromDeal(const Deal& deal, bool drawOne, int redealsLeft) {
    Position p;
    for (int col = 0; col < 7; ++col) {
        p.hidden[col].assign(deal.columns[col].begin(), deal.columns[col].begin() + col);
        p.up[col] = {deal.columns[col][col]};
    }
    p.deck.assign(deal.stock.begin(), deal.stock.end());
    p.drawOne = drawOne;
    p.redealsLeft = redealsLeft;
    return p;
}

bool Position::IsValid() const {
    uint64_t seen = 0;
    int count = 0;
    auto take = [&](int code) {
        if (code < 0 || code >= 52 || (seen >> code & 1u)) {
            return false;
        }
        seen |= uint64_t{1} << code;
        ++count;
        return true;
    };
    for (int suit = 0; suit < 4; ++suit) {
        if (home[suit] > 13) {
            return false;
        }
        for (int r = 0; r < home[suit]; ++r) {
            if (!take(suit * 13 + r)) {
                return false;
            }
        }
    }
    for (int col = 0; col < 7; ++col) {
        if (hidden[col].size() > 6 || up[col].size() > 13) {
            return false;
        }
        for (uint8_t code : hidden[col]) {
            if (!take(code)) {
                return false;
            }
        }
        for (size_t i = 0; i < up[col].size(); ++i) {
            if (!take(up[col][i]) || (i > 0 && !Fits(up[col][i], up[col][i - 1]))) {
                return false;
            }
        }
    }
    if (deck.size() > 24 || wasteCount < 0 || size_t(wasteCount) > deck.size() || redealsLeft < 0) {
        return false;
    }
    for (uint8_t code : deck) {
        if (!take(code)) {
            return false;
        }
    }
    return count == 52;
}

PlayResult SearchWinnable(const Position& position, const PlayLimits& limits) {
    PlayResult result;
    if (!position.IsValid()) {
        return result;
    }
    SolveLimits solve;
    solve.maxRedeals = position.redealsLeft;
    Search search(position, solve);
    search.SetPlay(limits.memoryLimit, limits.cancel, limits.everySplit, limits.cutWaiting);
    // The first win found is enough: no search for a shorter one. The narrow search finds most wins
    // quickly; its "no win" counts for nothing, since it leaves legal moves out.
    SolveResult found = search.Run(3, limits.stateLimit, 0, INT32_MAX, limits.timeLimit);
    result.states = found.states;
    result.seconds = found.seconds;
    // The narrow search stopped at its own state limit leaves the time it did not use to the complete one.
    if (found.status == SolveStatus::Unsolvable || (found.status == SolveStatus::StateLimit && !search.Cancelled())) {
        // Only a search over every legal move may say that no win is left.
        search.Release();
        search.SetComplete(true);
        const double left = std::max(0.0, limits.timeLimit - result.seconds);
        const uint64_t keys = limits.completeStateLimit > 0 ? limits.completeStateLimit : UINT64_MAX;
        found = limits.cutWaiting ? search.Exhaust(keys, left)
                                  : search.Run(3, limits.stateLimit, 0, INT32_MAX, left);
        result.states = std::max(result.states, found.states);
        result.seconds += found.seconds;
    }
    result.peakBytes = search.PeakBytes();

    result.cancelled = search.Cancelled();
    if (found.status == SolveStatus::Solved) {
        result.answer = Winnable::Yes;
        result.records = std::move(found.records);
    } else if (found.status == SolveStatus::Unsolvable) {
        result.answer = Winnable::No;
    }
    return result;
}

std::string SolutionLine(const std::vector<Record>& records) {
    std::string line;
    for (size_t i = 0; i < records.size(); ++i) {
        if (i) {
            line += '*';
        }
        line += std::to_string(records[i].kind) + ':' + std::to_string(records[i].from) + ':' +
                std::to_string(records[i].to);
    }
    return line;
}

std::string DeckLine(const Deal& deal) {
    auto order = deal.DealOrder();
    std::string line;
    int k = 0;
    for (int col = 0; col < 7; ++col) {
        for (int i = 0; i <= col; ++i, ++k) {
            int code = order[k];
            if (k) {
                line += '*';
            }
            line += std::to_string(CodeToId(code)) + ':' + std::to_string(CodeRank(code)) + ':' +
                    std::to_string(CodeSuit(code)) + ':' + (i == col ? "1" : "0");
        }
    }
    for (; k < 52; ++k) {
        int code = order[k];
        line += '*' + std::to_string(CodeToId(code)) + ':' + std::to_string(CodeRank(code)) + ':' +
                std::to_string(CodeSuit(code)) + ":0";
    }
    return line;
}

}  // namespace solver
