/*
 * Keeps the textures made from sprites, finds which rectangles of them are fully opaque, and swaps
 * scaled draws for ready-made copies of the right size. TextureOf uploads a sprite once and fills
 * info_, which SetBlend and UseScaledCopies then consult; textures from TextureFromSurface stay
 * out of info_ and belong to the caller. UseScaledCopies rewrites the recorded commands in place
 * before they are drawn. Between BeginFrame and EndFrame a released texture is queued in
 * destroyAfterFrame_, so EndFrame must come after the recorded commands have been drawn.
 */
#include "platform/TextureCache.h"

#include "platform/FrameRecorder.h"
#include "platform/Log.h"
#include "platform/RenderGeometry.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace platform::render {

namespace {
// The widest fully opaque band through the centre row of a w x h picture, where solid(x, y) tells
// whether a pixel is opaque.
template <class Solid>
IntRect BandThroughCentre(int w, int h, Solid solid) {
    // Starts from the centre pixel, which the caller has checked to be opaque. It first widens
    // along the centre row, then adds rows above and below while the whole of that width stays
    // opaque. The ends x1 and y1 are exclusive.
    int mx = w / 2, my = h / 2;
    int x0 = mx, x1 = mx + 1;
    while (x0 > 0 && solid(x0 - 1, my)) {
        --x0;
    }
    while (x1 < w && solid(x1, my)) {
        ++x1;
    }
    auto rowSolid = [&](int y) {
        for (int x = x0; x < x1; ++x) {
            if (!solid(x, y)) {
                return false;
            }
        }
        return true;
    };
    int y0 = my, y1 = my + 1;
    while (y0 > 0 && rowSolid(y0 - 1)) {
        --y0;
    }
    while (y1 < h && rowSolid(y1)) {
        ++y1;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The opaque parts of a picture: the widest fully opaque band through its centre row, and the
// tallest through its centre column (a rounded card: the card less its corners, each way).
void FindCores(const std::vector<uint32_t>& argb, int w, int h, bool& opaque, IntRect cores[2], int& count) {
    // For a 100 x 60 card whose corners are cut 10 pixels each way, the wide band is {0, 10, 100,
    // 40} and the tall one {10, 0, 80, 60}. Their areas are 4000 and 4800, so the tall one ends up
    // first. The two may overlap.
    auto solid = [&](int x, int y) { return (argb[static_cast<size_t>(y) * w + x] >> 24) == 255; };
    opaque = std::all_of(argb.begin(), argb.end(), [](uint32_t p) { return (p >> 24) == 255; });
    count = 0;
    if (opaque) {
        cores[count++] = {0, 0, w, h};
        return;
    }
    // Small pictures and those with a see-through centre get no cores, which leaves count at 0.
    if (w < 8 || h < 8 || !solid(w / 2, h / 2)) {
        return;
    }
    IntRect wide = BandThroughCentre(w, h, solid);
    IntRect across = BandThroughCentre(h, w, [&](int x, int y) { return solid(y, x); });  // transposed
    // The second search ran with rows and columns exchanged, so its x is a row and its y a column;
    // this turns the rectangle back.
    IntRect tall{across.y, across.x, across.h, across.w};
    constexpr int64_t kWorthIt = 64;
    if (wide.Area() >= kWorthIt) {
        cores[count++] = wide;
    }
    // A tall band lying inside the wide one would add nothing.
    if (tall.Area() >= kWorthIt && !Contains(wide, tall)) {
        cores[count++] = tall;
    }
    // The larger core comes first.
    if (count == 2 && cores[1].Area() > cores[0].Area()) {
        std::swap(cores[0], cores[1]);
    }
}

// The pixels of the render target just drawn, w x h; empty if they cannot be read.
void ReadCopy(SDL_Renderer* device, int w, int h, std::vector<uint32_t>& argb) {
    // Reads whatever target is bound at the time, so it must run before the target is set back.
    // The row pitch is w * 4 bytes, four for each ARGB pixel.
    argb.assign(static_cast<size_t>(w) * h, 0);
    if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) != 0) {
        argb.clear();
    }
}

// Cairo's pixels are premultiplied; SDL's blending wants straight alpha.
std::vector<uint32_t> Unpremultiplied(const std::vector<uint32_t>& argb) {
    // Divides each colour by its alpha, rounding to nearest: alpha 128 with red 64 gives (64 * 255
    // + 64) / 128 = 128. Alpha 0 is handled apart to avoid dividing by zero, and the cap at 255
    // stops a colour larger than its alpha from spilling into the next channel.
    std::vector<uint32_t> straight(argb.size());
    for (size_t i = 0; i < straight.size(); ++i) {
        uint32_t p = argb[i];
        uint32_t a = p >> 24;
        if (a == 0) {
            straight[i] = 0;
        } else if (a == 255) {
            straight[i] = p;
        } else {
            uint32_t r = std::min(255u, (((p >> 16) & 0xFF) * 255 + a / 2) / a);
            uint32_t g = std::min(255u, (((p >> 8) & 0xFF) * 255 + a / 2) / a);
            uint32_t b = std::min(255u, ((p & 0xFF) * 255 + a / 2) / a);
            straight[i] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return straight;
}
}  // namespace

SDL_Texture* TextureCache::TextureOf(SDL_Renderer* device, const Sprite& sprite) {
    auto it = textures_.find(sprite.Id());
    if (it != textures_.end()) {
        return it->second;
    }
    // Nothing is stored on this path or when creation fails, so a later call for the same sprite
    // tries again.
    const PixelBuffer& pixels = sprite.Pixels();
    if (pixels.Empty()) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             pixels.width, pixels.height);
    if (!texture) {
        Log::Error("Could not upload sprite " + sprite.Name() + ": " + SDL_GetError());
        return nullptr;
    }
    std::vector<uint32_t> straight = Unpremultiplied(pixels.argb);
    SDL_UpdateTexture(texture, nullptr, straight.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    NoteCreated(texture);
    Info& info = info_[texture];
    info.width = pixels.width;
    info.height = pixels.height;
    info.blend = SDL_BLENDMODE_BLEND;
    // Must come before the sprite lets go of its pixels only in that both read the same picture;
    // the cores depend on alpha alone, which un-premultiplying leaves unchanged.
    FindCores(straight, pixels.width, pixels.height, info.opaque, info.cores, info.coreCount);
    sprite.ReleasePixels();
    textures_[sprite.Id()] = texture;
    return texture;
}

// Without an entry in info_, such a texture is passed over by UseScaledCopies, and SetBlend sets
// its mode on every call.
SDL_Texture* TextureCache::TextureFromSurface(SDL_Renderer* device, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(device, surface);
    if (texture) {
        NoteCreated(texture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

// The scaled copies are found by the address of their source, so they go while that address still
// belongs to this texture. An unknown id is ignored.
void TextureCache::ReleaseSprite(uint64_t id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) {
        return;
    }
    SDL_Texture* texture = it->second;
    textures_.erase(it);
    DropScaledCopiesOf(texture);
    info_.erase(texture);
    Destroy(texture);
}

void TextureCache::DropScaledCopiesOf(SDL_Texture* texture) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->first.texture == texture) {
            // scaledPixels_ holds the summed area of the live copies, so each removal must take
            // off what the insertion added.
            scaledPixels_ -= int64_t{it->first.w} * it->first.h;
            info_.erase(it->second.texture);
            Destroy(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    // Sightings go as well, since a new texture at the same address would otherwise inherit them.
    std::erase_if(scaledSeen_, [texture](const auto& entry) { return entry.first.texture == texture; });
}

// nextGeneration_ is not reset, so textures made afterwards still get numbers not used before.
void TextureCache::DropAll() {
    for (auto& [key, entry] : scaled_) {
        SDL_DestroyTexture(entry.texture);
    }
    scaled_.clear();
    scaledSeen_.clear();
    scaledPixels_ = 0;
    for (auto& [id, texture] : textures_) {
        SDL_DestroyTexture(texture);
    }
    textures_.clear();
    info_.clear();
}

void TextureCache::Destroy(SDL_Texture* texture) {
    if (recording_) {
        destroyAfterFrame_.push_back(texture);  // a recorded command may still name it
    } else {
        SDL_DestroyTexture(texture);
    }
}

void TextureCache::EndFrame() {
    recording_ = false;
    for (SDL_Texture* texture : destroyAfterFrame_) {
        SDL_DestroyTexture(texture);
    }
    destroyAfterFrame_.clear();
}

// The mode kept in info_ saves a call to SDL when nothing changes. That holds only while mode
// changes on textures listed there go through here or update blend as well.
void TextureCache::SetBlend(SDL_Texture* texture, bool solid) {
    int mode = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    auto found = info_.find(texture);
    if (found == info_.end()) {
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(mode));
        return;
    }
    if (found->second.blend != mode) {
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(mode));
        found->second.blend = mode;
    }
}

// Multiplying between the fields makes their order count, so a 64 x 32 source and a 32 x 64 one
// normally hash apart.
size_t TextureCache::ScaledKeyHash::operator()(const ScaledKey& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) {
        h = h * 1000003u ^ static_cast<size_t>(v);
    }
    return h;
}

void TextureCache::UseScaledCopies(SDL_Renderer* device, FrameRecorder& frame, int64_t frameNumber) {
    // The software renderer rescales a picture every time it is drawn at another size (through two
    // scratch surfaces). A sprite drawn at the same size again is given a copy of that size.
    // Room for a background that overfills the screen beside the cards and panels, on any screen.
    int screenW = 0, screenH = 0;
    SDL_GetRendererOutputSize(device, &screenW, &screenH);
    // On a 1920 x 1080 screen this is 4194304 + 3110400 = 7304704 pixels, about 29 MB at four
    // bytes each.
    const int64_t kBudgetPixels = (int64_t{4} << 20) + int64_t{screenW} * screenH * 3 / 2;
    constexpr int64_t kUnusedFrames = 120;
    using Command = FrameRecorder::Command;
    for (Command& c : frame.Commands()) {
        // Skips labels, exact copies and copies already made from another texture. The find comes
        // before the indexing, so that info_[c.texture] cannot add an empty entry.
        if (c.kind != Command::Kind::Copy || c.exact || info_.find(c.texture) == info_.end() ||
            info_[c.texture].scaledFrom) {
            continue;
        }
        int w = static_cast<int>(c.w), h = static_cast<int>(c.h);  // as the software renderer places it
        if (w <= 0 || h <= 0 || w > 4096 || h > 4096) {
            continue;
        }
        ScaledKey key{c.texture, c.srcX, c.srcY, c.srcW, c.srcH, w, h};
        auto found = scaled_.find(key);
        if (found == scaled_.end()) {
            auto seen = scaledSeen_.find(key);
            // Steady means the same source rectangle and size was also seen in the frame just
            // before. It has to be worked out before the next line overwrites the sighting. This
            // relies on frameNumber rising by one for each call.
            bool steady = seen != scaledSeen_.end() && seen->second == frameNumber - 1;
            scaledSeen_[key] = frameNumber;
            // Over budget, the command is left as recorded and the renderer goes on scaling it.
            if (!steady || scaledPixels_ + int64_t{w} * h > kBudgetPixels) {
                continue;
            }
            SDL_Texture* copy =
                SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (!copy) {
                continue;
            }
            SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
            SDL_SetRenderTarget(device, copy);
            SDL_RenderSetClipRect(device, nullptr);
            // Solid mode writes the source's alpha into the copy unchanged instead of blending
            // with the new target's contents. The colour and alpha factors are reset because a
            // tint left from an earlier draw would be baked in.
            SetBlend(c.texture, true);
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, 255);
            SDL_Rect src{c.srcX, c.srcY, c.srcW, c.srcH};
            SDL_Rect dst{0, 0, w, h};
            SDL_RenderCopy(device, c.texture, &src, &dst);
            std::vector<uint32_t> copied;
            ReadCopy(device, w, h, copied);
            SDL_SetRenderTarget(device, nullptr);
            SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
            NoteCreated(copy);
            Info& info = info_[copy];
            info.width = w;
            info.height = h;
            info.blend = SDL_BLENDMODE_BLEND;
            info.scaledFrom = c.texture;
            info.opaque = info_[c.texture].opaque;
            // Scaling an opaque picture leaves it opaque, so the whole copy is one core and needs
            // no search.
            if (info.opaque) {
                info.cores[0] = {0, 0, w, h};
                info.coreCount = 1;
            } else if (!copied.empty()) {
                // A rounded card scaled is still opaque but for its corners: its body is copied, not blended.
                FindCores(copied, w, h, info.opaque, info.cores, info.coreCount);
            }
            found = scaled_.emplace(key, ScaledEntry{copy, frameNumber}).first;
            scaledPixels_ += int64_t{w} * h;
            scaledSeen_.erase(key);
        }
        found->second.lastUsed = frameNumber;
        c.texture = found->second.texture;
        // The command now draws the whole copy at its own size. Its position is cut to whole
        // pixels like the size was: x 10.7 and width 99.6 become 10 and 99.
        c.srcX = c.srcY = 0;
        c.srcW = w;
        c.srcH = h;
        c.x = static_cast<float>(static_cast<int>(c.x));
        c.y = static_cast<float>(static_cast<int>(c.y));
        c.w = static_cast<float>(w);
        c.h = static_cast<float>(h);
        c.exact = true;
    }
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // A copy last used in frame 100 stays through frame 220 and goes in frame 221.
        if (frameNumber - it->second.lastUsed > kUnusedFrames) {
            scaledPixels_ -= int64_t{it->first.w} * it->first.h;
            info_.erase(it->second.texture);
            destroyAfterFrame_.push_back(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    // A size last seen before the previous frame can no longer count as steady, so forgetting it
    // keeps the map small.
    std::erase_if(scaledSeen_, [frameNumber](const auto& entry) { return entry.second < frameNumber - 1; });
}

}  // namespace platform::render
