#pragma once

#include <vector>

#include "platform/Component.h"

namespace platform {
class Text;
}
class HistoryScreen;
class StatsGroup;
class StatsSettings;

// The statistics window: one group of labels per game mode, the daily-challenge crowns (days won) and
// trophies (months with more than nine days won), and the reset.
class StatsScreen : public platform::Component {
public:
    static constexpr int ModeCount = 6;
    // A month with more days won than this earns a trophy.
    static constexpr int TrophyDays = 9;

    std::vector<StatsGroup*> statsGroups;
    platform::Text* textCrowns = nullptr;
    platform::Text* textTropy = nullptr;
    int crowns = 0;
    int trophies = 0;
    // The window's history page; each opening starts at the statistics page.
    HistoryScreen* history = nullptr;

    // Each opening: the Shift sound, then the refresh.
    void OnEnable() override;
    void Refresh();
    // After its confirmation, the statistics and the game history are cleared together.
    void OnResetStats();
    void OnBack();

private:
    void CountMedals();
    StatsSettings* Stats() const;
};
