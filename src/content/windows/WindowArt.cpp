/*
 * Paints the window panels, title bands and choice buttons with cairo, at the pixel size they take
 * on the current screen. Each painter goes through Cached, which runs the drawing only when no
 * sprite for that kind, size, variant and scale is stored yet. Inside the drawings u is pixels per
 * reference unit, so margins, radii and line widths grow with the screen.
 */
#include "content/windows/WindowArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "content/art/Paint.h"
#include "platform/Screen.h"

namespace window_art {
namespace {

using art::Box;
using art::Hex;
using art::Rgb;

// Rounds to whole pixels and never gives less than 1: on a 720-pixel short side, 1040 units become
// 693.
int Px(float units) {
    return std::max(1, static_cast<int>(std::lround(units * PixelsPerUnit())));
}

// Painted once per size and screen scale.
platform::SpritePtr Cached(const std::string& kind, platform::Vector2 size, int variant,
                           const std::function<platform::SpritePtr()>& make) {
    static std::map<std::tuple<std::string, int, int, int, int>, platform::SpritePtr> cache;
    // Sizes are compared in pixels, and the scale is part of the key because radii and line widths
    // depend on it even where the rounded sizes agree.
    auto key =
        std::make_tuple(kind, Px(size.x), Px(size.y), variant, static_cast<int>(PixelsPerUnit() * 1000));
    auto it = cache.find(key);
    if (it != cache.end()) {
        return it->second;
    }
    return cache[key] = make();
}

}  // namespace

// Using the shorter side keeps the value when the screen turns, so sprites painted in one
// orientation are found again in the other.
float PixelsPerUnit() {
    int shortSide = std::min(platform::Screen::Width(), platform::Screen::Height());
    return shortSide > 0 ? shortSide / 1080.0f : 1.0f;
}

platform::SpritePtr Panel(platform::Vector2 size) {
    return Cached("panel", size, 0, [size] {
        const double u = PixelsPerUnit();
        return art::MakeSprite("Window panel", Px(size.x), Px(size.y), [u](cairo_t* cr, double w, double h) {
            const double r = 44 * u;
            // The body leaves 10u free at the end of its height. The shadow, shifted by 8u and
            // painted first, shows past the body and still ends 2u inside the picture.
            Box body{6 * u, 4 * u, w - 12 * u, h - 14 * u};
            art::RoundedRect(cr, {body.x, body.y + 8 * u, body.w, body.h}, r);
            art::SetColor(cr, Rgb{0, 0, 0, 0.30});
            cairo_fill(cr);
            art::RoundedRect(cr, body, r);
            art::FillVertical(cr, body, Hex(0xfdfcf8), Hex(0xeceae3));
            // The inset is half the 3u line, so the outline stays within the body's edge.
            art::RoundedRect(cr, body.Inset(1.5 * u), r);
            art::SetColor(cr, Hex(0xc8c3b6));
            cairo_set_line_width(cr, std::max(1.0, 3 * u));
            cairo_stroke(cr);
        });
    });
}

platform::SpritePtr Header(platform::Vector2 size) {
    return Cached("header", size, 0, [size] {
        const double u = PixelsPerUnit();
        return art::MakeSprite("Window header", Px(size.x), Px(size.y), [u](cairo_t* cr, double w, double h) {
            Box body{0, 0, w, h};
            // A band 80 units high gets a radius of 36 units; from about 89 units up the radius
            // stays at 40.
            const double r = std::min(h * 0.45, 40 * u);
            art::RoundedRect(cr, body, r);
            art::FillVertical(cr, body, Hex(0x2f9e57), Hex(0x1d6e3b));
            art::RoundedRect(cr, body.Inset(3 * u), r * 0.9);
            art::SetColor(cr, Rgb{1, 1, 1, 0.22});
            cairo_set_line_width(cr, std::max(1.0, 3 * u));
            cairo_stroke(cr);
        });
    });
}

std::vector<platform::SpritePtr> ButtonSkins(platform::Vector2 size) {
    static const uint32_t colours[5] = {0x5d6b7e, 0x38a84a, 0xf08c24, 0xd9443c, 0x2f7fd6};
    std::vector<platform::SpritePtr> skins;
    for (int i = 0; i < 5; ++i) {
        Rgb color = Hex(colours[i]);
        // The index doubles as the cache variant, which keeps five colours of one size apart.
        skins.push_back(Cached("button", size, i, [size, color] {
            const double u = PixelsPerUnit();
            return art::MakeSprite(
                "Window button", Px(size.x), Px(size.y), [u, color](cairo_t* cr, double w, double h) {
                    const double r = std::min(h * 0.32, 36 * u);
                    // As on the panel, the space left over holds a darker copy shifted by 8u,
                    // which forms the button's lip.
                    Box body{2 * u, 2 * u, w - 4 * u, h - 12 * u};
                    art::RoundedRect(cr, {body.x, body.y + 8 * u, body.w, body.h}, r);
                    art::SetColor(cr, color.Shade(-0.45));
                    cairo_fill(cr);
                    art::RoundedRect(cr, body, r);
                    art::FillVertical(cr, body, color.Shade(0.22), color.Shade(-0.08));
                    art::RoundedRect(cr, body.Inset(3 * u), r * 0.85);
                    // The gradient reaches zero opacity halfway along the body, so the light
                    // outline fades out there.
                    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, body.y, 0, body.y + body.h * 0.5);
                    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.35);
                    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
                    cairo_set_source(cr, gloss);
                    cairo_set_line_width(cr, std::max(1.0, 3 * u));
                    cairo_stroke(cr);
                    // The context holds its own reference to the source, so this releases only the
                    // one made here.
                    cairo_pattern_destroy(gloss);
                });
        }));
    }
    return skins;
}

}  // namespace window_art
