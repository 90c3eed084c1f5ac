#include "platform/Audio.h"

#include "platform/Log.h"
#include "platform/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>

namespace platform {
namespace {

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

constexpr int kOneShotGroup = 1;

// The device the mixer opened (this version of the mixer does not say): the one open device.
SDL_AudioDeviceID MixerDevice() {
    for (SDL_AudioDeviceID id = 1; id <= 32; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) {
            return id;
        }
    }
    return 0;
}

// SDL2_mixer on the opened device. Clips are converted once to the device's format and cached.
class MixerAudioBackend : public IAudioBackend {
public:
    MixerAudioBackend(int frequency, Uint16 format, int channels)
        : frequency_(frequency), format_(format), channels_(channels) {
        SetUpChannels();
    }
    ~MixerAudioBackend() override {
        if (closing_.valid()) {
            closing_.wait();
        }
        if (state_ != Audio::DeviceState::Closed) {
            Mix_HaltChannel(-1);
        }
        for (auto& [clip, entry] : cache_) {
            Mix_FreeChunk(entry.chunk);
        }
    }

    static constexpr int kBufferSamples = 1024;

    Audio::DeviceState State() const { return state_; }

    // With nothing playing the device is paused at once (no mixing), and closed once silent for
    // a while: a paused SDL device still wakes its thread for every buffer. Closing waits for
    // that thread, so it is done beside the game's frames.
    void Idle(double now) {
        if (state_ == Audio::DeviceState::Running && Mix_Playing(-1) == 0) {
            device_ = MixerDevice();
            SDL_PauseAudioDevice(device_, 1);
            state_ = Audio::DeviceState::Paused;
            pausedAt_ = now;
        } else if (state_ == Audio::DeviceState::Paused && now - pausedAt_ >= kSecondsBeforeClosing) {
            state_ = Audio::DeviceState::Closed;
            closing_ = std::async(std::launch::async, [] { Mix_CloseAudio(); });
        }
    }

    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void Play(int channel, const AudioClipPtr& clip, float volume) override {
        Mix_Chunk* chunk = Wake() ? ChunkOf(clip) : nullptr;
        if (chunk == nullptr) {
            if (state_ != Audio::DeviceState::Closed) {
                Mix_HaltChannel(channel);
            }
            return;
        }
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, chunk, 0) < 0) {
            Log::Error(std::string("Audio: cannot play \"") + clip->name + "\": " + Mix_GetError());
        }
    }

    void PlayOneShot(int channel, const AudioClipPtr& clip, float volume) override {
        Mix_Chunk* chunk = Wake() ? ChunkOf(clip) : nullptr;
        if (chunk == nullptr) {
            return;
        }
        int voice = Mix_GroupAvailable(kOneShotGroup);
        if (voice < 0) {
            voice = Mix_GroupOldest(kOneShotGroup);
        }
        if (voice < 0) {
            return;
        }
        Mix_Volume(voice, MixerVolume(volume));
        if (Mix_PlayChannel(voice, chunk, 0) < 0) {
            Log::Error(std::string("Audio: cannot play \"") + clip->name + "\": " + Mix_GetError());
            return;
        }
        oneShotOwner_[voice] = channel;
    }

    void Stop(int channel) override {
        if (state_ == Audio::DeviceState::Closed) {
            return;  // nothing plays
        }
        Mix_HaltChannel(channel);
        for (auto& [voice, owner] : oneShotOwner_) {
            if (owner == channel) {
                Mix_HaltChannel(voice);
                owner = -1;
            }
        }
    }

    void SetVolume(int channel, float volume) override {
        if (state_ != Audio::DeviceState::Closed) {  // a play sets the volume again
            Mix_Volume(channel, MixerVolume(volume));
        }
    }

    bool IsPlaying(int channel) const override {
        if (state_ == Audio::DeviceState::Closed) {
            return false;
        }
        if (Mix_Playing(channel) != 0) {
            return true;
        }
        for (const auto& [voice, owner] : oneShotOwner_) {
            if (owner == channel && Mix_Playing(voice) != 0) {
                return true;
            }
        }
        return false;
    }

