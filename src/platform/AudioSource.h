#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"

#include <utility>

namespace platform {

// A sound emitter with a channel of its own. Play restarts its clip from the beginning, cutting off
// what the source played; one-shots play over it. Stops when disabled or destroyed.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    // 0 to 1; applies at once to what plays.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // A muted source still plays, silently.
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays the clip from its start; nothing without a clip.
    void Play();
    // Plays a clip over the source's own at volume × volumeScale.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const;
    int Channel() const { return channel_; }

    void OnDisable() override { Stop(); }

private:
    float Effective() const { return mute_ ? 0.0f : volume_; }
    AudioClipPtr clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    int channel_;
};

}  // namespace platform
