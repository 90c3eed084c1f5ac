/*
 * Solves a few seeded deals and hands the recorded moves, as deck and solution text, to a replay
 * that returns an empty string for a win or a message for the first fault. The solver and the
 * replay thus check each other, down to the number of redeals. A state count bounds the searches,
 * so neither machine speed nor thread count should change a result. The later tests damage a
 * solved sample on purpose and expect the message that fits the damage, first for one deal and
 * then for a whole file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Runner.h"
#include "solver/Solver.h"
#include "Verify.h"

namespace {

using namespace dealgen;

// Together with the state limit these fix which deals are solved. The tests below need at least
// two solved deals for each draw mode, so a change here can leave them without samples.
constexpr uint64_t kSeed = 5;
constexpr int kDeals = 4;

SolveLimits SmallLimits() {
    SolveLimits limits;
    limits.stateLimit = 30000;
    limits.timeLimit = 600;  // never reached: the state limit decides
    return limits;
}

std::vector<DealOutcome> Solved(bool drawOne, int threads) {
    return SolveRange(kSeed, 0, kDeals, drawOne, SmallLimits(), threads, nullptr);
}

TEST(SolutionCheck, SolverRecordsReplayAsWinsThroughTheGameCommands) {
    for (bool drawOne : {true, false}) {
        int solved = 0;
        for (const DealOutcome& o : Solved(drawOne, 2)) {
            // A deal the small limit leaves undecided, or one that cannot be won, has no solution
            // to replay. The floor on `solved` at the end makes sure enough deals got past this
            // point.
            if (o.result.status != SolveStatus::Solved) {
                continue;
            }
            ++solved;
            // Starts at a value no replay can produce, so the comparison below also shows that
            // VerifyDeal filled it in.
            int redeals = -1;
            EXPECT_EQ(VerifyDeal(DeckLine(o.deal), SolutionLine(o.result.records), drawOne, redeals), "")
                << "deal " << o.index << (drawOne ? " draw one" : " draw three");
            EXPECT_EQ(redeals, o.result.redeals);
            for (const Record& r : o.result.records) {
                if (drawOne) {
                    // Kinds 3 to 5 turn stock cards, and the kind is the number of cards plus 2:
                    // kind 4 turns two and kind 5 turns three.
                    EXPECT_TRUE(r.kind != 4 && r.kind != 5) << "draw one turns one card at a time";
                }
            }
        }
        EXPECT_GE(solved, 2) << (drawOne ? "draw one" : "draw three");
    }
}

TEST(SolutionCheck, ResultsDoNotDependOnThreadCount) {
    for (bool drawOne : {true, false}) {
        auto one = Solved(drawOne, 1);
        auto three = Solved(drawOne, 3);
        ASSERT_EQ(one.size(), three.size());
        // Results come back in deal order whichever thread finished first, so the same index must
        // hold the same deal.
        for (size_t i = 0; i < one.size(); ++i) {
            EXPECT_EQ(DeckLine(one[i].deal), DeckLine(three[i].deal));
            EXPECT_EQ(one[i].result.status, three[i].result.status);
            EXPECT_EQ(one[i].result.records, three[i].result.records);
        }
    }
}

int ReverseDecks(const std::vector<Record>& records) {
    int n = 0;
    for (const Record& r : records) {
        // The comparison adds 1 for a redeal record, which is kind 6, and 0 for the rest.
        n += r.kind == 6;
    }
    return n;
}

TEST(SolutionCheck, RedealCapIsKeptAndCanBeLifted) {
    int checked = 0;
    for (bool drawOne : {true, false}) {
        for (int cap : {0, 1}) {
            SolveLimits limits = SmallLimits();
            limits.maxRedeals = cap;
            for (const DealOutcome& o : SolveRange(kSeed, 0, kDeals, drawOne, limits, 2, nullptr)) {
                if (o.result.status == SolveStatus::Solved) {
                    ++checked;
                    EXPECT_LE(o.result.redeals, cap) << "deal " << o.index;
                    // The solver's own count must agree with the redeal records it wrote, as the
                    // replay follows the records.
                    EXPECT_EQ(ReverseDecks(o.result.records), o.result.redeals) << "deal " << o.index;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
    // Draw three deal 636 of seed 1 cannot be won in three passes, but can in more.
    Deal deal = ShuffledDeal(DealSeed(1, 636));
    SolveLimits limits = SmallLimits();
    // The cap is left at its default here, which allows two redeals and so three passes.
    // Unsolvable has to be reached within the state limit, and the same limits with the cap lifted
    // then give a win.
    EXPECT_EQ(Solve(deal, false, limits).status, SolveStatus::Unsolvable);
    limits.maxRedeals = SolveLimits::kUnlimitedRedeals;
    SolveResult open = Solve(deal, false, limits);
    ASSERT_EQ(open.status, SolveStatus::Solved);
    EXPECT_GT(open.redeals, 2);
    EXPECT_EQ(ReverseDecks(open.records), open.redeals);
    // The replay wins; only the Vegas check refuses it.
    int redeals = 0;
    // The redeals are counted even though an error comes back, so the caller can still compare
    // them.
    std::string error = VerifyDeal(DeckLine(deal), SolutionLine(open.records), false, redeals);
    EXPECT_NE(error.find("more than two"), std::string::npos) << error;
    EXPECT_EQ(redeals, open.redeals);
}

TEST(SolutionCheck, FoundationCardComingBackDownWinsADealLostWithoutIt) {
    // Draw three deal 995 of seed 1: every win within two redeals takes a card back off a foundation.
    Deal deal = ShuffledDeal(DealSeed(1, 995));
    SolveLimits limits = SmallLimits();
    // Gives both searches more room than the usual 30000 states. Between them just
    // `fromFoundation` changes, so the different outcomes are due to it.
    limits.stateLimit = 100000;
    limits.fromFoundation = false;
    EXPECT_EQ(Solve(deal, false, limits).status, SolveStatus::Unsolvable);
    limits.fromFoundation = true;
    SolveResult r = Solve(deal, false, limits);
    ASSERT_EQ(r.status, SolveStatus::Solved);
    int redeals = 0;
    EXPECT_EQ(VerifyDeal(DeckLine(deal), SolutionLine(r.records), false, redeals), "");
}

TEST(SolutionCheck, SecondPassKeepsOnlyShorterLegalSolutions) {
    for (bool drawOne : {true, false}) {
        SolveLimits limits = SmallLimits();
        limits.secondPass = 0;
        auto single = SolveRange(kSeed, 0, kDeals, drawOne, limits, 2, nullptr);
        limits.secondPass = 4;
        auto twice = SolveRange(kSeed, 0, kDeals, drawOne, limits, 2, nullptr);
        for (size_t i = 0; i < single.size(); ++i) {
            // The second pass may shorten a solution but must not change whether a deal counts as
            // solved.
            ASSERT_EQ(single[i].result.status, twice[i].result.status) << "deal " << i;
            if (twice[i].result.status != SolveStatus::Solved) {
                continue;
            }
            // Equal length is allowed, for a deal where the second pass finds nothing shorter.
            EXPECT_LE(twice[i].result.records.size(), single[i].result.records.size()) << "deal " << i;
            EXPECT_LE(twice[i].result.states, limits.stateLimit) << "deal " << i;
            int redeals = 0;
            EXPECT_EQ(
                VerifyDeal(DeckLine(twice[i].deal), SolutionLine(twice[i].result.records), drawOne, redeals),
                "")
                << "deal " << i;
        }
    }
}

TEST(SolutionCheck, ShuffledDealIsAPermutationFixedBySeed) {
    auto order = ShuffledDeal(42).DealOrder();
    std::vector<bool> seen(52, false);
    for (uint8_t code : order) {
        // Must come before the code is used as an index: a value of 52 or more would reach past
        // the end of `seen`.
        ASSERT_LT(code, 52);
        EXPECT_FALSE(seen[code]);
        seen[code] = true;
    }
    EXPECT_EQ(ShuffledDeal(42).DealOrder(), order);
    EXPECT_NE(ShuffledDeal(43).DealOrder(), order);
}

// A solved deal of each mode and its records, for the broken copies below.
struct Sample {
    std::string deck;
    std::vector<Record> records;
};

const Sample& SolvedSample(bool drawOne) {
    static const auto find = [](bool one) {
        for (const DealOutcome& o : Solved(one, 2)) {
            if (o.result.status == SolveStatus::Solved) {
                return Sample{DeckLine(o.deal), o.result.records};
            }
        }
        return Sample{};
    };
    // Solved once, on the first call, for both draw modes, and then shared by the tests below.
    // Callers get a const reference and copy the records before editing them. If no deal was
    // solved the sample is empty.
    static const Sample one = find(true), three = find(false);
    return drawOne ? one : three;
}

// Returns the size of the list when nothing matches. The edits below use the result directly as a
// position, so they need a sample that contains such a record.
size_t FirstOf(const std::vector<Record>& records, const std::function<bool(const Record&)>& match) {
    for (size_t i = 0; i < records.size(); ++i) {
        if (match(records[i])) {
            return i;
        }
    }
    return records.size();
}

TEST(SolutionCheck, BrokenSolutionsAreCaughtAtTheFaultyRecord) {
    struct Case {
        const char* what;
        bool drawOne;
        std::function<void(std::vector<Record>&)> edit;
        std::string message;
    };
    auto isTurnCard = [](const Record& r) { return r.kind == 2; };
    auto isShift = [](const Record& r) { return r.kind >= 3 && r.kind <= 5; };
    // Kind 1 moves a card. A positive target is the id of the card it lands on, while places
    // without a card have negative numbers.
    auto isColumnMove = [](const Record& r) { return r.kind == 1 && r.to > 0; };
    std::vector<Case> cases = {
        {"a missing turn of an uncovered card", true,
         [&](auto& r) { r.erase(r.begin() + FirstOf(r, isTurnCard)); }, "face down"},
        {"a turn of a card already face up", true,
         [&](auto& r) {
             size_t i = FirstOf(r, isTurnCard);
             // Puts a copy right behind the original, so the second turn meets a card that is
             // already face up. vector::insert may take an element of the same vector.
             r.insert(r.begin() + i + 1, r[i]);
         },
         "not a face-down top of a column"},
        {"a redeal on a full stock", true,
         [](auto& r) {
             // At the very front nothing has been turned yet, so the stock is still full.
             r.insert(r.begin(), Record{6, -1, -1});
         },
         "a redeal while the stock holds cards"},
        {"a two-card turn in draw three", false, [&](auto& r) { r[FirstOf(r, isShift)].kind = 4; },
         "a turn of 2 cards where the stock gives 3"},
        {"a move onto a card that is not its target", true,
         [&](auto& r) {
             size_t i = FirstOf(r, isColumnMove);
             // Makes the card its own target, which is bound to lie in the pile it would leave.
             r[i].to = r[i].from;
         },
         "the target is in the moving card's own pile"},
        {"a move to an empty column's zone while the column holds cards", true,
         [&](auto& r) { r[FirstOf(r, isColumnMove)].to = -105; }, "not empty"},
        {"a solution cut short", true, [](auto& r) { r.pop_back(); }, "ends without a won table"},
        {"a solution cut short", false, [](auto& r) { r.pop_back(); }, "ends without a won table"},
    };
    for (const Case& c : cases) {
        const Sample& sample = SolvedSample(c.drawOne);
        ASSERT_FALSE(sample.records.empty());
        int redeals = 0;
        // The untouched sample must pass first, so that the error further down can be put down to
        // the edit.
        ASSERT_EQ(VerifyDeal(sample.deck, SolutionLine(sample.records), c.drawOne, redeals), "");
        std::vector<Record> broken = sample.records;
        c.edit(broken);
        std::string error = VerifyDeal(sample.deck, SolutionLine(broken), c.drawOne, redeals);
        EXPECT_NE(error, "") << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SolutionCheck, DeckNumberedOtherwiseIsRejected) {
    const Sample& sample = SolvedSample(true);
    std::string deck = sample.deck;
    // Swap the ids of the first two cards: still distinct, but no longer suit * 13 + rank.
    size_t a = deck.find(':'), b = deck.find('*');
    size_t c = deck.find(':', b);
    std::string first = deck.substr(0, a), second = deck.substr(b + 1, c - b - 1);
    deck = second + deck.substr(a, b + 1 - a) + first + deck.substr(c);
    int redeals = 0;
    EXPECT_NE(VerifyDeal(deck, SolutionLine(sample.records), true, redeals).find("suit * 13 + rank"),
              std::string::npos);
}

TEST(SolutionCheck, FileReportNamesTheFailingDealAndCountsRedeals) {
    const Sample& sample = SolvedSample(true);
    std::string good = sample.deck + "\r\n" + SolutionLine(sample.records) + "\r\n";
    std::vector<Record> cut = sample.records;
    cut.pop_back();
    std::string bad = sample.deck + "\r\n" + SolutionLine(cut) + "\r\n";

    VerifyReport ok = VerifyDealText(good + good, true);
    EXPECT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(ok.deals, 2u);
    EXPECT_EQ(ok.lengthMax, sample.records.size());
    // The array counts deals by their number of redeals, 0 to 2, so its entries add up to the two
    // deals in the text.
    EXPECT_EQ(ok.redeals[0] + ok.redeals[1] + ok.redeals[2], 2u);

    VerifyReport failed = VerifyDealText(good + bad + good, true);
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.error.find("deal 2 (lines 3-4)"), std::string::npos) << failed.error;
    // A text without a single deal is refused, although it contains no faulty one.
    EXPECT_FALSE(VerifyDealText("", true).ok);

    // A deck line left without its solution line is no deal, and the file is refused.
    VerifyReport unpaired = VerifyDealText(good + sample.deck + "\r\n", true);
    EXPECT_FALSE(unpaired.ok);
    EXPECT_NE(unpaired.error.find("line 3: a deck line without its solution line"), std::string::npos)
        << unpaired.error;
}

}  // namespace
