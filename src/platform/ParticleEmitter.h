#pragma once

#include "platform/Graphic.h"
#include "platform/Sprite.h"

#include <cstdint>
#include <vector>

namespace platform {

// A small particle emitter drawn as a graphic: bursts of textured quads flying out of the node's
// pivot, pulled by gravity, fading and resizing over their lifetime. Particles live in the node's
// space (they move with it). Uses its own random stream, so it never disturbs the game's Random.
class ParticleEmitter : public Graphic {
public:
    SpritePtr texture;                               // null draws plain squares
    int burstCount = 20;                             // particles per Play
    float lifetime = 1.0f;                           // seconds
    float startSpeedMin = 100, startSpeedMax = 300;  // units per second
    float angleDegrees = 90;                         // the direction of emission (90: up)
    float spreadDegrees = 360;                       // the cone around it
    Vector2 gravity{0, -500};                        // units per second squared
    float startSize = 20, endSize = 5;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    float emissionRate = 0;  // particles per second while playing, after the burst
    float duration = 0;      // seconds of continuous emission (0: burst only)

    ParticleEmitter() { raycastTarget_ = false; }
    // Emits a burst (and starts continuous emission when set).
    void Play();
    void Stop(bool clear = false);
    void Emit(int count);
    void Clear() { particles_.clear(); }
    int AliveCount() const { return static_cast<int>(particles_.size()); }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    void Seed(uint32_t seed) { rng_ = seed ? seed : 1; }

    bool IsAnimating() const override { return IsPlaying(); }
    void Update() override;
    void Draw(DrawContext& context) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age;
        float life;
    };
    float NextFloat();
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitClock_ = 0;
    float emitCarry_ = 0;
    uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace platform
