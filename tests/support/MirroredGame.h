#pragma once

// A game of the real logic on a table mirror, with no view: the players of the tests and benchmarks that
// play whole games quickly build on it.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "RandomPlay.h"
#include "logic/CommandFactory.h"
#include "logic/CommandHistory.h"
#include "logic/GameLogic.h"
#include "logic/LogicGameListener.h"
#include "logic/TableMirror.h"

struct MirroredGame {
    TableMirror mirror;
    std::unique_ptr<GameLogic> logic;
    LogicGameListener listener;
    std::unique_ptr<CommandFactory> factory;
    CommandHistory history;

    // The seed drives the logic's own random choices (a random target among several).
    MirroredGame(std::vector<Card> deck, uint32_t seed) {
        logic = std::make_unique<GameLogic>(std::move(deck), std::vector<MoveRecord>{}, &mirror);
        logic->rules.random.Seed(seed);
        listener.SetGameLogic(logic.get());
        factory = std::make_unique<CommandFactory>(*logic, listener, mirror);
        const ZoneIdTable ids = logic->GetZoneIdTable();
        mirror.InitBoard(ids.NoneId, ids.DeckId, ids.FoundationIds, ids.TableauIds, logic->GetInitialCards(),
                         MakeTableauPattern());
    }
    MirroredGame(const MirroredGame&) = delete;
    MirroredGame& operator=(const MirroredGame&) = delete;

    // The card (and what lies on it) onto target, as a player's move.
    void Play(const CardItemBase& card, int target) {
        history.Execute(
            factory->CreatePlayerMove(card.Id, target, card.parentCard->Id, card.parentCard->isOppened, true),
            true);
    }

    // One turn of the stock, or a redeal when it is empty.
    void TurnStock(bool drawOne) {
        if (logic->IsStockEmpty()) {
            history.Execute(factory->CreateReverseDeck(), true);
        } else {
            history.Execute(drawOne ? factory->CreateShift() : factory->CreateShift(std::min(logic->GetStockCount(), 3)),
                            true);
        }
    }
};
