#pragma once

#include <vector>

#include "logic/Board.h"

// A card list in one shape for the logic and the table view, compared card by card by id.
class ICardListSource {
public:
    virtual ~ICardListSource() = default;
    virtual std::vector<CardInfo> GetCardInfos() = 0;
};
