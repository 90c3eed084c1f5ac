#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound as signed 16-bit PCM, interleaved when it has two channels.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    float Length() const {
        return samples.empty() ? 0.0f : static_cast<float>(samples.size()) / channels / sampleRate;
    }
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace platform
