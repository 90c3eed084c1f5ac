// Opening the history page of the statistics window with 10,000 games in the store: from the press to the
// first frame that shows the page (list and charts painted, drawn headless), and the store's size.
#include <benchmark/benchmark.h>

#include "BenchStage.h"

#include <cstdint>
#include <variant>

#include "persistence/GameHistory.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "screens/HistoryScreen.h"
#include "screens/PopUpManager.h"

namespace {

constexpr int kGames = 10'000;

// Games of every mode over the last thirty weeks, most of them in the mode the page opens at.
void FillHistory() {
    const std::int64_t now = game_history::Now();
    for (int i = 0; i < kGames; ++i) {
        PlayedGame g;
        const int mode = i % 10 < 7 ? 0 : i % 6;
        g.draw = mode % 2 == 0 ? 1 : 3;
        g.scoring = mode / 2 == 0 ? "Standard" : mode / 2 == 1 ? "Vegas" : "CumulativeVegas";
        g.endedAt = now - static_cast<std::int64_t>(kGames - i) * 30 * game_history::WeekSeconds / kGames;
        g.seconds = 90 + (i * 37) % 600;
        g.startedAt = g.endedAt - g.seconds;
        g.won = i % 3 != 0;
        g.score = g.won ? 400 + (i * 53) % 3000 : (i * 7) % 300;
        g.moves = 80 + i % 90;
        g.undos = i % 5;
        g.hints = i % 3;
        g.dealNumber = 1 + i % 5000;
        g.daily = i % 17 == 0;
        if (g.daily) {
            g.dailyDate = "2026-12-01";
        }
        game_history::Add(g);
        if (i % 500 == 499) {
            platform::PlayerPrefs::Save();
        }
    }
    platform::PlayerPrefs::Save();
}

// The store's size as SQLite counts it (its pages, the log's newer pages included).
double StoreBytes() {
    auto count = platform::PlayerPrefs::Query("PRAGMA page_count");
    auto size = platform::PlayerPrefs::Query("PRAGMA page_size");
    if (!count || !size || count->empty() || size->empty()) {
        return 0;
    }
    return static_cast<double>(std::get<std::int64_t>(count->front().front()) *
                               std::get<std::int64_t>(size->front().front()));
}

void BM_HistoryPageFirstFrame(benchmark::State& state) {
    BenchStage stage("history_bench");
    const double emptyBytes = StoreBytes();
    FillHistory();
    const double fullBytes = StoreBytes();
    PopUpManager::Instance()->ShowStats();
    stage.harness->Step(60);
    auto* history = platform::GameObject::FindGlobal("StatsScreen")->GetComponent<HistoryScreen>();
    for (auto _ : state) {
        history->Open();
        stage.harness->Step();
        state.PauseTiming();
        history->Close();
        stage.harness->Step();
        state.ResumeTiming();
    }
    state.counters["games"] = kGames;
    state.counters["listed"] = static_cast<double>(history->Page().recent.size());
    state.counters["store_KiB"] = fullBytes / 1024.0;
    state.counters["history_KiB"] = (fullBytes - emptyBytes) / 1024.0;
    state.counters["bytes_per_game"] = (fullBytes - emptyBytes) / kGames;
}
BENCHMARK(BM_HistoryPageFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
