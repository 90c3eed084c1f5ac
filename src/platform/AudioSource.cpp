/*
 * Turns a source's clip, volume and mute flag into calls on the audio output, addressed by the
 * channel acquired at construction. Play and PlayOneShot go through Audio::Backend, which supplies
 * an output even before Init; the other calls ask Audio::Current and do nothing when it is null.
 */
#include "platform/AudioSource.h"

#include "platform/Audio.h"

#include <algorithm>

namespace platform {

AudioSource::AudioSource() : channel_(Audio::AcquireChannel()) {}

// Only plays create an output: stopping or asking with none (say, at exit after Shutdown) is silent.
AudioSource::~AudioSource() {
    if (IAudioBackend* output = Audio::Current()) {
        output->Stop(channel_);
    }
    // Released only after the stop, so that no sound of this source runs on in a channel already
    // given back.
    Audio::ReleaseChannel(channel_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (IAudioBackend* output = Audio::Current()) {
        output->SetVolume(channel_, Effective());
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (IAudioBackend* output = Audio::Current()) {
        output->SetVolume(channel_, Effective());
    }
}

void AudioSource::Play() {
    if (!clip_) {
        return;
    }
    Audio::Backend().Play(channel_, clip_, Effective());
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) {
        return;
    }
    // Both factors lie in 0 to 1, so volume 0.5 with scale 2 plays at 0.5, and a muted source at
    // 0.
    Audio::Backend().PlayOneShot(channel_, clip, Effective() * std::clamp(volumeScale, 0.0f, 1.0f));
}

void AudioSource::Stop() {
    if (IAudioBackend* output = Audio::Current()) {
        output->Stop(channel_);
    }
}

bool AudioSource::IsPlaying() const {
    IAudioBackend* output = Audio::Current();
    return output != nullptr && output->IsPlaying(channel_);
}

}  // namespace platform
