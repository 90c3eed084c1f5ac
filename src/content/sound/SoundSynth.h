#pragma once

#include <string>

#include "platform/AudioClip.h"
#include "table/SoundSettings.h"

namespace sound {

constexpr int SampleRate = 44100;
// Every clip peaks at this level, so no effect is louder than another.
constexpr int PeakLevel = 22000;

// Synthesizes every clip of the game: 44100 Hz, mono, 16-bit.
SoundSettings BuildSoundSettings();

// Writes a clip as a 16-bit PCM WAV file.
bool WriteWav(const platform::AudioClip& clip, const std::string& path);

}  // namespace sound
