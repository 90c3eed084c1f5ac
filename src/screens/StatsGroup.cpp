/*
 * Puts finished text into the statistics labels of one game mode. Every setter goes through Write,
 * which skips a null label without logging, so a layout may leave some labels out. Numbers,
 * percentages and times have to be turned into text by the caller.
 */
#include "screens/StatsGroup.h"

#include "platform/Text.h"

namespace {
void Write(platform::Text* label, const std::string& value) {
    if (label) {
        label->SetText(value);
    }
}
}  // namespace

void StatsGroup::SetHighScore(const std::string& value) {
    Write(HighScores, value);
}
void StatsGroup::SetGamesPlayed(const std::string& value) {
    Write(GamesPlayed, value);
}
void StatsGroup::SetGamesWon(const std::string& value) {
    Write(GamesWon, value);
}
void StatsGroup::SetWinRate(const std::string& value) {
    Write(WinRate, value);
}
void StatsGroup::SetShortestTime(const std::string& value) {
    Write(ShortestTime, value);
}
void StatsGroup::SetCurrentWinning(const std::string& value) {
    Write(currentWinning, value);
}
void StatsGroup::SetCurrentLosingStreak(const std::string& value) {
    Write(currentLosingStreak, value);
}
void StatsGroup::SetMaxWinningStreak(const std::string& value) {
    Write(maxWinningStreak, value);
}
