#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <memory>

using platform::Audio;
using platform::AudioClip;
using platform::AudioClipPtr;
using platform::AudioPlay;
using platform::AudioSource;
using platform::Log;

namespace {

AudioClipPtr Tone(const std::string& name, float seconds, int rate = 44100, int channels = 1) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples.resize(static_cast<size_t>(seconds * rate) * static_cast<size_t>(channels));
    for (size_t i = 0; i < clip->samples.size(); ++i) {
        clip->samples[i] = static_cast<int16_t>((i % 100) * 300 - 15000);
    }
    return clip;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::SetClock([this] { return now_; });
    }
    void TearDown() override {
        Audio::Shutdown();
        Audio::SetClock(nullptr);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    double now_ = 0;
};

TEST_F(AudioTest, SilentOutputRecordsEveryPlayWithClipChannelTimeAndVolume) {
    Audio::Init(true);
    ASSERT_NE(Audio::Recorder(), nullptr);
    AudioSource effects;
    AudioSource other;
    ASSERT_NE(effects.Channel(), other.Channel());
    AudioClipPtr tap = Tone("tap", 0.5f);
    AudioClipPtr win = Tone("win", 1.0f);

    effects.SetClip(tap);
    effects.Play();
    now_ = 0.25;
    effects.SetClip(win);
    effects.Play();
    other.SetVolume(0.8f);
    other.PlayOneShot(tap, 0.5f);
    now_ = 0.5;
    other.SetMute(true);
    other.PlayOneShot(win);
    AudioSource noClip;
    noClip.Play();

    const std::vector<AudioPlay>& plays = Audio::Recorder()->Plays();
    ASSERT_EQ(plays.size(), 4u);
    struct Expected {
        const char* clip;
        int channel;
        double time;
        bool oneShot;
        float volume;
    };
    const Expected expected[] = {
        {"tap", effects.Channel(), 0.0, false, 1.0f},
        {"win", effects.Channel(), 0.25, false, 1.0f},
        {"tap", other.Channel(), 0.25, true, 0.4f},
        {"win", other.Channel(), 0.5, true, 0.0f},
    };
    for (size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plays[i].clip, expected[i].clip);
        EXPECT_EQ(plays[i].channel, expected[i].channel);
        EXPECT_DOUBLE_EQ(plays[i].time, expected[i].time);
        EXPECT_EQ(plays[i].oneShot, expected[i].oneShot);
        EXPECT_FLOAT_EQ(plays[i].volume, expected[i].volume);
    }
}

TEST_F(AudioTest, PlaysWithoutInitRunSilentWithOneLogLineAndStopsCreateNoOutput) {
    Log::Capture log;
    AudioSource source;
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Audio::Current(), nullptr);
    source.SetClip(Tone("tap", 0.5f));
    source.Play();
    source.Play();
    ASSERT_NE(Audio::Recorder(), nullptr);
    EXPECT_EQ(Audio::Recorder()->Plays().size(), 2u);
    EXPECT_EQ(log.Count("Audio: not initialised, running silent"), 1);
}

TEST_F(AudioTest, ASecondPlayCutsTheFirstOffAndRunsItsOwnLength) {
    Audio::Init(true);
    AudioSource source;
    source.SetClip(Tone("long", 2.0f));
    source.Play();
    now_ = 0.5;
    source.SetClip(Tone("short", 0.25f));
    source.Play();
    // Had the long clip kept running, it would sound until 2.0.
    const std::pair<double, bool> timeline[] = {{0.6, true}, {0.74, true}, {0.76, false}, {1.9, false}};
    for (auto [time, playing] : timeline) {
        now_ = time;
        EXPECT_EQ(source.IsPlaying(), playing) << "at " << time;
    }

    now_ = 3.0;
    source.Play();
    source.PlayOneShot(Tone("tail", 1.0f));
    now_ = 3.5;
    EXPECT_TRUE(source.IsPlaying()) << "the one-shot outlasts the clip";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, DeviceOutputOpensOnTheDummyDriverAndMissingDevicesRunSilentWithOneLogLine) {
    struct Case {
        const char* driver;
        bool silent;
        const char* logged;
    };
    const Case cases[] = {
        {"dummy", false, "Audio: playing on \"dummy\""},
        {"no-such-driver", true, "Audio: no output device, running silent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        Log::Capture log;
        Audio::Init(false);
        EXPECT_EQ(Audio::IsSilent(), c.silent);
        EXPECT_EQ(Audio::Recorder() != nullptr, c.silent);
        EXPECT_EQ(log.Count(c.logged), 1);

        AudioSource source;
        // Mono at another rate, converted to the device's format on first use.
        source.SetClip(Tone("tone", 5.0f, 22050));
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
        source.PlayOneShot(Tone("stereo", 5.0f, 48000, 2));
        EXPECT_TRUE(source.IsPlaying());
        source.Stop();
        EXPECT_EQ(log.Count("running silent"), c.silent ? 1 : 0);
        Audio::Shutdown();
    }
}

TEST_F(AudioTest, UnsupportedClipLayoutIsLoggedAndStaysSilentOnTheDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Init(false);
    ASSERT_FALSE(Audio::IsSilent());
    Log::Capture log;
    AudioSource source;
    source.SetClip(Tone("surround", 1.0f, 44100, 6));
    source.Play();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Count("unsupported layout"), 1);
}

}  // namespace

