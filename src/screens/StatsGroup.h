/*
 * Holds pointers to one mode's labels and the setters that write to them. The values are not kept
 * here, so a label shows the last text it was given.
 */
#pragma once

#include <string>

#include "platform/Component.h"

namespace platform {
class Text;
}

// The labels of one game mode in the statistics window.
class StatsGroup : public platform::Component {
public:
    // The labels are not owned or deleted here; one left null makes its setter do nothing.
    platform::Text* HighScores = nullptr;
    platform::Text* GamesPlayed = nullptr;
    platform::Text* GamesWon = nullptr;
    platform::Text* WinRate = nullptr;
    platform::Text* ShortestTime = nullptr;
    platform::Text* currentWinning = nullptr;
    platform::Text* currentLosingStreak = nullptr;
    platform::Text* maxWinningStreak = nullptr;

    void SetHighScore(const std::string& value);
    void SetGamesPlayed(const std::string& value);
    void SetGamesWon(const std::string& value);
    void SetWinRate(const std::string& value);
    void SetShortestTime(const std::string& value);
    void SetCurrentWinning(const std::string& value);
    void SetCurrentLosingStreak(const std::string& value);
    void SetMaxWinningStreak(const std::string& value);
};
