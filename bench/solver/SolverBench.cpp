#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "BenchStage.h"
#include "PlayedDeal.h"
#include "control/WinnableWatch.h"
#include "logic/DealLibrary.h"
#include "platform/Resources.h"
#include "solver/BoardPosition.h"

namespace {

constexpr int DealsPerMode = 60;

std::vector<solver::Position> Positions(bool drawOne, int moves) {
    const std::string file = drawOne ? "deals/draw1.txt" : "deals/draw3.txt";
    DealLibrary library(platform::Resources::LoadText(file), drawOne);
    std::vector<solver::Position> positions;
    for (int i = 0; i < DealsPerMode && i < library.Count(); ++i) {
        PlayedDeal game(library.GetDeal(i)[0], static_cast<uint32_t>(i + 1), drawOne);
        for (int m = 0; m < moves; ++m) {
            game.Move();
        }
        positions.push_back(
            solver::PositionFromBoard(game.logic->board, drawOne, solver::SolveLimits::kUnlimitedRedeals));
    }
    return positions;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const std::size_t index = std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()));
    return values[index];
}

// Arguments: draw one (1) or three (0), the random player's moves before the search, every split of a run
// (1) or only those that free a card to go home (0, the game's choice), a state limit in thousands
// (0: the game's). Each iteration
// searches every position once with the limits the game uses.
void BM_PlaySearch(benchmark::State& state) {
    const bool drawOne = state.range(0) != 0;
    const std::vector<solver::Position> positions = Positions(drawOne, static_cast<int>(state.range(1)));
    solver::PlayLimits limits;
    limits.everySplit = state.range(2) != 0;
    if (state.range(3) > 0) {
        limits.stateLimit = static_cast<uint32_t>(state.range(3)) * 1000;
        limits.memoryLimit = std::size_t{60} << 20;
    }
    std::vector<double> ms;
    int unknown = 0, no = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        for (const solver::Position& p : positions) {
            const auto start = std::chrono::steady_clock::now();
            const solver::PlayResult result = solver::SearchWinnable(p, limits);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            unknown += result.answer == solver::Winnable::Unknown ? 1 : 0;
            no += result.answer == solver::Winnable::No ? 1 : 0;
            peak = std::max(peak, result.peakBytes);
        }
    }
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p95_ms"] = Percentile(ms, 0.95);
    state.counters["unknown_pct"] = 100.0 * unknown / static_cast<double>(ms.size());
    state.counters["lost_pct"] = 100.0 * no / static_cast<double>(ms.size());
    state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
}
BENCHMARK(BM_PlaySearch)
    ->ArgsProduct({{1, 0}, {0, 20, 40, 60}, {0, 1}, {0}})
    ->ArgsProduct({{1}, {20, 40, 60}, {0}, {300}})
    ->ArgNames({"draw1", "moves", "every_split", "kstates"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Every position of a game as the random player plays it, move after move, the way the game asks: a
// table moved on from one proved lost is lost with no search (the game's rule; this player never undoes).
// Arguments: draw one (1) or three (0), the moves played per deal.
void BM_PlayedGame(benchmark::State& state) {
    const bool drawOne = state.range(0) != 0;
    const int moves = static_cast<int>(state.range(1));
    constexpr int Deals = 30;
    const std::string file = drawOne ? "deals/draw1.txt" : "deals/draw3.txt";
    DealLibrary library(platform::Resources::LoadText(file), drawOne);
    const solver::PlayLimits limits;
    std::vector<double> ms;
    int unknown = 0, no = 0, inherited = 0;
    for (auto _ : state) {
        for (int i = 0; i < Deals && i < library.Count(); ++i) {
            PlayedDeal game(library.GetDeal(i)[0], static_cast<uint32_t>(i + 1), drawOne);
            bool lost = false;
            for (int m = 0; m < moves; ++m) {
                game.Move();
                if (lost) {
                    ms.push_back(0.0);
                    ++no;
                    ++inherited;
                    continue;
                }
                const solver::Position p =
                    solver::PositionFromBoard(game.logic->board, drawOne, solver::SolveLimits::kUnlimitedRedeals);
                const auto start = std::chrono::steady_clock::now();
                const solver::PlayResult result = solver::SearchWinnable(p, limits);
                ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                unknown += result.answer == solver::Winnable::Unknown ? 1 : 0;
                lost = result.answer == solver::Winnable::No;
                no += lost ? 1 : 0;
            }
        }
    }
    state.counters["positions"] = static_cast<double>(ms.size());
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p95_ms"] = Percentile(ms, 0.95);
    state.counters["unknown_pct"] = 100.0 * unknown / static_cast<double>(ms.size());
    state.counters["lost_pct"] = 100.0 * no / static_cast<double>(ms.size());
    state.counters["inherited_pct"] = 100.0 * inherited / static_cast<double>(ms.size());
}
BENCHMARK(BM_PlayedGame)
    ->ArgsProduct({{1, 0}, {60}})
    ->ArgNames({"draw1", "moves"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A frame of the real dealt table, with (1) or without (0) a search kept running on a worker beside it.
void BM_TableFrame(benchmark::State& state) {
    BenchStage stage("solver_bench");
    const bool searching = state.range(0) != 0;
    // Hard positions for the whole run: dealt deals of the other file, searched up to the game's limits.
    const std::vector<solver::Position> hard = Positions(false, 0);
    WinnableWatch watch;
    std::size_t next = 0;
    int searches = 0;
    for (auto _ : state) {
        if (searching && !watch.Busy()) {
            watch.Poll();
            watch.Request(hard[next++ % hard.size()]);
            ++searches;
        }
        watch.Poll();
        stage.harness->Step();
    }
    state.counters["searches"] = searches;
}
BENCHMARK(BM_TableFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
