#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "BenchStage.h"
#include "RandomPlay.h"
#include "control/WinnableWatch.h"
#include "logic/CommandFactory.h"
#include "logic/CommandHistory.h"
#include "logic/DealLibrary.h"
#include "logic/DealParser.h"
#include "logic/GameLogic.h"
#include "logic/LogicGameListener.h"
#include "logic/TableMirror.h"
#include "platform/Resources.h"
#include "solver/BoardPosition.h"

namespace {

constexpr int DealsPerMode = 60;

// A shipped deal on a mirror, played by a random player: a card with a place goes to a random one of
// its places, else the stock turns (a redeal when it is empty). Only played moves count.
struct Game {
    TableMirror mirror;
    std::unique_ptr<GameLogic> logic;
    LogicGameListener listener;
    std::unique_ptr<CommandFactory> factory;
    CommandHistory history;
    std::mt19937 random;
    bool drawOne;

    Game(const std::string& deck, uint32_t seed, bool drawOne) : random(seed), drawOne(drawOne) {
        logic = std::make_unique<GameLogic>(DealParser::ParseDeck(deck), std::vector<MoveRecord>{}, &mirror);
        logic->rules.random.Seed(seed);
        listener.SetGameLogic(logic.get());
        factory = std::make_unique<CommandFactory>(*logic, listener, mirror);
        const ZoneIdTable ids = logic->GetZoneIdTable();
        mirror.InitBoard(ids.NoneId, ids.DeckId, ids.FoundationIds, ids.TableauIds, logic->GetInitialCards(),
                         MakeTableauPattern());
    }

    void Move() {
        std::vector<int> movable;
        for (int id : TouchableCards(mirror)) {
            if (logic->HasTarget(id)) {
                movable.push_back(id);
            }
        }
        // A player mostly plays the cards and sometimes turns the stock anyway.
        if (!movable.empty() && std::uniform_int_distribution<int>(0, 3)(random) != 0) {
            const int id = movable[std::uniform_int_distribution<std::size_t>(0, movable.size() - 1)(random)];
            const CardItemBase& card = mirror.getCardById(id);
            history.Execute(factory->CreatePlayerMove(card.Id, logic->GetRandomTarget(card.Id), card.parentCard->Id,
                                                      card.parentCard->isOppened, true),
                            true);
        } else if (logic->IsStockEmpty()) {
            history.Execute(factory->CreateReverseDeck(), true);
        } else {
            history.Execute(drawOne ? factory->CreateShift() : factory->CreateShift(std::min(logic->GetStockCount(), 3)),
                            true);
        }
    }
};

std::vector<solver::Position> Positions(bool drawOne, int moves) {
    const std::string file = drawOne ? "deals/draw1.txt" : "deals/draw3.txt";
    DealLibrary library(platform::Resources::LoadText(file), drawOne);
    std::vector<solver::Position> positions;
    for (int i = 0; i < DealsPerMode && i < library.Count(); ++i) {
        Game game(library.GetDeal(i)[0], static_cast<uint32_t>(i + 1), drawOne);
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
