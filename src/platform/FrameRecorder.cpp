#include "platform/FrameRecorder.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "platform/RenderGeometry.h"
#include "platform/ScrollRect.h"
#include "platform/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {

using render::ToByte;

// What a graphic draws goes through its renderer into the renderer's FrameRecorder.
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

}  // namespace platform

namespace platform::render {

namespace {
const std::vector<std::unique_ptr<Component>> kNoComponents;
}  // namespace

void FrameRecorder::Record(Renderer& renderer, const std::vector<GameObject*>& rootsInDrawOrder,
                           int screenHeight) {
    commands_.clear();
    vertices_.clear();
    clips_.clear();
    clip_ = -1;
    for (GameObject* root : rootsInDrawOrder) {
        DrawNode(renderer, *root, 1.0f, screenHeight);
    }
    Flush();
    batchTexture_ = nullptr;
}

void FrameRecorder::DrawNode(Renderer& renderer, GameObject& node, float alpha, int screenHeight) {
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
        IntRect clip{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(screenHeight - y1)),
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
            DrawContext context{&renderer, node.Transform().LocalToWorld(), alpha,
                                static_cast<float>(screenHeight)};
            graphic->Draw(context);
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        DrawNode(renderer, *node.Child(i), alpha, screenHeight);
    }
    if (clipping) {
        Flush();
        batchTexture_ = nullptr;
        clip_ = savedClip;
    }
}

void FrameRecorder::Enqueue(SDL_Texture* texture, const DrawVertex* vertices, int count) {
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    batch_.insert(batch_.end(), vertices, vertices + count);
}

