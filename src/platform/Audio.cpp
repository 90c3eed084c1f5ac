/*
 * Plays clips through one of two backends behind a common interface: SDL2_mixer on a real device,
 * or a silent one that records plays and works out their ends from a clock. Audio::Init picks the
 * backend and falls back to silence when no device opens; Backend does the same when nothing was
 * initialised. A source takes a channel number from AcquireChannel and passes it with its calls,
 * while one-shots get voices from a separate group. Between sounds Idle holds the device's thread
 * and the next successful play lets it go. That lock belongs to the calling thread, so Idle and
 * the mixer backend's other calls must share one thread.
 */
#include "platform/Audio.h"

#include "platform/Log.h"
#include "platform/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <atomic>

namespace platform {
namespace {

// Maps 0..1 to the mixer's 0..128, rounding to the nearest step: 0.5 gives 64, and 1.7 is clamped
// to 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

constexpr int kOneShotGroup = 1;

// The device the mixer opened (this version of the mixer does not say): the one open device.
SDL_AudioDeviceID MixerDevice() {
    for (SDL_AudioDeviceID id = 1; id <= 32; ++id) {
        // An id that is not open reports SDL_AUDIO_STOPPED, so the first other status marks the
        // open device, whether it is playing or paused.
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) {
            return id;
        }
    }
    return 0;
}

// SDL2_mixer on the opened device. Clips are converted once to the device's format and cached.
class MixerAudioBackend : public IAudioBackend {
public:
    // Takes the format the device really has, not the one asked for, since clips are converted to
    // it. The mixer must already be open, as the channels are allocated here.
    MixerAudioBackend(int frequency, Uint16 format, int channels)
        : frequency_(frequency), format_(format), channels_(channels) {
        SetUpChannels();
        Mix_SetPostMix(CountPass, nullptr);
    }
    ~MixerAudioBackend() override {
        // The order matters: the hook goes first, then the thread is let go, then the channels
        // fall silent, and the chunks are freed while the cache still holds the samples they point
        // to.
        Mix_SetPostMix(nullptr, nullptr);
        Release();  // closing the device waits for its thread, which must not be stopped
        Mix_HaltChannel(-1);
        for (auto& [clip, entry] : cache_) {
            Mix_FreeChunk(entry.chunk);
        }
    }

    // A clip waits at most one buffer to start: 512 samples are 11.6 ms at 44.1 kHz.
    static constexpr int kBufferSamples = 512;

    Audio::DeviceState State() const { return state_; }

    // With nothing playing the device is paused and its thread held: SDL's thread takes the
    // device's lock before every buffer, paused or not, so holding the lock stops it there, with
    // no wake-ups, and letting go starts it at once. The device stays open, so a play neither
    // waits for a close nor for an open.
    void Idle() {
        // Mix_Playing(-1) counts the busy channels, one-shot voices included, so a sound still
        // running keeps the device awake. The state check keeps the lock from being taken twice,
        // as Release undoes it once.
        if (state_ == Audio::DeviceState::Running && Mix_Playing(-1) == 0) {
            device_ = MixerDevice();
            SDL_PauseAudioDevice(device_, 1);
            SDL_LockAudioDevice(device_);
            state_ = Audio::DeviceState::Paused;
        }
    }

    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void Play(int channel, const AudioClipPtr& clip, float volume) override {
        Mix_Chunk* chunk = ChunkOf(clip);
        if (chunk == nullptr) {
            // A clip that cannot sound still replaces the one before it, so the old one is cut off
            // as it would be by a real play.
            Mix_HaltChannel(channel);
            return;
        }
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, chunk, 0) < 0) {
            Log::Error(std::string("Audio: cannot play \"") + clip->name + "\": " + Mix_GetError());
            return;
        }
        Release();  // the clip is in place before the thread's next buffer
    }

    void PlayOneShot(int channel, const AudioClipPtr& clip, float volume) override {
        Mix_Chunk* chunk = ChunkOf(clip);
        if (chunk == nullptr) {
            return;
        }
        // A free voice is preferred; with none left the one playing longest is cut off and reused.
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
        // Overwrites the former owner of a reused voice, so that source's Stop no longer reaches a
        // sound which is not its own.
        oneShotOwner_[voice] = channel;
        Release();
    }

    void Stop(int channel) override {
        Mix_HaltChannel(channel);
        // One-shots play on voices of their own, so halting the source's channel would leave them
        // sounding. An owner of -1 means no source, as channel numbers start at 0.
        for (auto& [voice, owner] : oneShotOwner_) {
            if (owner == channel) {
                Mix_HaltChannel(voice);
                owner = -1;
            }
        }
    }

    // Reaches the source's main clip alone; its one-shots keep the volume they were started with.
    void SetVolume(int channel, float volume) override { Mix_Volume(channel, MixerVolume(volume)); }

    bool IsPlaying(int channel) const override {
        if (Mix_Playing(channel) != 0) {
            return true;
        }
        for (const auto& [voice, owner] : oneShotOwner_) {
            // Owners are not cleared when a one-shot ends by itself, so the voice must also still
            // be playing.
            if (owner == channel && Mix_Playing(voice) != 0) {
                return true;
            }
        }
        return false;
    }

    static int64_t Passes() { return passes_.load(); }

