#pragma once

#include "screens/IHistoryCharts.h"

// The history page's charts, painted with Cairo in the windows' colours at the window's resolution.
class HistoryCharts : public IHistoryCharts {
public:
    platform::SpritePtr WinRates(const std::vector<WeekRate>& weeks, platform::Vector2 size) override;
    platform::SpritePtr Times(const std::vector<int>& seconds, int best, platform::Vector2 size) override;
    platform::SpritePtr Scores(const std::vector<int>& scores, platform::Vector2 size) override;
};
