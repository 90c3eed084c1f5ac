// One frame of the table (update and draw, headless software rendering): still after the deal, and while
// the deal animation runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

#include "RandomPlay.h"
#include "content/art/ArtAssets.h"
#include "content/settings/GameSettingsAsset.h"
#include "content/stage/TableView.h"
#include "logic/GameLogic.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/TestHarness.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/StageView.h"

namespace {

struct Table {
    std::unique_ptr<platform::TestHarness> harness;
    TableViewParts parts;
    std::unique_ptr<GameLogic> logic;

    Table() {
        platform::TestHarness::Options options;
        options.width = 720;
        options.height = 1280;
        harness = std::make_unique<platform::TestHarness>(options);
        RegisterArtAssets(options.width, options.height);
        RegisterGameSettings();
        GameSettings::Instance().isSoundSet = false;
        parts = BuildTableCanvas();
        harness->Step(2);
        logic = std::make_unique<GameLogic>(ShuffledDeck(5), std::vector<MoveRecord>{}, parts.view);
        const ZoneIdTable ids = logic->GetZoneIdTable();
        parts.stageView->InitBoard(ids.NoneId, ids.DeckId, ids.FoundationIds, ids.TableauIds,
                                   logic->GetInitialCards(), MakeTableauPattern());
    }
    ~Table() { GameSettings::ResetInstance(); }
};

// The dealt table drawn anew every frame (the engine otherwise keeps a still picture).
void BM_DealtTableFrame(benchmark::State& state) {
    Table table;
    table.harness->StepSeconds(3.0);
    for (auto _ : state) {
        platform::GameObject::NoteChange();
        table.harness->Step(1);
    }
}
BENCHMARK(BM_DealtTableFrame)->Unit(benchmark::kMillisecond);

// The dealt table left alone: nothing changes, so nothing is drawn again.
void BM_StillTableFrame(benchmark::State& state) {
    Table table;
    table.harness->StepSeconds(3.0);
    for (auto _ : state) {
        table.harness->Step(1);
    }
}
BENCHMARK(BM_StillTableFrame)->Unit(benchmark::kMillisecond);

void BM_DealAnimationFrame(benchmark::State& state) {
    Table table;
    table.harness->StepSeconds(3.0);
    for (auto _ : state) {
        if (!table.parts.view->IsDealing()) {
            state.PauseTiming();
            table.parts.stageView->Restart(table.logic->GetInitialIds(), {});
            state.ResumeTiming();
        }
        table.harness->Step(1);
    }
}
BENCHMARK(BM_DealAnimationFrame)->Unit(benchmark::kMillisecond);

// The rules reading the real card items: one hint search and one card list over the dealt table.
void BM_HintOverTheTable(benchmark::State& state) {
    Table table;
    table.harness->StepSeconds(3.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.logic->GetHintMoves());
    }
}
BENCHMARK(BM_HintOverTheTable)->Unit(benchmark::kMicrosecond);

void BM_CardListOfTheTable(benchmark::State& state) {
    Table table;
    table.harness->StepSeconds(3.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.parts.view->GetCardInfos());
    }
}
BENCHMARK(BM_CardListOfTheTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
