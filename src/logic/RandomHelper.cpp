#include "logic/RandomHelper.h"

#include <atomic>
#include <chrono>

namespace {

// Two helpers made in the same clock tick still get different sequences.
uint32_t ClockSeed() {
    static std::atomic<uint32_t> counter{0};
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(ticks >> 32) ^ (++counter * 0x9E3779B9u);
}

}  // namespace

RandomHelper::RandomHelper() : random(ClockSeed()) {}

int RandomHelper::Next(int minValue, int maxValue) {
    if (maxValue <= minValue) {
        return minValue;
    }
    std::uniform_int_distribution<int> distribution(minValue, maxValue - 1);
    return distribution(random);
}
