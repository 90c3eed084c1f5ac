/*
 * Times rule queries on mid-game positions, and whole random games with their undoing. Game::Act
 * makes one weighted random action on the mirrored board. MidGames repeats it to prepare positions
 * before timing starts, and the query benchmarks cycle through them. The last benchmark instead
 * creates, plays and unwinds a new game inside its timed loop.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

#include "MirroredGame.h"
#include "logic/ViewCommands.h"

namespace {

// A dealt game on a mirror, played by random taps, drops, draws and undos.
struct Game : MirroredGame {
    std::mt19937 actions;
    bool drawOne;

    // One seed drives both the deck and the actions, so a seed replays the same game under the
    // same standard library.
    Game(uint32_t seed, bool drawOne) : MirroredGame(ShuffledDeck(seed), seed), actions(seed), drawOne(drawOne) {}

    void Act() {
        // One roll from 0 to 99 picks the action: below 15 an undo, 15 to 39 a stock turn, 40 to
        // 74 a tap, and 75 up a drop. A roll of 50, for example, taps a random touchable card.
        const int roll = std::uniform_int_distribution<int>(0, 99)(actions);
        if (roll < 15) {
            if (history.CanUndo()) {
                history.Undo();
            }
            return;
        }
        if (roll < 40) {
            TurnStock(drawOne);
            return;
        }
        const std::vector<int> touchable = TouchableCards(mirror);
        if (touchable.empty()) {
            return;
        }
        const int pick =
            std::uniform_int_distribution<int>(0, static_cast<int>(touchable.size()) - 1)(actions);
        const CardItemBase& card = mirror.getCardById(touchable[static_cast<std::size_t>(pick)]);
        if (roll < 75) {
            if (logic->HasTarget(card.Id)) {
                Play(card, logic->GetRandomTarget(card.Id));
            } else {
                history.Execute(std::make_shared<ViewShakeCommand>(mirror, card.Id), false);
            }
            return;
        }
        // The card's own stack is left out, so a drop always goes to another one.
        CardItemBase* ownRoot = const_cast<CardItemBase&>(card).getRootCard();
        for (int i = 0; i < 11; ++i) {
            // Indexes 0 to 3 are the foundations and 4 to 10 the tableau stacks 0 to 6. The first
            // stack that accepts the card wins, so foundations come first; if none accepts, the
            // action does nothing.
            CardItemBase* root = i < 4 ? mirror.GetFoundationStack(i) : mirror.GetTableuStack(i - 4);
            if (root != ownRoot && logic->CanDrop(card.Id, root->getChildestCard()->Id)) {
                Play(card, root->getChildestCard()->Id);
                return;
            }
        }
    }
};

// Mid-game positions: 16 deals, each after 60 random actions.
std::vector<std::unique_ptr<Game>> MidGames() {
    std::vector<std::unique_ptr<Game>> games;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        // Even seeds play draw-one and odd seeds draw-three, eight games of each.
        auto game = std::make_unique<Game>(seed, seed % 2 == 0);
        for (int i = 0; i < 60; ++i) {
            game->Act();
        }
        games.push_back(std::move(game));
    }
    return games;
}

void BM_GetHintMoves(benchmark::State& state) {
    auto games = MidGames();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(games[next++ % games.size()]->logic->GetHintMoves());
    }
}
BENCHMARK(BM_GetHintMoves);

void BM_HasPlayableStockCard(benchmark::State& state) {
    auto games = MidGames();
    // This mode is applied to all 16 positions, whichever mode each was played in.
    const bool drawOne = state.range(0) == 1;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(games[next++ % games.size()]->logic->HasPlayableStockCard(drawOne));
    }
}
BENCHMARK(BM_HasPlayableStockCard)->Arg(1)->Arg(3);

// Targets of every face-up card a player can touch, per position.
void BM_GetTargets(benchmark::State& state) {
    auto games = MidGames();
    // Collected before the loop so that only GetTargets is timed; one iteration covers all the
    // cards of one position.
    std::vector<std::vector<int>> touchable;
    for (const auto& game : games) {
        touchable.push_back(TouchableCards(game->mirror));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const std::size_t g = next++ % games.size();
        for (int card : touchable[g]) {
            benchmark::DoNotOptimize(games[g]->logic->rules.GetTargets(card));
        }
    }
}
BENCHMARK(BM_GetTargets);

// Deal, 300 random actions, then undo everything.
void BM_RandomGame300(benchmark::State& state) {
    uint32_t seed = 1;
    for (auto _ : state) {
        // The seed grows each iteration, so the result averages over different games, with their
        // setup and destruction included.
        Game game(seed, seed % 2 == 0);
        ++seed;
        for (int i = 0; i < 300; ++i) {
            game.Act();
        }
        while (game.history.CanUndo()) {
            game.history.Undo();
        }
        benchmark::DoNotOptimize(game.logic->board.Zones[0].Cards.size());
    }
}
BENCHMARK(BM_RandomGame300)->Unit(benchmark::kMicrosecond);

}  // namespace
