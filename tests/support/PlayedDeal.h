#pragma once

// A deal played on a mirror by a random player, shared by the solver's tests and its benchmark so both
// search positions reached the same way.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "MirroredGame.h"
#include "logic/DealParser.h"

// A card with a place goes to a random one of its places, else the stock turns (a redeal when it is
// empty). The seed drives both the player and the logic's own choices.
struct PlayedDeal : MirroredGame {
    std::mt19937 random;
    bool drawOne;

    PlayedDeal(const std::string& deck, uint32_t seed, bool drawOne)
        : MirroredGame(DealParser::ParseDeck(deck), seed), random(seed), drawOne(drawOne) {}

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
            Play(mirror.getCardById(id), logic->GetRandomTarget(id));
        } else {
            TurnStock(drawOne);
        }
    }
};
