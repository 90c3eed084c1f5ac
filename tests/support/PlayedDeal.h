#pragma once

// A deal played on a mirror by a random player, shared by the solver's tests and its benchmark so both
// search positions reached the same way.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RandomPlay.h"
#include "logic/CommandFactory.h"
#include "logic/CommandHistory.h"
#include "logic/DealParser.h"
#include "logic/GameLogic.h"
#include "logic/LogicGameListener.h"
#include "logic/TableMirror.h"

// A card with a place goes to a random one of its places, else the stock turns (a redeal when it is
// empty). The seed drives both the player and the logic's own choices.
struct PlayedDeal {
    TableMirror mirror;
    std::unique_ptr<GameLogic> logic;
    LogicGameListener listener;
    std::unique_ptr<CommandFactory> factory;
    CommandHistory history;
    std::mt19937 random;
    bool drawOne;

    PlayedDeal(const std::string& deck, uint32_t seed, bool drawOne) : random(seed), drawOne(drawOne) {
        logic = std::make_unique<GameLogic>(DealParser::ParseDeck(deck), std::vector<MoveRecord>{}, &mirror);
        logic->rules.random.Seed(seed);
        listener.SetGameLogic(logic.get());
        factory = std::make_unique<CommandFactory>(*logic, listener, mirror);
        const ZoneIdTable ids = logic->GetZoneIdTable();
        mirror.InitBoard(ids.NoneId, ids.DeckId, ids.FoundationIds, ids.TableauIds, logic->GetInitialCards(),
                         MakeTableauPattern());
    }
    PlayedDeal(const PlayedDeal&) = delete;
    PlayedDeal& operator=(const PlayedDeal&) = delete;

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
