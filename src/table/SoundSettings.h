#pragma once

#include <memory>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Resources.h"

// The clips of every sound effect. The arrays hold variants, one of which is picked at random;
// each holds at least one clip.
struct SoundSettings {
    std::vector<platform::AudioClipPtr> up;
    std::vector<platform::AudioClipPtr> down;
    std::vector<platform::AudioClipPtr> win;
    std::vector<platform::AudioClipPtr> claps;
    platform::AudioClipPtr buttonClick;
    platform::AudioClipPtr destroyTwoCard;
    platform::AudioClipPtr destroyKCard;
    platform::AudioClipPtr missCard;
    platform::AudioClipPtr clearRowCard;
    platform::AudioClipPtr startNew;
    platform::AudioClipPtr touchCard;
    platform::AudioClipPtr undoCard;
    platform::AudioClipPtr drawCard;
    platform::AudioClipPtr hintCard;

    // Raises "Asset can't found" when none is registered.
    static std::shared_ptr<SoundSettings> Load() {
        return platform::Resources::Load<SoundSettings>("SoundSettings");
    }
};
