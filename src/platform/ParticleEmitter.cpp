/*
 * Simulates short-lived particles and turns each into one quad. Play resets the emission clocks
 * and adds a burst through Emit; Update then ages, moves and removes particles before emitting new
 * ones, and Draw derives size and colour from age. All of them share the particle list, and Emit
 * advances the random state.
 */
#include "platform/ParticleEmitter.h"

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/Time.h"

#include <cmath>

namespace platform {

// Xorshift step: a zero state would stay zero forever, which is why Seed replaces 0 with 1. The
// low 24 bits fit a float exactly, giving 0 to 1 inclusive.
float ParticleEmitter::NextFloat() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleEmitter::Play() {
    emitting_ = duration > 0 && emissionRate > 0;
    emitClock_ = 0;
    emitCarry_ = 0;
    Emit(burstCount);
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) {
        particles_.clear();
        GameObject::NoteChange();
    }
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        // The spread is centred: 90 with a spread of 60 gives 60 to 120 degrees.
        float angle = (angleDegrees + (NextFloat() - 0.5f) * spreadDegrees) * Mathf::PI / 180.0f;
        float speed = startSpeedMin + (startSpeedMax - startSpeedMin) * NextFloat();
        particles_.push_back({{0, 0}, {std::cos(angle) * speed, std::sin(angle) * speed}, 0, lifetime});
    }
    if (count > 0) {
        GameObject::NoteChange();
    }
}

void ParticleEmitter::Update() {
    float dt = Time::DeltaTime();
    if (particles_.empty() && !emitting_) {
        return;
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (emitting_) {
        emitClock_ += dt;
        // The fraction carries over: at rate 30 and dt 0.05, 1.5 emits one and keeps 0.5, so the
        // next frame emits two.
        emitCarry_ += emissionRate * dt;
        int n = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(n);
        Emit(n);
        if (emitClock_ >= duration) {
            emitting_ = false;
        }
    }
    // Also reached when the last particle has just expired, so its disappearance is reported.
    GameObject::NoteChange();
    Application::RequestFrame();
}

void ParticleEmitter::Draw(DrawContext& context) {
    if (particles_.empty()) {
        return;
    }
    SDL_Texture* tex = texture ? context.TextureOf(*texture) : nullptr;
    Vector2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    Color base = color_ * tint_;
    for (const auto& p : particles_) {
        // A zero life counts as finished, avoiding a division by zero.
        float t = p.life > 0 ? p.age / p.life : 1;
        float half = (startSize + (endSize - startSize) * t) / 2;
        Color c = Color::Lerp(startColor, endColor, t) * base;
        Vector2 corners[4] = {{p.position.x - half, p.position.y - half},
                              {p.position.x - half, p.position.y + half},
                              {p.position.x + half, p.position.y + half},
                              {p.position.x + half, p.position.y - half}};
        context.Quad(tex, corners, uvs, c);
    }
}

}  // namespace platform
