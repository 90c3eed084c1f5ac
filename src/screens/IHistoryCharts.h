#pragma once

#include <vector>

#include "persistence/GameHistory.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

// Paints the history page's charts at the window's resolution; sizes are in the window's reference units.
class IHistoryCharts {
public:
    virtual ~IHistoryCharts() = default;
    virtual platform::SpritePtr WinRates(const std::vector<WeekRate>& weeks, platform::Vector2 size) = 0;
    // The seconds of each won game in the order played; `best` is the index of the fastest, or -1.
    virtual platform::SpritePtr Times(const std::vector<int>& seconds, int best, platform::Vector2 size) = 0;
    virtual platform::SpritePtr Scores(const std::vector<int>& scores, platform::Vector2 size) = 0;
};
