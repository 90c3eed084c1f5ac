#include "platform/Renderer.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace platform {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
const std::vector<std::unique_ptr<Component>> kNoComponents;

uint8_t ToByte(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}
}  // namespace

Vector2 DrawContext::ToScreen(Vector2 local) const {
    Vector2 world = localToWorld.Apply(local);
    return {world.x, screenHeight - world.y};
}

void DrawContext::Quad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color) {
    uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a * alpha);
    if (a == 0) {
        return;
    }
    DrawVertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vector2 p = ToScreen(corners[i]);
        v[i] = {p.x, p.y, r, g, b, a, uvs[i].x, uvs[i].y};
    }
    // An upright, unmirrored quad goes through the renderer's copy and fill paths, which the
    // software renderer does many times faster than triangles.
    constexpr float e = 0.01f;
    bool upright = std::fabs(v[0].x - v[1].x) < e && std::fabs(v[2].x - v[3].x) < e &&
                   std::fabs(v[0].y - v[3].y) < e && std::fabs(v[1].y - v[2].y) < e && v[3].x > v[0].x &&
                   v[0].y > v[1].y && uvs[3].x >= uvs[0].x && uvs[0].y >= uvs[1].y;
    if (upright) {
        SDL_FRect dst{v[1].x, v[1].y, v[3].x - v[1].x, v[0].y - v[1].y};
        renderer->CopyRect(texture, {uvs[1].x, uvs[1].y, uvs[3].x - uvs[1].x, uvs[3].y - uvs[1].y}, dst,
                           {r, g, b, a});
        return;
    }
    DrawVertex tri[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
    renderer->Enqueue(texture, tri, 6);
}

void DrawContext::Triangles(SDL_Texture* texture, const std::vector<Vector2>& points,
                            const std::vector<Vector2>& uvs, Color color) {
    uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a * alpha);
    if (a == 0 || points.empty()) {
        return;
    }
    std::vector<DrawVertex> v(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 p = ToScreen(points[i]);
        v[i] = {p.x, p.y, r, g, b, a, uvs[i].x, uvs[i].y};
    }
    renderer->Enqueue(texture, v.data(), static_cast<int>(v.size()));
}

SDL_Texture* DrawContext::TextureOf(const Sprite& sprite) {
    return renderer->TextureOf(sprite);
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface_) {
        throw std::runtime_error(std::string("Could not make the offscreen surface: ") + SDL_GetError());
    }
    r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
    if (!r->renderer_) {
        throw std::runtime_error(std::string("Could not make the software renderer: ") + SDL_GetError());
    }
    r->width_ = width;
    r->height_ = height;
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    r->HookSprites();
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& title, int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    // A phone-shaped window taller than the desktop shrinks to fit, keeping its shape.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        double fit = std::min({1.0, 0.92 * usable.w / width, 0.92 * usable.h / height});
        if (fit < 1.0) {
            width = std::max(16, static_cast<int>(width * fit));
            height = std::max(16, static_cast<int>(height * fit));
        }
    }
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!r->window_) {
        throw std::runtime_error(std::string("Could not open the window: ") + SDL_GetError());
    }
    r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!r->renderer_) {
        Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r->renderer_) {
        throw std::runtime_error(std::string("Could not make a renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    r->RefreshSize();
    r->HookSprites();
    return r;
}

void Renderer::ReleaseSprite(uint64_t id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) {
        return;
    }
    SDL_Texture* texture = it->second;
    textures_.erase(it);
    DropScaledCopiesOf(texture);
    info_.erase(texture);
    if (recording_) {
        destroyAfterFrame_.push_back(texture);  // a recorded command may still name it
    } else {
        SDL_DestroyTexture(texture);
    }
}

void Renderer::DropScaledCopiesOf(SDL_Texture* texture) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->first.texture == texture) {
            scaledPixels_ -= int64_t{it->first.w} * it->first.h;
            info_.erase(it->second.texture);
            if (recording_) {
                destroyAfterFrame_.push_back(it->second.texture);
            } else {
                SDL_DestroyTexture(it->second.texture);
            }
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(scaledSeen_, [texture](const auto& entry) { return entry.first.texture == texture; });
}

