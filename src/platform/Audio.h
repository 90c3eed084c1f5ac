#pragma once

#include "platform/AudioClip.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What an audio output does for the sources. Channel numbers are the sources' own; a one-shot
// plays over the channel's clip and counts as the channel's while it sounds.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // Starts the clip from its beginning, cutting off what the channel played.
    virtual void Play(int channel, const AudioClipPtr& clip, float volume) = 0;
    virtual void PlayOneShot(int channel, const AudioClipPtr& clip, float volume) = 0;
    // Stops the channel's clip and its one-shots.
    virtual void Stop(int channel) = 0;
    // Applies to the channel's clip as it plays.
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;
};

// One play as the silent output saw it.
struct AudioPlay {
    std::string clip;
    int channel = -1;
    double time = 0;  // on the audio clock, seconds
    bool oneShot = false;
    float volume = 1;
};

// The silent output: plays nothing and records every play; a clip counts as playing for its length
// on the audio clock.
class NullAudioBackend : public IAudioBackend {
public:
    void Play(int channel, const AudioClipPtr& clip, float volume) override;
    void PlayOneShot(int channel, const AudioClipPtr& clip, float volume) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;

    const std::vector<AudioPlay>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }

private:
    void Record(int channel, const AudioClipPtr& clip, float volume, bool oneShot);
    struct Voice {
        double mainEnd = -1;
        std::vector<double> oneShotEnds;
    };
    std::vector<AudioPlay> plays_;
    std::map<int, Voice> voices_;
};

// The audio output of the program: SDL2_mixer on the device, or silent.
//   Audio::Init(headless) once at start-up (after SDL_Init is fine, before is fine too);
//   Audio::Shutdown() before SDL_Quit.
// Without a device (or headless) the game runs silent, says so once in the log, and the silent
// output records what would have played.
class Audio {
public:
    static void Init(bool headless);
    static void Shutdown();
    static bool IsInitialised();
    // True while nothing reaches a device (headless, no device, or not initialised).
    static bool IsSilent();

    // The output the sources use; a silent one when Init was not called (logged once).
    static IAudioBackend& Backend();
    // The output in use, or null before any; never creates one.
    static IAudioBackend* Current();
    // The recording output while silent, else null.
    static NullAudioBackend* Recorder();

    // The clock of the recorder's time stamps and clip lengths; the engine's real time by default.
    static void SetClock(std::function<double()> clock);
    static double Now();

    // What the device does: nothing reaches one (silent); playing; paused, since nothing plays,
    // with its thread held so that it does not wake. A play lets it go on at once.
    enum class DeviceState { Silent, Running, Paused };
    static DeviceState Device();
    // Pauses the device once nothing plays (the engine calls it at the end of frames).
    static void Idle();
    // Buffers the device has mixed since the program started (its thread's passes that played).
    static int64_t MixPasses();

    // A channel of its own for each source.
    static int AcquireChannel();
    static void ReleaseChannel(int channel);

    // Channels for sources, and extra ones shared by one-shots.
    static constexpr int SourceChannels = 32;
    static constexpr int OneShotChannels = 16;
};

}  // namespace platform
