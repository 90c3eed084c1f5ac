#pragma once

#include <cstdint>

namespace platform {

// The engine's clock, read by components. The engine advances it once per frame; inside FixedUpdate
// DeltaTime is the fixed step. Game time follows TimeScale; real time does not.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    // Frames begun since the engine started; 1 during the first frame.
    static int64_t FrameCount() { return frameCount_; }
    // Game time at the start of this frame (the engine's Time.time).
    static double TimeSinceStart() { return time_; }
    static double UnscaledTime() { return unscaledTime_; }
    static double FixedTime() { return fixedTime_; }
    // Real seconds since the engine started, at the moment of the call when a real clock drives the
    // loop, or the stepped time under a test clock.
    static double RealtimeSinceStartup();
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // A frame's delta never exceeds this (a stall does not make the game jump).
    static float MaximumDeltaTime() { return maximumDeltaTime_; }
    static void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
    static bool InFixedStep() { return inFixedStep_; }

private:
    friend class Engine;
    static void Reset();
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline int64_t frameCount_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double fixedTime_ = 0;
    static inline double realtime_ = 0;
    static inline bool realClock_ = false;
    static inline uint64_t realClockStart_ = 0;
    static inline float timeScale_ = 1;
    static inline bool inFixedStep_ = false;
};

// The engine's global uniform generator (xorshift128), seedable.
class Random {
public:
    static void InitState(uint32_t seed);
    // An integer in [min, max), or min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float Value();
    static uint32_t NextUInt();
    // A seed for a generator of the game's own, a different one each call. A series of its own, restarted
    // by InitState: the same seed gives the same seeds, and taking one leaves the engine's sequence as it is.
    static uint32_t NextSeed();

private:
    static inline uint32_t x_ = 123456789, y_ = 362436069, z_ = 521288629, w_ = 88675123;
    static inline uint32_t seeds_ = 0;
};

}  // namespace platform