void Renderer::DropAllTextures() {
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

void Renderer::HookSprites() {
    Sprite::SetReleaseHook([this](uint64_t id) { ReleaseSprite(id); });
    SDL_RendererInfo about{};
    software_ = SDL_GetRendererInfo(renderer_, &about) == 0 && (about.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
    Sprite::SetReleaseHook(nullptr);
    DropAllTextures();
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
}

float Renderer::PixelsPerPoint() const {
    if (!window_) {
        return 1.0f;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w > 0 ? static_cast<float>(width_) / static_cast<float>(w) : 1.0f;
}

void Renderer::RefreshSize() {
    if (window_) {
        int width = width_, height = height_;
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
        if (width != width_ || height != height_) {
            InvalidateFrame();
        }
    }
}

void Renderer::Resize(int width, int height) {
    if (window_) {
        SDL_SetWindowSize(window_, width, height);
        RefreshSize();
        return;
    }
    if (width == width_ && height == height_) {
        return;
    }
    // The software renderer draws into its surface for life: make both again; textures go with it.
    DropAllTextures();
    InvalidateFrame();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    width_ = width;
    height_ = height;
}

namespace {
using IntRect = Renderer::IntRect;

IntRect Intersect(const IntRect& a, const IntRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool Contains(const IntRect& outer, const IntRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// a minus b as up to four rectangles: full-width bands above and below, then the sides.
int Subtract(const IntRect& a, const IntRect& b, IntRect out[4]) {
    IntRect i = Intersect(a, b);
    if (i.Empty()) {
        out[0] = a;
        return 1;
    }
    int n = 0;
    if (i.y > a.y) {
        out[n++] = {a.x, a.y, a.w, i.y - a.y};
    }
    if (i.y + i.h < a.y + a.h) {
        out[n++] = {a.x, i.y + i.h, a.w, a.y + a.h - (i.y + i.h)};
    }
    if (i.x > a.x) {
        out[n++] = {a.x, i.y, i.x - a.x, i.h};
    }
    if (i.x + i.w < a.x + a.w) {
        out[n++] = {i.x + i.w, i.y, a.x + a.w - (i.x + i.w), i.h};
    }
    return n;
}

// Whole pixels the software renderer fills for a rectangle given in floats (it truncates), grown
// by a pixel so that a test of cover never depends on rounding.
IntRect Around(float x, float y, float w, float h) {
    int x0 = static_cast<int>(std::floor(x)) - 1, y0 = static_cast<int>(std::floor(y)) - 1;
    int x1 = static_cast<int>(std::ceil(x + w)) + 1, y1 = static_cast<int>(std::ceil(y + h)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}
// Whole pixels surely inside such a rectangle.
IntRect Inside(float x, float y, float w, float h) {
    int x0 = static_cast<int>(std::ceil(x)) + 1, y0 = static_cast<int>(std::ceil(y)) + 1;
    int x1 = static_cast<int>(std::floor(x + w)) - 1, y1 = static_cast<int>(std::floor(y + h)) - 1;
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The widest fully opaque band through the centre row of a w x h picture, where solid(x, y) tells
// whether a pixel is opaque.
template <class Solid>
IntRect BandThroughCentre(int w, int h, Solid solid) {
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
    auto solid = [&](int x, int y) { return (argb[static_cast<size_t>(y) * w + x] >> 24) == 255; };
    opaque = std::all_of(argb.begin(), argb.end(), [](uint32_t p) { return (p >> 24) == 255; });
    count = 0;
    if (opaque) {
        cores[count++] = {0, 0, w, h};
        return;
    }
    if (w < 8 || h < 8 || !solid(w / 2, h / 2)) {
        return;
    }
    IntRect wide = BandThroughCentre(w, h, solid);
    IntRect across = BandThroughCentre(h, w, [&](int x, int y) { return solid(y, x); });  // transposed
    IntRect tall{across.y, across.x, across.h, across.w};
    constexpr int64_t kWorthIt = 64;
    if (wide.Area() >= kWorthIt) {
        cores[count++] = wide;
    }
    if (tall.Area() >= kWorthIt && !Contains(wide, tall)) {
        cores[count++] = tall;
    }
    if (count == 2 && cores[1].Area() > cores[0].Area()) {
        std::swap(cores[0], cores[1]);
    }
}
}  // namespace

SDL_Texture* Renderer::TextureOf(const Sprite& sprite) {
    auto it = textures_.find(sprite.Id());
    if (it != textures_.end()) {
        return it->second;
    }
    const PixelBuffer& pixels = sprite.Pixels();
    if (pixels.Empty()) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             pixels.width, pixels.height);
    if (!texture) {
        Log::Error("Could not upload sprite " + sprite.Name() + ": " + SDL_GetError());
        return nullptr;
    }
    // Cairo's pixels are premultiplied; SDL's blending wants straight alpha.
    std::vector<uint32_t> straight(pixels.argb.size());
    for (size_t i = 0; i < straight.size(); ++i) {
        uint32_t p = pixels.argb[i];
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
    SDL_UpdateTexture(texture, nullptr, straight.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    NoteCreated(texture);
    TextureInfo& info = info_[texture];
    info.width = pixels.width;
    info.height = pixels.height;
    info.blend = SDL_BLENDMODE_BLEND;
    FindCores(straight, pixels.width, pixels.height, info.opaque, info.cores, info.coreCount);
    sprite.ReleasePixels();
    textures_[sprite.Id()] = texture;
    return texture;
}

SDL_Texture* Renderer::TextureFromSurface(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture) {
        NoteCreated(texture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

void Renderer::Enqueue(SDL_Texture* texture, const DrawVertex* vertices, int count) {
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    batch_.insert(batch_.end(), vertices, vertices + count);
}

void Renderer::CopyRect(SDL_Texture* texture, const Rect& uv, const SDL_FRect& dst, SDL_Color color) {
    Flush();
    Command c;
    c.clip = clip_;
    c.r = color.r;
    c.g = color.g;
    c.b = color.b;
    c.a = color.a;
    if (!texture) {
        c.kind = Command::Kind::Fill;
        c.x = std::round(dst.x);
        c.y = std::round(dst.y);
        c.w = std::round(dst.x + dst.w) - c.x;
        c.h = std::round(dst.y + dst.h) - c.y;
        if (c.w > 0 && c.h > 0) {
            commands_.push_back(c);
        }
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    c.texture = texture;
    c.srcX = static_cast<int>(std::lround(uv.x * w));
    c.srcY = static_cast<int>(std::lround(uv.y * h));
    c.srcW = static_cast<int>(std::lround(uv.width * w));
    c.srcH = static_cast<int>(std::lround(uv.height * h));
    if (c.srcW <= 0 || c.srcH <= 0) {
        return;
    }
    // A stretched picture covers the whole pixels between its rounded edges, so that pictures
    // sharing an edge (the pieces of a sliced panel) meet without a gap or an overlap.
    c.x = std::round(dst.x);
    c.y = std::round(dst.y);
    c.w = std::round(dst.x + dst.w) - c.x;
    c.h = std::round(dst.y + dst.h) - c.y;
    if (std::fabs(dst.w - c.srcW) < 1 && std::fabs(dst.h - c.srcH) < 1) {
        // Within a pixel of the picture's own size: draw it 1:1 on whole pixels, which is sharper
        // and spares the software renderer its scaling path.
        c.exact = true;
        c.x = std::round(dst.x + (dst.w - c.srcW) / 2);
        c.y = std::round(dst.y + (dst.h - c.srcH) / 2);
        c.w = static_cast<float>(c.srcW);
        c.h = static_cast<float>(c.srcH);
    } else if (c.w <= 0 || c.h <= 0) {
        return;  // thinner than half a pixel
    }
    commands_.push_back(c);
}

void Renderer::Flush() {
    if (batch_.empty()) {
        return;
    }
    Command c;
    c.kind = Command::Kind::Geometry;
    c.texture = batchTexture_;
    c.clip = clip_;
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = static_cast<int>(batch_.size());
    vertices_.insert(vertices_.end(), batch_.begin(), batch_.end());
    commands_.push_back(c);
    batch_.clear();
}

Renderer::IntRect Renderer::ClipOf(const Command& command) const {
    return command.clip >= 0 ? clips_[static_cast<size_t>(command.clip)] : ScreenRect();
}

size_t Renderer::ScaledKeyHash::operator()(const ScaledKey& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) {
        h = h * 1000003u ^ static_cast<size_t>(v);
    }
    return h;
}

void Renderer::UseScaledCopies() {
    // The software renderer rescales a picture every time it is drawn at another size (through two
    // scratch surfaces). A sprite drawn at the same size again is given a copy of that size.
    constexpr int64_t kBudgetPixels = 4 << 20;
    constexpr int64_t kUnusedFrames = 120;
    if (!software_ || !shortcuts_) {
        return;
    }
    for (Command& c : commands_) {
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
            bool steady = seen != scaledSeen_.end() && seen->second == framesDrawn_ - 1;
            scaledSeen_[key] = framesDrawn_;
            if (!steady || scaledPixels_ + int64_t{w} * h > kBudgetPixels) {
                continue;
            }
            SDL_Texture* copy =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (!copy) {
                continue;
            }
            SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
            SDL_SetRenderTarget(renderer_, copy);
            SDL_RenderSetClipRect(renderer_, nullptr);
            SetBlend(c.texture, true);
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, 255);
            SDL_Rect src{c.srcX, c.srcY, c.srcW, c.srcH};
            SDL_Rect dst{0, 0, w, h};
            SDL_RenderCopy(renderer_, c.texture, &src, &dst);
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
            NoteCreated(copy);
            TextureInfo& info = info_[copy];
            info.width = w;
            info.height = h;
            info.blend = SDL_BLENDMODE_BLEND;
            info.scaledFrom = c.texture;
            info.opaque = info_[c.texture].opaque;
            if (info.opaque) {
                info.cores[0] = {0, 0, w, h};
                info.coreCount = 1;
            }
            found = scaled_.emplace(key, ScaledEntry{copy, framesDrawn_}).first;
            scaledPixels_ += int64_t{w} * h;
            scaledSeen_.erase(key);
        }
        found->second.lastUsed = framesDrawn_;
        c.texture = found->second.texture;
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
        if (framesDrawn_ - it->second.lastUsed > kUnusedFrames) {
            scaledPixels_ -= int64_t{it->first.w} * it->first.h;
            info_.erase(it->second.texture);
            destroyAfterFrame_.push_back(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(scaledSeen_, [this](const auto& entry) { return entry.second < framesDrawn_ - 1; });
}

void Renderer::Cull() {
    // Back to front: each command is cut by what opaque was drawn after it, then adds its own
    // opaque parts. A cut that saves fewer pixels than a further draw call costs is not made.
    constexpr int kMaxPieces = 8;
    constexpr int64_t kPixelsPerCall = 600;
    pieces_.clear();
    screenCovered_ = false;
    std::vector<IntRect> covers;
    std::vector<IntRect> parts, next;
    IntRect screen = ScreenRect();
    for (int i = static_cast<int>(commands_.size()) - 1; i >= 0; --i) {
        const Command& c = commands_[static_cast<size_t>(i)];
        IntRect clip = ClipOf(c);
        if (c.kind == Command::Kind::Geometry || !shortcuts_) {
            pieces_.push_back({i, {}, false});
            continue;
        }
        const TextureInfo* info = nullptr;
        if (c.texture) {
            auto found = info_.find(c.texture);
            info = found == info_.end() ? nullptr : &found->second;
        }
        bool full = c.a == 255;
        if (!c.exact) {
            IntRect around = Intersect(Intersect(Around(c.x, c.y, c.w, c.h), clip), screen);
            bool hidden = around.Empty();
            for (size_t k = covers.size(); !hidden && k-- > 0;) {
                hidden = Contains(covers[k], around);
            }
            if (!hidden) {
                bool solid = full && (!c.texture || (info && info->opaque));
                pieces_.push_back({i, {}, solid});
                if (solid) {
                    IntRect inside = Intersect(Inside(c.x, c.y, c.w, c.h), clip);
                    if (!inside.Empty()) {
                        covers.push_back(inside);
                    }
                    // The software renderer truncates: it fills from the whole pixel down.
                    IntRect filled{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w),
                                   static_cast<int>(c.h)};
                    screenCovered_ = screenCovered_ || (c.clip < 0 && Contains(filled, screen));
                }
            }
            continue;
        }
        IntRect place{static_cast<int>(c.x), static_cast<int>(c.y), c.srcW, c.srcH};
        parts.assign(1, Intersect(Intersect(place, clip), screen));
        if (parts[0].Empty()) {
            continue;
        }
        for (size_t k = covers.size(); k-- > 0 && !parts.empty();) {
            const IntRect& cover = covers[k];
            next.clear();
            int64_t saved = 0;
            for (const IntRect& part : parts) {
                IntRect out[4];
                int n = Subtract(part, cover, out);
                saved += Intersect(part, cover).Area();
                next.insert(next.end(), out, out + n);
            }
            if (saved == 0) {
                continue;
            }
            int added = static_cast<int>(next.size()) - static_cast<int>(parts.size());
            if (next.empty() || (static_cast<int>(next.size()) <= kMaxPieces && saved >= kPixelsPerCall * added)) {
                parts.swap(next);
            }
        }
        // Opaque cores are copied, the rest blended.
        int coreCount = full && info ? info->coreCount : 0;
        IntRect core;
        if (coreCount > 0) {
            core = info->cores[0];
            core.x += place.x - c.srcX;
            core.y += place.y - c.srcY;
        }
        for (const IntRect& part : parts) {
            IntRect solidPart = coreCount > 0 ? Intersect(part, core) : IntRect{};
            if (solidPart.Empty()) {
                pieces_.push_back({i, part, false});
                continue;
            }
            IntRect out[4];
            int n = Subtract(part, solidPart, out);
            if (n > 0 && solidPart.Area() < kPixelsPerCall * n) {
                pieces_.push_back({i, part, false});
                continue;
            }
            pieces_.push_back({i, solidPart, true});
            for (int k = 0; k < n; ++k) {
                pieces_.push_back({i, out[k], false});
            }
        }
        if (coreCount > 0 && info->opaque && c.clip < 0 && Contains(place, screen)) {
            screenCovered_ = true;  // the clear is not needed
        }
        for (int k = 0; k < coreCount; ++k) {
            IntRect cover = info->cores[k];
            cover.x += place.x - c.srcX;
            cover.y += place.y - c.srcY;
            cover = Intersect(Intersect(cover, place), clip);
            if (!cover.Empty()) {
                covers.push_back(cover);
            }
        }
    }
    std::reverse(pieces_.begin(), pieces_.end());
}

void Renderer::SetBlend(SDL_Texture* texture, bool solid) {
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

void Renderer::NoteCreated(SDL_Texture* texture) {
    generations_[texture] = nextGeneration_++;
}

uint64_t Renderer::GenerationOf(SDL_Texture* texture) const {
    auto found = generations_.find(texture);
    return found == generations_.end() ? 0 : found->second;
}

namespace {
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}
uint64_t Bits(float f) {
    uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

IntRect Union(const IntRect& a, const IntRect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The indices of a longest strictly increasing run (not necessarily contiguous) of the values >= 0.
std::vector<bool> LongestIncreasing(const std::vector<int>& values) {
    std::vector<int> tails;  // index into values of the last element of the best run of each length
    std::vector<int> before(values.size(), -1);
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        if (values[static_cast<size_t>(i)] < 0) {
            continue;
        }
        auto at = std::lower_bound(tails.begin(), tails.end(), values[static_cast<size_t>(i)],
                                   [&](int t, int v) { return values[static_cast<size_t>(t)] < v; });
        if (at != tails.begin()) {
            before[static_cast<size_t>(i)] = *(at - 1);
        }
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<bool> kept(values.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[static_cast<size_t>(i)]) {
        kept[static_cast<size_t>(i)] = true;
    }
    return kept;
}
}  // namespace

void Renderer::FindDamage() {
    // A pixel can differ from the last frame only where a command was added, removed, changed or
    // drawn in another order relative to the others: those commands' places are the damage.
    IntRect screen = ScreenRect();
    current_.clear();
    damage_.assign(1, screen);
    if (!software_ || !shortcuts_) {
        return;  // other renderers do not keep the last frame
    }
    current_.reserve(commands_.size());
    for (const Command& c : commands_) {
        uint64_t h = Mix(static_cast<uint64_t>(c.kind), GenerationOf(c.texture));
        const IntRect clip = c.clip >= 0 ? clips_[static_cast<size_t>(c.clip)] : IntRect{-1, -1, -1, -1};
        for (int v : {c.srcX, c.srcY, c.srcW, c.srcH, clip.x, clip.y, clip.w, clip.h}) {
            h = Mix(h, static_cast<uint64_t>(static_cast<int64_t>(v)));
        }
        h = Mix(h, Bits(c.x) << 32 | Bits(c.y));
        h = Mix(h, Bits(c.w) << 32 | Bits(c.h));
        h = Mix(h, uint64_t{c.r} << 24 | uint64_t{c.g} << 16 | uint64_t{c.b} << 8 | c.a);
        IntRect bounds;
        if (c.kind == Command::Kind::Geometry) {
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (int k = 0; k < c.vertexCount; ++k) {
                const DrawVertex& v = vertices_[static_cast<size_t>(c.firstVertex + k)];
                x0 = std::min(x0, v.x);
                y0 = std::min(y0, v.y);
                x1 = std::max(x1, v.x);
                y1 = std::max(y1, v.y);
                h = Mix(h, Bits(v.x) << 32 | Bits(v.y));
                h = Mix(h, Bits(v.u) << 32 | Bits(v.v));
                h = Mix(h, uint64_t{v.r} << 24 | uint64_t{v.g} << 16 | uint64_t{v.b} << 8 | v.a);
            }
            bounds = c.vertexCount > 0 ? Around(x0, y0, x1 - x0, y1 - y0) : IntRect{};
        } else if (c.exact) {
            bounds = {static_cast<int>(c.x), static_cast<int>(c.y), c.srcW, c.srcH};
        } else {
            bounds = Around(c.x, c.y, c.w, c.h);
        }
        current_.push_back({h, Intersect(Intersect(bounds, ClipOf(c)), screen)});
    }
    if (!previousValid_) {
        return;
    }
    damage_.clear();
    std::unordered_map<uint64_t, std::vector<int>> unmatched;  // previous commands by hash, last first
    for (int j = static_cast<int>(previous_.size()) - 1; j >= 0; --j) {
        unmatched[previous_[static_cast<size_t>(j)].hash].push_back(j);
    }
    std::vector<int> match(current_.size(), -1);
    std::vector<bool> previousMatched(previous_.size(), false);
    for (size_t i = 0; i < current_.size(); ++i) {
        auto found = unmatched.find(current_[i].hash);
        if (found != unmatched.end() && !found->second.empty()) {
            match[i] = found->second.back();
            previousMatched[static_cast<size_t>(match[i])] = true;
            found->second.pop_back();
        }
    }
    std::vector<bool> kept = LongestIncreasing(match);
    std::vector<IntRect> rects;
    for (size_t i = 0; i < current_.size(); ++i) {
        if (!kept[i]) {
            rects.push_back(current_[i].bounds);
            if (match[i] >= 0) {
                rects.push_back(previous_[static_cast<size_t>(match[i])].bounds);
            }
        }
    }
    for (size_t j = 0; j < previous_.size(); ++j) {
        if (!previousMatched[j]) {
            rects.push_back(previous_[j].bounds);
        }
    }
    // Overlapping or touching places are drawn as one; many scattered ones as their bounding box.
    constexpr size_t kMaxRegions = 12;
    for (const IntRect& r : rects) {
        if (r.Empty()) {
            continue;
        }
        IntRect merged = r;
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t k = 0; k < damage_.size(); ++k) {
                IntRect grown{merged.x - 1, merged.y - 1, merged.w + 2, merged.h + 2};
                if (!Intersect(grown, damage_[k]).Empty()) {
                    merged = Union(merged, damage_[k]);
                    damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(k));
                    grew = true;
                    break;
                }
            }
        }
        damage_.push_back(merged);
    }
    int64_t area = 0;
    for (const IntRect& r : damage_) {
        area += r.Area();
    }
    if (damage_.size() > kMaxRegions || area * 2 > screen.Area()) {
        damage_.assign(1, screen);
    }
}

void Renderer::Execute() {
    int calls = 0;
    int64_t pixels = 0;
    redrawnArea_ = 0;
    for (const IntRect& region : damage_) {
        ExecuteWithin(region, calls, pixels);
        redrawnArea_ += region.Area();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    drawCallsLastFrame_ = calls;
    pixelsLastFrame_ = pixels;
    previous_.swap(current_);
    previousValid_ = software_ && shortcuts_;
}

void Renderer::ExecuteWithin(const IntRect& region, int& calls, int64_t& pixels) {
    bool whole = region.x == 0 && region.y == 0 && region.w == width_ && region.h == height_;
    auto setClip = [&](int clip) {
        IntRect r = clip >= 0 ? Intersect(clips_[static_cast<size_t>(clip)], region) : region;
        if (clip < 0 && whole) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        SDL_Rect sdl{r.x, r.y, std::max(0, r.w), std::max(0, r.h)};
        SDL_RenderSetClipRect(renderer_, &sdl);
    };
    setClip(-1);
    if (!screenCovered_) {
        SDL_SetRenderDrawColor(renderer_, ToByte(clearColor.r), ToByte(clearColor.g), ToByte(clearColor.b), 255);
        if (whole) {
            SDL_RenderClear(renderer_);
        } else {  // a clear ignores the clip rectangle
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_Rect sdl{region.x, region.y, region.w, region.h};
            SDL_RenderFillRect(renderer_, &sdl);
        }
    }
    int clip = -2;
    for (const Piece& piece : pieces_) {
        const Command& c = commands_[static_cast<size_t>(piece.command)];
        bool cut = c.exact && shortcuts_;
        IntRect r = cut ? Intersect(piece.rect, region) : region;
        if (cut && r.Empty()) {
            continue;
        }
        if (!cut && !whole && Intersect(current_[static_cast<size_t>(piece.command)].bounds, region).Empty()) {
            continue;
        }
        if (c.clip != clip) {
            clip = c.clip;
            setClip(clip);
        }
        ++calls;
        switch (c.kind) {
            case Command::Kind::Geometry:
                if (!c.texture) {
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                } else {
                    SetBlend(c.texture, false);
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                }
                SDL_RenderGeometry(renderer_, c.texture,
                                   reinterpret_cast<const SDL_Vertex*>(vertices_.data() + c.firstVertex),
                                   c.vertexCount, nullptr, 0);
                break;
            case Command::Kind::Fill: {
                SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                SDL_FRect dst{c.x, c.y, c.w, c.h};
                SDL_RenderFillRectF(renderer_, &dst);
                pixels += static_cast<int64_t>(c.w * c.h);
                break;
            }
            case Command::Kind::Copy: {
                SetBlend(c.texture, piece.solid);
                SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(c.texture, c.a);
                if (cut) {
                    SDL_Rect src{c.srcX + r.x - static_cast<int>(c.x), c.srcY + r.y - static_cast<int>(c.y), r.w,
                                 r.h};
                    SDL_Rect dst{r.x, r.y, r.w, r.h};
                    SDL_RenderCopy(renderer_, c.texture, &src, &dst);
                    pixels += r.Area();
                } else {
                    SDL_Rect src{c.srcX, c.srcY, c.srcW, c.srcH};
                    SDL_FRect dst{c.x, c.y, c.w, c.h};
                    SDL_RenderCopyF(renderer_, c.texture, &src, &dst);
                    pixels += static_cast<int64_t>(c.w * c.h);
                }
                break;
            }
        }
    }
}

void Renderer::DrawNode(GameObject& node, float alpha) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    uint32_t roles = node.EngineRoles();
    if (roles & Component::kRoleCanvasGroup) {
        if (auto* group = node.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
            alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        }
    }
    if (alpha <= 0) {
        return;
    }
    int savedClip = clip_;
    bool clipping = false;
    RectMask2D* mask = roles & Component::kRoleMask ? node.GetComponent<RectMask2D>() : nullptr;
    if (mask && mask->IsActiveAndEnabled()) {
        Flush();
        batchTexture_ = nullptr;
        clipping = true;
        Vector2 corners[4];
        node.Transform().GetWorldCorners(corners);
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Vector2& c : corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        IntRect clip{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(height_ - y1)),
                     static_cast<int>(std::ceil(x1) - std::floor(x0)),
                     static_cast<int>(std::ceil(y1) - std::floor(y0))};
        if (savedClip >= 0) {
            clip = Intersect(clip, clips_[static_cast<size_t>(savedClip)]);
        }
        if (clip.Empty()) {
            return;  // nothing of the subtree can show
        }
        clips_.push_back(clip);
        clip_ = static_cast<int>(clips_.size()) - 1;
    }
    for (auto& c : roles & Component::kRoleGraphic ? node.Components() : kNoComponents) {
        if (!(c->EngineRoles() & Component::kRoleGraphic)) {
            continue;
        }
        auto* graphic = static_cast<Graphic*>(c.get());
        if (graphic->IsActiveAndEnabled()) {
            DrawContext context{this, node.Transform().LocalToWorld(), alpha, static_cast<float>(height_)};
            graphic->Draw(context);
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        DrawNode(*node.Child(i), alpha);
    }
    if (clipping) {
        Flush();
        batchTexture_ = nullptr;
        clip_ = savedClip;
    }
}

void Renderer::DrawFrame(const std::vector<GameObject*>& rootsInDrawOrder) {
    commands_.clear();
    vertices_.clear();
    clips_.clear();
    clip_ = -1;
    recording_ = true;
    for (GameObject* root : rootsInDrawOrder) {
        DrawNode(*root, 1.0f);
    }
    Flush();
    batchTexture_ = nullptr;
    UseScaledCopies();
    Cull();
    FindDamage();
    Execute();
    recording_ = false;
    for (SDL_Texture* texture : destroyAfterFrame_) {
        SDL_DestroyTexture(texture);
    }
    destroyAfterFrame_.clear();
    ++framesDrawn_;
}

void Renderer::Present() {
    if (!window_) {
        return;
    }
    if (captureNext_) {
        captureNext_ = false;
        captured_.assign(static_cast<size_t>(width_) * height_, 0);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, captured_.data(), width_ * 4);
    }
    SDL_RenderPresent(renderer_);
}

std::vector<uint32_t> Renderer::ReadPixels() const {
    if (window_) {
        return captured_;
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(width_) * height_);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width_ * 4);
    return pixels;
}

uint32_t Renderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    if (!window_) {
        SDL_Rect one{x, y, 1, 1};
        uint32_t pixel = 0;
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return pixel;
    }
    return captured_.empty() ? 0 : captured_[static_cast<size_t>(y) * width_ + x];
}

bool Renderer::SavePng(const std::filesystem::path& file) const {
    std::vector<uint32_t> pixels = ReadPixels();
    if (pixels.size() != static_cast<size_t>(width_) * height_ || pixels.empty()) {
        Log::Error("No frame to save in " + file.string());
        return false;
    }
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            row[x] = pixels[static_cast<size_t>(y) * width_ + x] | 0xFF000000u;  // the screen is opaque
        }
    }
    cairo_surface_mark_dirty(image);
    cairo_status_t status = cairo_surface_write_to_png(image, file.c_str());
    cairo_surface_destroy(image);
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Error("Could not write " + file.string() + ": " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace platform