private:
    // Called on the audio thread after a buffer is mixed, hence the atomic counter. It is static,
    // so the count goes on across backends.
    static void CountPass(void*, Uint8*, int) { passes_.fetch_add(1); }

    // Puts the source channels first, so a source's number is also its mixer channel, and the
    // one-shot voices after them. With 4 sources and 3 voices, say, the sources would be 0 to 3
    // and the group 4 to 6.
    void SetUpChannels() {
        Mix_AllocateChannels(Audio::SourceChannels + Audio::OneShotChannels);
        Mix_ReserveChannels(Audio::SourceChannels);
        Mix_GroupChannels(Audio::SourceChannels, Audio::SourceChannels + Audio::OneShotChannels - 1,
                          kOneShotGroup);
    }

    // Lets the held thread go on (the mixer's calls above take the same lock, which is the
    // holder's own again); the clip starts with its next buffer.
    void Release() {
        if (state_ == Audio::DeviceState::Paused) {
            // Unpaused while the lock is still held, so the thread's next pass already mixes the
            // clip. Unlocking first could let one more silent buffer through.
            SDL_PauseAudioDevice(device_, 0);
            SDL_UnlockAudioDevice(device_);
            state_ = Audio::DeviceState::Running;
        }
    }

    struct Entry {
        AudioClipPtr clip;  // keeps the key's address from being reused
        std::vector<Uint8> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    // Returns the clip in the device's format, converting it on first use. The cache goes by the
    // clip's address, so samples changed later are not heard. Failures are cached as a null chunk,
    // which keeps a clip that is played often from logging its error again.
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
        // SDL converts in place, so the buffer needs room for the largest intermediate size, not
        // just the input. With 1000 mono samples, 2000 bytes, and a len_mult of 4 it gets 8000
        // bytes.
        entry.pcm.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(entry.pcm.data(), clip->samples.data(), bytes);
        cvt.len = static_cast<int>(bytes);
        cvt.buf = entry.pcm.data();
        if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
            Log::Error("Audio: cannot convert clip \"" + clip->name + "\": " + SDL_GetError());
            cache_[clip.get()] = Entry{clip, {}, nullptr};
            return nullptr;
        }
        // Cut to the converted length, or the spare room behind it would be played as sound. When
        // no conversion was needed, len_cvt is not filled in and the input size counts.
        entry.pcm.resize(cvt.needed != 0 ? static_cast<size_t>(cvt.len_cvt) : bytes);
        // The chunk borrows the buffer, which the cache keeps until the mixer closes.
        entry.chunk = Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
        if (entry.chunk == nullptr) {
            Log::Error("Audio: cannot load clip \"" + clip->name + "\": " + Mix_GetError());
        }
        Mix_Chunk* chunk = entry.chunk;
        // Moving the vector hands over its memory without relocating it, so the chunk's pointer
        // stays valid. A copy would leave it pointing at freed samples.
        cache_[clip.get()] = std::move(entry);
        return chunk;
    }

    int frequency_;
    Uint16 format_;
    int channels_;
    std::map<const AudioClip*, Entry> cache_;
    std::map<int, int> oneShotOwner_;  // one-shot voice -> the source channel that started it
    Audio::DeviceState state_ = Audio::DeviceState::Running;
    SDL_AudioDeviceID device_ = 0;
    static std::atomic<int64_t> passes_;
};

