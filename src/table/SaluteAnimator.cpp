/*
 * Plays the card-found sound and a suit burst while the effects setting is on; without an emitter
 * only the sound plays.
 */
#include "table/SaluteAnimator.h"

#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/ParticleEmitter.h"
#include "table/Sound.h"

void SaluteAnimator::Show(int suit) {
    if (!GameSettings::Instance().isEffectSet) {
        return;
    }
    Sound::Instance()->CardFound();
    if (suitParticle == nullptr) {
        return;
    }
    // A suit outside 0 to 3 still bursts, with the texture the emitter already has.
    if (suit >= 0 && suit < 4) {
        suitParticle->texture = suitTextures[static_cast<size_t>(suit)];
    }
    suitParticle->Owner().SetActive(true);
    suitParticle->Play();
    ++shown_;
}