private:
    static constexpr double kSecondsBeforeClosing = 1.0;

    void SetUpChannels() {
        Mix_AllocateChannels(Audio::SourceChannels + Audio::OneShotChannels);
        Mix_ReserveChannels(Audio::SourceChannels);
        Mix_GroupChannels(Audio::SourceChannels, Audio::SourceChannels + Audio::OneShotChannels - 1,
                          kOneShotGroup);
    }

    // Running again for a clip: reopened (same format, so the converted clips still fit) or
    // resumed; the clip starts with the device's next buffer. False when it cannot reopen.
    bool Wake() {
        if (state_ == Audio::DeviceState::Closed) {
            if (closing_.valid()) {
                closing_.wait();
                closing_ = {};
            }
            if (Mix_OpenAudio(frequency_, format_, channels_, kBufferSamples) != 0) {
                Log::Error(std::string("Audio: cannot reopen the device: ") + Mix_GetError());
                return false;
            }
            SetUpChannels();
            oneShotOwner_.clear();
            state_ = Audio::DeviceState::Running;
            return true;
        }
        if (state_ == Audio::DeviceState::Paused) {
            SDL_PauseAudioDevice(device_, 0);
            state_ = Audio::DeviceState::Running;
        }
        return true;
    }

    struct Entry {
        AudioClipPtr clip;  // keeps the key's address from being reused
        std::vector<Uint8> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkOf(const AudioClipPtr& clip) {
        if (!clip || clip->samples.empty()) {
            return nullptr;
        }
        auto found = cache_.find(clip.get());
        if (found != cache_.end()) {
            return found->second.chunk;
        }
        if ((clip->channels != 1 && clip->channels != 2) || clip->sampleRate <= 0) {
            Log::Error("Audio: clip \"" + clip->name + "\" has an unsupported layout (" +
                       std::to_string(clip->channels) + " channels at " + std::to_string(clip->sampleRate) +
                       " Hz); it stays silent");
            cache_[clip.get()] = Entry{clip, {}, nullptr};
            return nullptr;
        }
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate,
                              format_, static_cast<Uint8>(channels_), frequency_) < 0) {
            Log::Error("Audio: cannot convert clip \"" + clip->name + "\": " + SDL_GetError());
            cache_[clip.get()] = Entry{clip, {}, nullptr};
            return nullptr;
        }
        Entry entry{clip, {}, nullptr};
        const size_t bytes = clip->samples.size() * sizeof(int16_t);
        entry.pcm.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(entry.pcm.data(), clip->samples.data(), bytes);
        cvt.len = static_cast<int>(bytes);
        cvt.buf = entry.pcm.data();
        if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
            Log::Error("Audio: cannot convert clip \"" + clip->name + "\": " + SDL_GetError());
            cache_[clip.get()] = Entry{clip, {}, nullptr};
            return nullptr;
        }
        entry.pcm.resize(cvt.needed != 0 ? static_cast<size_t>(cvt.len_cvt) : bytes);
        // The chunk borrows the buffer, which the cache keeps until the mixer closes.
        entry.chunk = Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
        if (entry.chunk == nullptr) {
            Log::Error("Audio: cannot load clip \"" + clip->name + "\": " + Mix_GetError());
        }
        Mix_Chunk* chunk = entry.chunk;
        cache_[clip.get()] = std::move(entry);
        return chunk;
    }

    int frequency_;
    Uint16 format_;
    int channels_;
    std::map<const AudioClip*, Entry> cache_;
    std::map<int, int> oneShotOwner_;  // one-shot voice -> the source channel that started it
    Audio::DeviceState state_ = Audio::DeviceState::Running;
    double pausedAt_ = 0;
    SDL_AudioDeviceID device_ = 0;
    std::future<void> closing_;
};

struct AudioState {
    std::unique_ptr<IAudioBackend> backend;
    NullAudioBackend* recorder = nullptr;
    MixerAudioBackend* mixer = nullptr;
    bool initialised = false;
    bool mixerOpen = false;
    std::function<double()> clock;
    std::vector<bool> channelsInUse;
};

// Never destroyed: sources in statics may outlive it at exit, and closing the mixer then, after
// SDL has quit, is not safe. Audio::Shutdown is the orderly end.
AudioState& State() {
    static AudioState* state = new AudioState;
    return *state;
}

void UseSilence() {
    auto silent = std::make_unique<NullAudioBackend>();
    State().recorder = silent.get();
    State().backend = std::move(silent);
}

}  // namespace

void NullAudioBackend::Record(int channel, const AudioClipPtr& clip, float volume, bool oneShot) {
    plays_.push_back(AudioPlay{clip->name, channel, Audio::Now(), oneShot, volume});
}

