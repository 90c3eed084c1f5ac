#pragma once

// The renderer's textures (private to platform/): sprites uploaded once with what is known of their
// opaque parts, a fresh number for every texture made, and the software renderer's scaled copies.

#include "platform/Renderer.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform::render {

class FrameRecorder;

class TextureCache {
public:
    using IntRect = Renderer::IntRect;

    // What is known of a texture: its size and the parts that are fully opaque.
    struct Info {
        int width = 0, height = 0;
        bool opaque = false;
        IntRect cores[2];
        int coreCount = 0;
        int blend = -1;  // the SDL blend mode last set on it
        SDL_Texture* scaledFrom = nullptr;
    };

    // A sprite's texture, uploaded on first use (un-premultiplied); the sprite's pixels are let go.
    SDL_Texture* TextureOf(SDL_Renderer* device, const Sprite& sprite);
    // A texture from an ARGB8888 surface (premultiplied: false); the caller owns it.
    SDL_Texture* TextureFromSurface(SDL_Renderer* device, SDL_Surface* surface);
    // Frees a sprite's texture and its scaled copies.
    void ReleaseSprite(uint64_t id);
    // Frees every texture it owns (the device is going or being made again).
    void DropAll();

    // While a frame is recorded, textures let go are destroyed only once it is drawn: a recorded
    // command may still name them.
    void BeginFrame() { recording_ = true; }
    void EndFrame();

    // Software renderer: the copies of the frame's commands at another size use a copy of the
    // picture at that size once it was drawn so two frames running (within a budget of pixels);
    // those commands become exact copies. Copies unused for a while go.
    void UseScaledCopies(SDL_Renderer* device, FrameRecorder& frame, int64_t frameNumber);

    // Null for a texture it did not upload or copy.
    const Info* InfoOf(SDL_Texture* texture) const {
        auto found = info_.find(texture);
        return found == info_.end() ? nullptr : &found->second;
    }
    // Every texture made is given a new number, so that a picture at a reused address differs;
    // 0 for none.
    uint64_t GenerationOf(SDL_Texture* texture) const {
        auto found = generations_.find(texture);
        return found == generations_.end() ? 0 : found->second;
    }
    // Copied (solid) or blended, setting the blend mode only when it changes.
    void SetBlend(SDL_Texture* texture, bool solid);

    int SpriteCount() const { return static_cast<int>(textures_.size()); }
    int ScaledCopyCount() const { return static_cast<int>(scaled_.size()); }

private:
    struct ScaledKey {
        SDL_Texture* texture;
        int sx, sy, sw, sh, w, h;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const;
    };
    struct ScaledEntry {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };

    void NoteCreated(SDL_Texture* texture) { generations_[texture] = nextGeneration_++; }
    void DropScaledCopiesOf(SDL_Texture* texture);
    void Destroy(SDL_Texture* texture);

    std::unordered_map<uint64_t, SDL_Texture*> textures_;
    std::unordered_map<SDL_Texture*, Info> info_;
    std::unordered_map<ScaledKey, ScaledEntry, ScaledKeyHash> scaled_;
    std::unordered_map<ScaledKey, int64_t, ScaledKeyHash> scaledSeen_;
    int64_t scaledPixels_ = 0;
    std::unordered_map<SDL_Texture*, uint64_t> generations_;
    uint64_t nextGeneration_ = 1;
    bool recording_ = false;
    std::vector<SDL_Texture*> destroyAfterFrame_;
};

}  // namespace platform::render
