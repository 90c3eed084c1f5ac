/*
 * Times the solver and the replay of its solutions over one shared list of shuffled deals. The
 * list is built on first use and kept for the rest of the process. The solving benchmark passes
 * one deal per iteration to Solve and turns the summed results into counters after the loop. The
 * replay benchmark solves during setup, and its timed loop only replays the text form of a deal
 * and its solution.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Runner.h"
#include "solver/Solver.h"
#include "Verify.h"

namespace {

using namespace dealgen;

constexpr int kDeals = 64;

const std::vector<Deal>& Deals() {
    static const std::vector<Deal> deals = [] {
        std::vector<Deal> d;
        for (int i = 0; i < kDeals; ++i) {
            d.push_back(ShuffledDeal(DealSeed(1, i)));
        }
        return d;
    }();
    return deals;
}

// One deal per iteration, cycling through the same 64 random deals; states/s is the search rate.
// maxRedeals -1 lifts the redeal cap.
void BM_Solve(benchmark::State& state) {
    bool drawOne = state.range(0) == 1;
    SolveLimits limits;
    limits.stateLimit = static_cast<uint32_t>(state.range(1));
    limits.maxRedeals = state.range(2) < 0 ? SolveLimits::kUnlimitedRedeals : int(state.range(2));
    double states = 0, solved = 0, records = 0;
    size_t i = 0;
    for (auto _ : state) {
        SolveResult r = Solve(Deals()[i++ % kDeals], drawOne, limits);
        states += r.states;
        if (r.status == SolveStatus::Solved) {
            solved += 1;
            records += double(r.records.size());
        }
        benchmark::DoNotOptimize(r.records.data());
    }
    state.counters["deals/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["states/s"] = benchmark::Counter(states, benchmark::Counter::kIsRate);
    state.counters["solved%"] = 100 * solved / double(state.iterations());
    // Averaged over solved deals only, with 0 when none was solved, which avoids dividing by zero.
    state.counters["records"] = solved ? records / solved : 0;
}
// The iteration count equals the number of deals, so i runs from 0 to 63 and each deal is solved
// exactly once per argument set. A count of 100 would take the first 36 deals twice and skew
// solved% and records towards them.
BENCHMARK(BM_Solve)
    ->ArgNames({"draw", "stateLimit", "maxRedeals"})
    ->Args({1, 200000, 2})
    ->Args({3, 200000, 2})
    ->Args({1, 200000, -1})
    ->Args({3, 200000, -1})
    ->Iterations(kDeals)
    ->Unit(benchmark::kMillisecond);

// Replaying one solved deal through the game's commands, as `dealgen verify` does for each deal.
void BM_VerifyDeal(benchmark::State& state) {
    bool drawOne = state.range(0) == 1;
    std::string deck, solution;
    // Stops at the first deal Solve finishes under the default limits.
    for (const Deal& deal : Deals()) {
        SolveResult r = Solve(deal, drawOne, SolveLimits{});
        if (r.status == SolveStatus::Solved) {
            deck = DeckLine(deal);
            solution = SolutionLine(r.records);
            break;
        }
    }
    for (auto _ : state) {
        int redeals = 0;
        std::string error = VerifyDeal(deck, solution, drawOne, redeals);
        // SkipWithError does not leave the loop by itself, hence the break.
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
}
BENCHMARK(BM_VerifyDeal)->ArgName("draw")->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
