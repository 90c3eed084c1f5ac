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
#include <stdexcept>

namespace platform {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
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
    if (it != textures_.end()) {
        SDL_DestroyTexture(it->second);
        textures_.erase(it);
    }
}

void Renderer::HookSprites() {
    Sprite::SetReleaseHook([this](uint64_t id) { ReleaseSprite(id); });
}

Renderer::~Renderer() {
    Sprite::SetReleaseHook(nullptr);
    for (auto& [id, texture] : textures_) {
        SDL_DestroyTexture(texture);
    }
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
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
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
    for (auto& [id, texture] : textures_) {
        SDL_DestroyTexture(texture);
    }
    textures_.clear();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    width_ = width;
    height_ = height;
}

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
    sprite.ReleasePixels();
    textures_[sprite.Id()] = texture;
    return texture;
}

SDL_Texture* Renderer::TextureFromSurface(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture) {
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

void Renderer::ClearUnlessCovered(bool coversScreen) {
    if (!clearPending_) {
        return;
    }
    clearPending_ = false;
    if (!coversScreen) {
        SDL_SetRenderDrawColor(renderer_, ToByte(clearColor.r), ToByte(clearColor.g), ToByte(clearColor.b),
                               255);
        SDL_RenderClear(renderer_);
    }
}

void Renderer::CopyRect(SDL_Texture* texture, const Rect& uv, const SDL_FRect& dst, SDL_Color color) {
    Flush();
    // The table's background usually covers the whole screen: then clearing first is wasted work.
    ClearUnlessCovered(!texture && color.a == 255 && dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= width_ &&
                       dst.y + dst.h >= height_);
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &dst);
        ++drawCalls_;
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Rect src{static_cast<int>(std::lround(uv.x * w)), static_cast<int>(std::lround(uv.y * h)),
                 static_cast<int>(std::lround(uv.width * w)), static_cast<int>(std::lround(uv.height * h))};
    if (src.w <= 0 || src.h <= 0) {
        return;
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_FRect place = dst;
    if (std::fabs(dst.w - src.w) < 1 && std::fabs(dst.h - src.h) < 1) {
        // Within a pixel of the picture's own size: draw it 1:1 on whole pixels, which is sharper
        // and spares the software renderer its scaling path.
        place = {std::round(dst.x + (dst.w - src.w) / 2), std::round(dst.y + (dst.h - src.h) / 2),
                 static_cast<float>(src.w), static_cast<float>(src.h)};
    }
    SDL_RenderCopyF(renderer_, texture, &src, &place);
    ++drawCalls_;
}

void Renderer::Flush() {
    if (batch_.empty()) {
        return;
    }
    ClearUnlessCovered(false);
    if (!batchTexture_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, batchTexture_, reinterpret_cast<const SDL_Vertex*>(batch_.data()),
                       static_cast<int>(batch_.size()), nullptr, 0);
    ++drawCalls_;
    batch_.clear();
}

void Renderer::DrawNode(GameObject& node, float alpha) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    if (auto* group = node.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    }
    if (alpha <= 0) {
        return;
    }
    SDL_Rect savedClip{};
    bool hadClip = false, clipping = false;
    if (auto* mask = node.GetComponent<RectMask2D>(); mask && mask->IsActiveAndEnabled()) {
        Flush();
        batchTexture_ = nullptr;
        clipping = true;
        hadClip = SDL_RenderIsClipEnabled(renderer_);
        SDL_RenderGetClipRect(renderer_, &savedClip);
        Vector2 corners[4];
        node.Transform().GetWorldCorners(corners);
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Vector2& c : corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        SDL_Rect clip{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(height_ - y1)),
                      static_cast<int>(std::ceil(x1) - std::floor(x0)),
                      static_cast<int>(std::ceil(y1) - std::floor(y0))};
        if (hadClip) {
            SDL_Rect both{};
            if (!SDL_IntersectRect(&clip, &savedClip, &both)) {
                both = {0, 0, 0, 0};
            }
            clip = both;
        }
        if (clip.w <= 0 || clip.h <= 0) {
            return;  // nothing of the subtree can show
        }
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    for (auto& c : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (graphic && graphic->IsActiveAndEnabled()) {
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
        SDL_RenderSetClipRect(renderer_, hadClip ? &savedClip : nullptr);
    }
}

void Renderer::DrawFrame(const std::vector<GameObject*>& rootsInDrawOrder) {
    drawCalls_ = 0;
    clearPending_ = true;
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (GameObject* root : rootsInDrawOrder) {
        DrawNode(*root, 1.0f);
    }
    Flush();
    ClearUnlessCovered(false);
    batchTexture_ = nullptr;
    drawCallsLastFrame_ = drawCalls_;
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