std::atomic<int64_t> MixerAudioBackend::passes_{0};

// The backend owns the object; recorder and mixer are plain views of it, and at most one of them
// is set. The clock and the channel marks outlive Shutdown, so sources keep their numbers across a
// new Init.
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

// Reads the clip's name without a check, so callers must rule out a null clip first.
void NullAudioBackend::Record(int channel, const AudioClipPtr& clip, float volume, bool oneShot) {
    plays_.push_back(AudioPlay{clip->name, channel, Audio::Now(), oneShot, volume});
}

void NullAudioBackend::Play(int channel, const AudioClipPtr& clip, float volume) {
    Voice& voice = voices_[channel];
    if (!clip) {
        // An end of -1 lies before any time on a clock that starts at 0, so the main clip counts
        // as stopped. One-shots on the channel go on.
        voice.mainEnd = -1;
        return;
    }
    Record(channel, clip, volume, false);
    // Nothing ticks here; the end is worked out ahead. A 2-second clip started at 10 ends at 12:
    // IsPlaying is true at 11.9 and false at 12.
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
    // Forgets the main clip and the one-shots together, as the mixer backend halts both. The
    // recorded plays stay.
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
    // Makes a repeated Init start clean, with the former device closed before another is opened.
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
        // Undone here because Shutdown quits the subsystem only when the mixer was opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        UseSilence();
        return;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may have opened at another rate or channel count than requested, and clips have
    // to be converted to the real one.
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
    // Must come before Mix_CloseAudio: the backend's destructor releases the held audio thread,
    // which closing waits for, and frees its chunks while the mixer is still open.
    state.backend.reset();
    state.recorder = nullptr;
    state.mixer = nullptr;
    if (state.mixerOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.mixerOpen = false;
    }
    state.initialised = false;
}

void Audio::Idle() {
    if (MixerAudioBackend* mixer = State().mixer) {
        mixer->Idle();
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

// Never fails: before Init or after Shutdown it sets up the silent backend, so sources can play
// without asking. It does not mark audio as initialised.
IAudioBackend& Audio::Backend() {
    AudioState& state = State();
    if (!state.backend) {
        Log::Info("Audio: not initialised, running silent");
        UseSilence();
    }
    return *state.backend;
}

int64_t Audio::MixPasses() {
    return MixerAudioBackend::Passes();
}

// Unlike Backend, creates nothing and may return null.
IAudioBackend* Audio::Current() {
    return State().backend.get();
}

NullAudioBackend* Audio::Recorder() {
    // Called for its side effect, so there is a recorder even before Init. The result is null
    // while the mixer backend is in use.
    Backend();
    return State().recorder;
}

void Audio::SetClock(std::function<double()> clock) {
    State().clock = std::move(clock);
}

double Audio::Now() {
    const auto& clock = State().clock;
    // An empty clock falls back to real time, so SetClock with an empty function undoes an earlier
    // one.
    return clock ? clock() : Time::RealtimeSinceStartup();
}

int Audio::AcquireChannel() {
    std::vector<bool>& inUse = State().channelsInUse;
    // The lowest free number is reused before the list grows: with 0 and 2 taken, the next source
    // gets 1.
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

// Clears the mark and nothing else: a sound on the channel plays on until it is stopped or
// replaced. Numbers never handed out, negative ones included, are ignored.
void Audio::ReleaseChannel(int channel) {
    std::vector<bool>& inUse = State().channelsInUse;
    if (channel >= 0 && channel < static_cast<int>(inUse.size())) {
        inUse[static_cast<size_t>(channel)] = false;
    }
}

}  // namespace platform