// The status of the one open audio device (the mixer's), or stopped when none is open.
static SDL_AudioStatus OpenDeviceStatus() {
    for (SDL_AudioDeviceID id = 1; id <= 32; ++id) {
        if (SDL_AudioStatus status = SDL_GetAudioDeviceStatus(id); status != SDL_AUDIO_STOPPED) {
            return status;
        }
    }
    return SDL_AUDIO_STOPPED;
}

// Context switches of the device's thread ("SDLAudioP..."), -1 when there is none: a thread that
// wakes for every buffer counts one each time.
long AudioThreadSwitches() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("SDLAudioP", 0) != 0) {
            continue;
        }
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
                return std::stol(line.substr(24));
            }
        }
    }
    return -1;
}

// Waits for the device to mix n more buffers (at most two seconds); false when it does not.
bool DeviceMixes(int64_t n) {
    const int64_t from = Audio::MixPasses();
    for (int i = 0; i < 400 && Audio::MixPasses() < from + n; ++i) {
        SDL_Delay(5);
    }
    return Audio::MixPasses() >= from + n;
}

// With nothing playing the device pauses and its thread stops waking; it stays open, so that a
// clip never waits for the device to close or open: the play returns with the clip in place,
// and the device mixes it.
TEST_F(AudioTest, TheDeviceSleepsWhileNothingPlaysAndWakesForTheNextClip) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Init(false);
    ASSERT_EQ(Audio::Device(), Audio::DeviceState::Running);
    AudioSource source;
    source.SetClip(Tone("tone", 5.0f));
    ASSERT_TRUE(DeviceMixes(2));  // the device runs

    Audio::Idle();
    EXPECT_EQ(Audio::Device(), Audio::DeviceState::Paused);
    EXPECT_EQ(OpenDeviceStatus(), SDL_AUDIO_PAUSED);
    SDL_Delay(30);  // the thread reaches the hold
    const long switches = AudioThreadSwitches();
    const int64_t passes = Audio::MixPasses();
    ASSERT_GE(switches, 0);
    SDL_Delay(120);  // ten buffers' time: a paused device's thread would wake ten times
    EXPECT_LE(AudioThreadSwitches() - switches, 1);
    EXPECT_EQ(Audio::MixPasses(), passes);
    now_ = 60;
    Audio::Idle();  // a long silence leaves it open and held
    EXPECT_EQ(Audio::Device(), Audio::DeviceState::Paused);

    source.Play();  // woken: the clip is in place when the call returns
    EXPECT_EQ(Audio::Device(), Audio::DeviceState::Running);
    EXPECT_EQ(OpenDeviceStatus(), SDL_AUDIO_PLAYING);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(DeviceMixes(3));
    EXPECT_TRUE(source.IsPlaying());
    Audio::Idle();  // still playing: left running
    EXPECT_EQ(Audio::Device(), Audio::DeviceState::Running);

    source.Stop();
    Audio::Idle();
    EXPECT_EQ(Audio::Device(), Audio::DeviceState::Paused);
    EXPECT_FALSE(source.IsPlaying());
    source.SetVolume(0.5f);  // reaches the held device without waking it
    source.Stop();
    EXPECT_EQ(Audio::Device(), Audio::DeviceState::Paused);

    source.PlayOneShot(Tone("stereo", 2.0f, 48000, 2));  // a one-shot wakes it as well
    EXPECT_EQ(Audio::Device(), Audio::DeviceState::Running);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(DeviceMixes(2));

    source.Stop();
    Audio::Idle();
    ASSERT_EQ(Audio::Device(), Audio::DeviceState::Paused);
    Audio::Shutdown();  // held: let go before closing, or the close would wait on the thread for ever
    EXPECT_EQ(Audio::Device(), Audio::DeviceState::Silent);
}