void FrameRecorder::CopyRect(SDL_Texture* texture, const Rect& uv, const SDL_FRect& dst, SDL_Color color) {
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

void FrameRecorder::CropToScreen(const IntRect& screen) {
    const float screenArea = static_cast<float>(screen.w) * static_cast<float>(screen.h);
    // One axis: the source pixels whose picture meets [lo, hi), and where they land, on whole pixels.
    auto crop = [](float& pos, float& size, int& src, int& srcSize, float lo, float hi) {
        if (pos >= lo && pos + size <= hi) {
            return;
        }
        const float scale = size / static_cast<float>(srcSize);
        const float from = std::max(pos, lo), to = std::min(pos + size, hi);
        const int first = std::clamp(static_cast<int>(std::floor((from - pos) / scale)), 0, srcSize);
        const int end = std::clamp(static_cast<int>(std::ceil((to - pos) / scale)), first, srcSize);
        const float x0 = std::round(pos + static_cast<float>(first) * scale);
        const float x1 = std::round(pos + static_cast<float>(end) * scale);
        src += first;
        srcSize = end - first;
        pos = x0;
        size = x1 - x0;
    };
    for (Command& c : commands_) {
        // The software renderer scales a stretched picture whole, through scratch surfaces of its full
        // size, however little of it shows; smaller pictures keep their steady size for the scaled copies.
        if (c.kind != Command::Kind::Copy || c.exact || c.w * c.h <= screenArea) {
            continue;
        }
        const float left = static_cast<float>(screen.x), top = static_cast<float>(screen.y);
        if (c.x + c.w <= left || c.y + c.h <= top || c.x >= left + static_cast<float>(screen.w) ||
            c.y >= top + static_cast<float>(screen.h)) {
            continue;  // nothing of it shows
        }
        crop(c.x, c.w, c.srcX, c.srcW, left, left + static_cast<float>(screen.w));
        crop(c.y, c.h, c.srcY, c.srcH, top, top + static_cast<float>(screen.h));
    }
}

void FrameRecorder::Flush() {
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

namespace {
// A further draw call costs about as much as drawing this many pixels.
constexpr int64_t kPixelsPerCall = 600;
}  // namespace

void FrameRecorder::SplitByCores(int command, const IntRect& part, const IntRect* cores, int coreCount) {
    // A rounded card has two cores, one wide and one tall: what the first leaves of the part, its
    // strips, is cut again by the second, so that only the corners are blended.
    if (coreCount == 0) {
        pieces_.push_back({command, part, false});
        return;
    }
    IntRect solidPart = Intersect(part, cores[0]);
    IntRect out[4];
    int n = solidPart.Empty() ? 0 : Subtract(part, solidPart, out);
    if (solidPart.Empty() || (n > 0 && solidPart.Area() < kPixelsPerCall * n)) {
        SplitByCores(command, part, cores + 1, coreCount - 1);
        return;
    }
    pieces_.push_back({command, solidPart, true});
    for (int k = 0; k < n; ++k) {
        SplitByCores(command, out[k], cores + 1, coreCount - 1);
    }
}

void FrameRecorder::Cull(const TextureCache& textures, const IntRect& screen, bool shortcuts) {
    // Back to front: each command is cut by what opaque was drawn after it, then adds its own
    // opaque parts. A cut that saves fewer pixels than a further draw call costs is not made.
    constexpr int kMaxPieces = 8;
    pieces_.clear();
    screenCovered_ = false;
    std::vector<IntRect> covers;
    std::vector<IntRect> parts, next;
    for (int i = static_cast<int>(commands_.size()) - 1; i >= 0; --i) {
        const Command& c = commands_[static_cast<size_t>(i)];
        IntRect clip = ClipOf(c, screen);
        if (!shortcuts) {
            pieces_.push_back({i, {}, false});
            continue;
        }
        if (c.kind == Command::Kind::Geometry) {
            // Triangles (turned or bent pictures) are drawn whole, unless something opaque hides them.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            bool clear = true;  // blended at alpha 0 everywhere: no pixel changes
            for (int k = 0; k < c.vertexCount; ++k) {
                const DrawVertex& v = vertices_[static_cast<size_t>(c.firstVertex + k)];
                clear = clear && v.a == 0;
                x0 = std::min(x0, v.x);
                y0 = std::min(y0, v.y);
                x1 = std::max(x1, v.x);
                y1 = std::max(y1, v.y);
            }
            IntRect around = c.vertexCount > 0 ? Intersect(Intersect(Around(x0, y0, x1 - x0, y1 - y0), clip), screen)
                                               : IntRect{};
            bool hidden = around.Empty() || clear;
            for (size_t k = covers.size(); !hidden && k-- > 0;) {
                hidden = Contains(covers[k], around);
            }
            if (!hidden) {
                pieces_.push_back({i, {}, false});
            }
            continue;
        }
        if (c.a == 0) {
            continue;  // blended at alpha 0: no pixel changes
        }
        const TextureCache::Info* info = c.texture ? textures.InfoOf(c.texture) : nullptr;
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
                    // A plain fill on whole pixels covers exactly its rectangle (a full-screen cover
                    // leaves nothing at its edges to draw); otherwise only what lies surely inside.
                    bool onPixels = c.kind == Command::Kind::Fill && c.x == std::floor(c.x) && c.y == std::floor(c.y) &&
                                    c.w == std::floor(c.w) && c.h == std::floor(c.h);
                    IntRect inside = Intersect(onPixels ? IntRect{static_cast<int>(c.x), static_cast<int>(c.y),
                                                                  static_cast<int>(c.w), static_cast<int>(c.h)}
                                                        : Inside(c.x, c.y, c.w, c.h),
                                               clip);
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
        const IntRect bounds = parts[0];  // the parts only shrink
        for (size_t k = covers.size(); k-- > 0 && !parts.empty();) {
            const IntRect& cover = covers[k];
            if (Intersect(bounds, cover).Empty()) {
                continue;
            }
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
            if (next.empty() ||
                (static_cast<int>(next.size()) <= kMaxPieces && saved >= kPixelsPerCall * added)) {
                parts.swap(next);
            }
        }
        // Opaque cores are copied, the rest blended.
        int coreCount = full && info ? info->coreCount : 0;
        IntRect cores[2];
        for (int k = 0; k < coreCount; ++k) {
            cores[k] = info->cores[k];
            cores[k].x += place.x - c.srcX;
            cores[k].y += place.y - c.srcY;
        }
        for (const IntRect& part : parts) {
            SplitByCores(i, part, cores, coreCount);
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

}  // namespace platform::render