void NullAudioBackend::Play(int channel, const AudioClipPtr& clip, float volume) {
    Voice& voice = voices_[channel];
    if (!clip) {
        voice.mainEnd = -1;
        return;
    }
    Record(channel, clip, volume, false);
    voice.mainEnd = Audio::Now() + clip->Length();
}

void NullAudioBackend::PlayOneShot(int channel, const AudioClipPtr& clip, float volume) {
    if (!clip) {
        return;
    }
    Record(channel, clip, volume, true);
    voices_[channel].oneShotEnds.push_back(Audio::Now() + clip->Length());
}

void NullAudioBackend::Stop(int channel) {
    voices_.erase(channel);
}

void NullAudioBackend::SetVolume(int, float) {}

bool NullAudioBackend::IsPlaying(int channel) const {
    auto found = voices_.find(channel);
    if (found == voices_.end()) {
        return false;
    }
    double now = Audio::Now();
    const Voice& voice = found->second;
    return now < voice.mainEnd || std::any_of(voice.oneShotEnds.begin(), voice.oneShotEnds.end(),
                                              [&](double end) { return now < end; });
}

void Audio::Init(bool headless) {
    Shutdown();
    AudioState& state = State();
    state.initialised = true;
    if (headless) {
        Log::Info("Audio: headless, running silent");
        UseSilence();
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no output device, running silent (") + SDL_GetError() + ")");
        UseSilence();
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, MixerAudioBackend::kBufferSamples) != 0) {
        Log::Info(std::string("Audio: no output device, running silent (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        UseSilence();
        return;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    state.mixerOpen = true;
    state.recorder = nullptr;
    auto mixer = std::make_unique<MixerAudioBackend>(frequency, format, channels);
    state.mixer = mixer.get();
    state.backend = std::move(mixer);
    Log::Info("Audio: playing on \"" + std::string(SDL_GetCurrentAudioDriver()) + "\" at " +
              std::to_string(frequency) + " Hz, " + std::to_string(channels) + " channels");
}

void Audio::Shutdown() {
    AudioState& state = State();
    const bool closedAlready = state.mixer && state.mixer->State() == DeviceState::Closed;
    state.backend.reset();
    state.recorder = nullptr;
    state.mixer = nullptr;
    if (state.mixerOpen) {
        if (!closedAlready) {
            Mix_CloseAudio();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.mixerOpen = false;
    }
    state.initialised = false;
}

void Audio::Idle() {
    if (MixerAudioBackend* mixer = State().mixer) {
        mixer->Idle(Now());
    }
}

Audio::DeviceState Audio::Device() {
    MixerAudioBackend* mixer = State().mixer;
    return mixer ? mixer->State() : DeviceState::Silent;
}

bool Audio::IsInitialised() {
    return State().initialised;
}

bool Audio::IsSilent() {
    return !State().mixerOpen;
}

IAudioBackend& Audio::Backend() {
    AudioState& state = State();
    if (!state.backend) {
        Log::Info("Audio: not initialised, running silent");
        UseSilence();
    }
    return *state.backend;
}

IAudioBackend* Audio::Current() {
    return State().backend.get();
}

NullAudioBackend* Audio::Recorder() {
    Backend();
    return State().recorder;
}

void Audio::SetClock(std::function<double()> clock) {
    State().clock = std::move(clock);
}

double Audio::Now() {
    const auto& clock = State().clock;
    return clock ? clock() : Time::RealtimeSinceStartup();
}

int Audio::AcquireChannel() {
    std::vector<bool>& inUse = State().channelsInUse;
    auto free = std::find(inUse.begin(), inUse.end(), false);
    if (free != inUse.end()) {
        *free = true;
        return static_cast<int>(free - inUse.begin());
    }
    if (static_cast<int>(inUse.size()) < SourceChannels) {
        inUse.push_back(true);
        return static_cast<int>(inUse.size()) - 1;
    }
    // More sources than channels: the last channel is shared, and they cut each other off.
    Log::Error("Audio: more than " + std::to_string(SourceChannels) + " audio sources; sharing a channel");
    return SourceChannels - 1;
}

void Audio::ReleaseChannel(int channel) {
    std::vector<bool>& inUse = State().channelsInUse;
    if (channel >= 0 && channel < static_cast<int>(inUse.size())) {
        inUse[static_cast<size_t>(channel)] = false;
    }
}

}  // namespace platform
