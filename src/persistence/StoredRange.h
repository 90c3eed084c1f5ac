#pragma once

#include <algorithm>

// Counts and scores read from the store may hold anything a damaged or edited store holds. They are held
// to a range no real game reaches, wide enough that no sum of two of them overflows an int.
namespace stored_range {

// Moves, seconds, games and streaks.
inline constexpr int MaxCount = 1'000'000'000;
// A score, either way.
inline constexpr int MaxScore = 1'000'000'000;

constexpr int Count(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, MaxCount));
}
constexpr int Score(long long value) {
    return static_cast<int>(std::clamp<long long>(value, -MaxScore, MaxScore));
}
// The sums saturate at the range's ends.
constexpr int AddCount(int value, int added) {
    return Count(static_cast<long long>(value) + added);
}
constexpr int AddScore(int value, int added) {
    return Score(static_cast<long long>(value) + added);
}

}  // namespace stored_range
