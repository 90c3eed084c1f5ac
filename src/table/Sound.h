#pragma once

#include <memory>
#include <string>

#include "control/ISoundEffects.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace platform {
class AudioSource;
}
struct SoundSettings;

// Every sound effect of the game on one audio source: a new effect cuts off the one playing. Silent
// while the sound setting is off.
class Sound : public platform::Component {
public:
    static platform::AudioSource* effectsSource;

    // The "SoundSystem" object, made from its template on first use.
    static Sound* Instance();
    // Forgets the instance (its object was destroyed).
    static void ResetInstance();

    void Up();
    void Down();
    void Win();
    void Claps();
    void TouchCard();
    void MissCard();
    void CardFound();
    void HintCard();
    void UndoCard();
    void ButtonClick();
    void StartNew();
    // Called at their events; they have no clip.
    void Shift() {}
    void Foley() {}
    void Creack() {}
    void Error() {}
    // The effect of that name ("Up", "Down", "Win", "Claps", "TouchCard", "MissCard", "Shift", "Foley",
    // "Creack"); false for a name it does not know.
    bool PlayNamed(const std::string& name);

    // The clip last started, for tests; null when none.
    const platform::AudioClipPtr& LastPlayed() const { return lastPlayed_; }
    int PlayCount() const { return playCount_; }

    void OnDestroy() override;

private:
    void Play(const platform::AudioClipPtr& clip);
    void PlayRandom(const std::vector<platform::AudioClipPtr>& clips);
    std::shared_ptr<SoundSettings> settings_;
    platform::AudioClipPtr lastPlayed_;
    int playCount_ = 0;
    static Sound* instance_;
};

// The sound effects by name for the game control and the windows. The sound system is made on the first
// effect, not before, so that nothing of it stands between the start and the first frame.
class SoundEffects : public platform::Component, public ISoundEffects {
public:
    void PlayEffect(const std::string& name) override;
};
