/*
 * Picks the delta or real time a caller should see and produces two separate random series. Inside
 * a fixed step both deltas become the fixed one; real time comes from SDL's counter or from the
 * stepped realtime_. InitState seeds both series: the Range and Value draws advance the shared
 * state through NextUInt, while NextSeed moves only seeds_.
 */
#include "platform/Time.h"

#include <SDL.h>

namespace platform {

float Time::DeltaTime() {
    return inFixedStep_ ? fixedDeltaTime_ : deltaTime_;
}
float Time::UnscaledDeltaTime() {
    return inFixedStep_ ? fixedDeltaTime_ : unscaledDeltaTime_;
}

double Time::RealtimeSinceStartup() {
    if (realClock_) {
        return static_cast<double>(SDL_GetPerformanceCounter() - realClockStart_) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }
    return realtime_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    maximumDeltaTime_ = 1.0f / 3.0f;
    frameCount_ = 0;
    time_ = unscaledTime_ = fixedTime_ = realtime_ = 0;
    realClock_ = false;
    timeScale_ = 1;
    inFixedStep_ = false;
}

void Random::InitState(uint32_t seed) {
    x_ = seed;
    // Adding 1 keeps the state from being all zero, where xorshift would stick: seed 0 gives y_ =
    // 1.
    y_ = x_ * 1812433253u + 1;
    z_ = y_ * 1812433253u + 1;
    w_ = z_ * 1812433253u + 1;
    seeds_ = seed;
}

uint32_t Random::NextSeed() {
    // A Weyl step, mixed, so that neighbouring seeds give unrelated ones.
    seeds_ += 0x9E3779B9u;
    uint32_t z = seeds_;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

uint32_t Random::NextUInt() {
    uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Taken in 64 bits because max - min can overflow an int. Range(3, 7) has span 4, so a draw of
    // 10 gives 3 + 2 = 5.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

float Random::Value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace platform
