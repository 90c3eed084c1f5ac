/*
 * Turns game events into clips on one shared audio source. The event methods that have a clip load
 * the settings, take a fixed clip or a random variant, and end in Play, which checks the player's
 * sound setting, records the clip and restarts the source. The component and the source are static
 * pointers filled together on the first call to Instance and cleared together when the component
 * is destroyed. PlayNamed reaches the same methods by text, which is how SoundEffects comes in.
 */
#include "table/Sound.h"

#include <utility>

#include "persistence/GameSettings.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/SoundSettings.h"

platform::AudioSource* Sound::effectsSource = nullptr;
Sound* Sound::instance_ = nullptr;

Sound* Sound::Instance() {
    if (instance_ != nullptr) {
        return instance_;
    }
    platform::GameObject* copy = platform::Resources::Instantiate("SoundSystem");
    copy->SetName("SoundSystem");
    platform::GameObject* fx = copy->Find("SoundFX");
    if (fx == nullptr) {
        fx = copy->FindInChildren("SoundFX");
    }
    // A template without that object leaves the source null; Play then still records the clip, but
    // nothing is heard.
    effectsSource = fx != nullptr ? fx->GetComponent<platform::AudioSource>() : nullptr;
    instance_ = copy->GetComponent<Sound>();
    if (instance_ == nullptr) {
        instance_ = copy->AddComponent<Sound>();
    }
    return instance_;
}

void Sound::ResetInstance() {
    instance_ = nullptr;
    effectsSource = nullptr;
}

void Sound::OnDestroy() {
    // A second Sound being destroyed must not disconnect the one in use.
    if (instance_ == this) {
        ResetInstance();
    }
}

void Sound::Play(const platform::AudioClipPtr& clip) {
    if (!GameSettings::Instance().isSoundSet) {
        return;
    }
    if (!settings_) {
        settings_ = SoundSettings::Load();
    }
    // Recorded and counted before the source is checked, so these tell what was asked for, not
    // what was heard.
    lastPlayed_ = clip;
    ++playCount_;
    if (effectsSource != nullptr && clip) {
        effectsSource->SetClip(clip);
        effectsSource->Play();
    }
}

void Sound::PlayRandom(const std::vector<platform::AudioClipPtr>& clips) {
    if (!GameSettings::Instance().isSoundSet || clips.empty()) {
        return;
    }
    // Relies on the range leaving out its upper bound: with 3 clips the index is 0, 1 or 2.
    Play(clips[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(clips.size())))]);
}

namespace {
std::shared_ptr<SoundSettings> Clips() {
    return SoundSettings::Load();
}
}  // namespace

void Sound::Up() {
    PlayRandom(Clips()->up);
}
void Sound::Down() {
    PlayRandom(Clips()->down);
}
void Sound::Win() {
    PlayRandom(Clips()->win);
}
void Sound::Claps() {
    PlayRandom(Clips()->claps);
}
void Sound::TouchCard() {
    Play(Clips()->touchCard);
}
void Sound::MissCard() {
    Play(Clips()->missCard);
}
void Sound::CardFound() {
    Play(Clips()->destroyKCard);
}
void Sound::HintCard() {
    Play(Clips()->hintCard);
}
void Sound::UndoCard() {
    Play(Clips()->undoCard);
}
void Sound::ButtonClick() {
    Play(Clips()->buttonClick);
}
void Sound::StartNew() {
    // A view that exists but is not loaded keeps this silent; with no view at all the sound plays.
    if (auto* view = SolitaireStageViewHelperClass::instance(); view != nullptr && !view->IsLoaded()) {
        return;
    }
    Play(Clips()->startNew);
}

bool Sound::PlayNamed(const std::string& name) {
    // "Shift", "Foley" and "Creack" are known names with empty methods, so true means the name was
    // found, not that a clip was started.
    static const std::pair<const char*, void (Sound::*)()> table[] = {
        {"Up", &Sound::Up},       {"Down", &Sound::Down},           {"Win", &Sound::Win},
        {"Claps", &Sound::Claps}, {"TouchCard", &Sound::TouchCard}, {"MissCard", &Sound::MissCard},
        {"Shift", &Sound::Shift}, {"Foley", &Sound::Foley},         {"Creack", &Sound::Creack},
    };
    for (const auto& [key, play] : table) {
        if (name == key) {
            (this->*play)();
            return true;
        }
    }
    return false;
}

void SoundEffects::PlayEffect(const std::string& name) {
    if (Sound* sound = Sound::Instance()) {
        sound->PlayNamed(name);
    }
}
