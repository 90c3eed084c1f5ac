/*
 * Draws a sprite, or a plain colour, into a node's rectangle as quads or a fan of triangles. The
 * setters store how to draw and report real changes through GameObject::NoteChange; Draw reads
 * that state afresh on each call, with the colour and tint kept by Graphic. Draw first narrows the
 * rectangle if the aspect is to be kept, then takes one path: a nine-cell grid for a sliced sprite
 * with borders, a partial quad or fan for a filled one, else one full quad.
 */
#include "platform/Image.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"

#include <cmath>

namespace platform {

void Image::SetSprite(SpritePtr sprite) {
    if (sprite_ != sprite) {
        sprite_ = std::move(sprite);
        GameObject::NoteChange();
    }
}
void Image::SetType(Type type) {
    if (type_ != type) {
        type_ = type;
        GameObject::NoteChange();
    }
}
void Image::SetFillMethod(FillMethod method) {
    if (fillMethod_ != method) {
        fillMethod_ = method;
        GameObject::NoteChange();
    }
}
void Image::SetFillOrigin(FillOrigin origin) {
    if (fillOrigin_ != origin) {
        fillOrigin_ = origin;
        GameObject::NoteChange();
    }
}
void Image::SetFillClockwise(bool clockwise) {
    if (fillClockwise_ != clockwise) {
        fillClockwise_ = clockwise;
        GameObject::NoteChange();
    }
}
void Image::SetFillAmount(float amount) {
    amount = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
    if (fillAmount_ != amount) {
        fillAmount_ = amount;
        GameObject::NoteChange();
    }
}
void Image::SetPreserveAspect(bool on) {
    if (preserveAspect_ != on) {
        preserveAspect_ = on;
        GameObject::NoteChange();
    }
}

Vector2 Image::PreferredSize() const {
    if (!sprite_) {
        return {0, 0};
    }
    float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 1;
    return {sprite_->Width() / ppu, sprite_->Height() / ppu};
}

void Image::SetNativeSize() {
    // Without a sprite the node keeps its anchors and size instead of collapsing to the zero
    // preferred size.
    if (sprite_) {
        RectTransform& rt = Transform();
        rt.SetAnchorMax(rt.AnchorMin());
        rt.SetSizeDelta(PreferredSize());
    }
}

namespace {
// A point on the rectangle's border in the direction of the angle (degrees, 0 = right, ccw).
Vector2 BorderPoint(const Rect& r, float degrees) {
    float rad = degrees * Mathf::PI / 180.0f;
    float dx = std::cos(rad), dy = std::sin(rad);
    Vector2 c = r.Center();
    float hx = r.width / 2, hy = r.height / 2;
    // Distance along the ray to the vertical sides; a ray almost parallel to them gets a huge
    // value so that the other axis wins the minimum. In a 20 by 10 rectangle at 45 degrees, tx is
    // about 14.1 and ty about 7.1, so the point lies 5 right of and 5 above the centre.
    float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}
}  // namespace

void Image::Draw(DrawContext& context) {
    Color color = color_ * tint_;
    if (color.a * context.alpha <= 0) {
        return;
    }
    Rect r = Transform().GetRect();
    // An empty rectangle would make the aspect test and uvOf divide by zero.
    if (r.width == 0 || r.height == 0) {
        return;
    }
    SDL_Texture* texture = sprite_ ? context.TextureOf(*sprite_) : nullptr;
    // Texture v runs opposite to the rectangle's y: the bottom edge maps to v = 1 and the top edge
    // to v = 0.
    auto uvOf = [&](Vector2 p, const Rect& area) {
        return Vector2{(p.x - area.x) / area.width, 1.0f - (p.y - area.y) / area.height};
    };
    auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        context.Quad(texture, corners, uvs, color);
    };
    if (preserveAspect_ && sprite_ && type_ != Type::Sliced && sprite_->Height() > 0) {
        float aspect = static_cast<float>(sprite_->Width()) / static_cast<float>(sprite_->Height());
        Vector2 c = r.Center();
        // The rectangle is wider than the sprite's shape, so height limits it: a square sprite in
        // a 200 by 100 rectangle becomes 100 by 100, centred.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r = {c.x - w / 2, r.y, w, r.height};
        } else {
            float h = r.width / aspect;
            r = {r.x, c.y - h / 2, r.width, h};
        }
    }
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    if (type_ == Type::Sliced && sprite_ &&
        (sprite_->border[0] > 0 || sprite_->border[1] > 0 || sprite_->border[2] > 0 ||
         sprite_->border[3] > 0)) {
        float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 1;
        float w = static_cast<float>(sprite_->Width()), h = static_cast<float>(sprite_->Height());
        // Borders are stored as left, bottom, right, top in sprite pixels; dividing by ppu turns
        // them into rectangle units.
        float l = sprite_->border[0] / ppu, b = sprite_->border[1] / ppu;
        float rr = sprite_->border[2] / ppu, t = sprite_->border[3] / ppu;
        // Borders wider than the rectangle shrink together.
        if (l + rr > r.width && l + rr > 0) {
            // Both sides scale by one factor and keep their proportion: borders of 30 and 10 in a
            // width of 20 become 15 and 5, leaving the middle column empty.
            float k = r.width / (l + rr);
            l *= k;
            rr *= k;
        }
        if (b + t > r.height && b + t > 0) {
            float k = r.height / (b + t);
            b *= k;
            t *= k;
        }
        float xs[4] = {x0, x0 + l, x1 - rr, x1};
        float ys[4] = {y0, y0 + b, y1 - t, y1};
        // Texture cuts use the unscaled pixel borders, so a shrunken border still shows its whole
        // strip of the picture.
        float us[4] = {0, sprite_->border[0] / w, 1 - sprite_->border[2] / w, 1};
        float vs[4] = {1, 1 - sprite_->border[1] / h, sprite_->border[3] / h, 0};
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                // Skips cells without area, such as the edge cells of a side with no border.
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j]) {
                    quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
                }
            }
        }
        return;
    }
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0) {
            return;
        }
        Rect area{x0, y0, x1 - x0, y1 - y0};
        if (fillMethod_ == FillMethod::Horizontal) {
            // Position and texture are cut by the same fraction, so the picture is uncovered, not
            // squeezed. At 0.25 from the right, a 100 wide area is drawn from x = 75 to 100 with u
            // from 0.75 to 1.
            float w = area.width * fillAmount_;
            if (fillOrigin_ == 1) {
                quad(x1 - w, y0, x1, y1, 1 - fillAmount_, 1, 1, 0);
            } else {
                quad(x0, y0, x0 + w, y1, 0, 1, fillAmount_, 0);
            }
            return;
        }
        if (fillMethod_ == FillMethod::Vertical) {
            float h = area.height * fillAmount_;
            if (fillOrigin_ == 1) {
                quad(x0, y1 - h, x1, y1, 0, fillAmount_, 1, 0);
            } else {
                quad(x0, y0, x1, y0 + h, 0, 1, 1, 1 - fillAmount_);
            }
            return;
        }
        // Radial360: a fan from the centre, starting at the origin side, sweeping the fill.
        static const float kStart[4] = {-90, 0, 90, 180};
        // The double remainder keeps the index in 0..3 for negative origins too: -1 gives 3, the
        // left side.
        float start = kStart[((fillOrigin_ % 4) + 4) % 4];
        // Angles grow counter-clockwise, so a clockwise fill sweeps through negative degrees.
        float sweep = 360.0f * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
        // A full turn uses 64 slices and a small fill at least 4; an amount of 0.1 gives 7.
        int segments = std::max(4, static_cast<int>(std::ceil(64 * fillAmount_)));
        std::vector<Vector2> points, uvs;
        Vector2 c = area.Center();
        for (int i = 0; i < segments; ++i) {
            // Neighbouring slices compute their shared edge from the same expression, so no gap
            // opens between them.
            Vector2 a = BorderPoint(area, start + sweep * i / segments);
            Vector2 b = BorderPoint(area, start + sweep * (i + 1) / segments);
            for (Vector2 p : {c, a, b}) {
                points.push_back(p);
                uvs.push_back(uvOf(p, area));
            }
        }
        context.Triangles(texture, points, uvs, color);
        return;
    }
    quad(x0, y0, x1, y1, 0, 1, 1, 0);
}

}  // namespace platform
