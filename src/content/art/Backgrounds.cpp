/*
 * Paints the table backgrounds and two see-through overlays with cairo and wraps each painting
 * routine in a sprite, once per orientation. A recipe supplies colours and a Look, PaintBackground
 * picks the painter from it, and the painter lays soft gradients through Smooth at reduced size
 * before drawing sharp detail straight onto the target. The order of those steps matters, since
 * each layer covers the one before. Random placement comes from a fixed seed local to each
 * painter, so repainting at the same size gives the same picture. The grain tile is the one piece
 * of state kept between calls.
 */
#include "content/art/Backgrounds.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "content/art/Paint.h"

namespace art {
namespace {

enum class Look { Felt, Wood, Night, Sunset, Ocean };

struct BackgroundRecipe {
    std::string name;
    Look look;
    // The painter decides where each colour goes: Felt and Ocean fade from light at a centre to
    // base further out, while Sunset puts base at the top of the sky and light 80% of the way
    // down.
    Rgb base;
    Rgb light;
    // Copied with spId, unchanged, into the lockData entry of the same index; both are 0 for the
    // first five recipes.
    int needADCount;
    int spId;
};

// The order here becomes the index order of landscape, portrait and lockData alike, so moving a
// row moves all three together.
std::vector<BackgroundRecipe> Recipes() {
    return {
        {"Green Felt", Look::Felt, Hex(0x135e3a), Hex(0x2e8f5c), 0, 0},
        {"Blue Felt", Look::Felt, Hex(0x123f73), Hex(0x2c6cb0), 0, 0},
        {"Red Felt", Look::Felt, Hex(0x6e1622), Hex(0xa8303f), 0, 0},
        {"Graphite Felt", Look::Felt, Hex(0x25292f), Hex(0x4a515b), 0, 0},
        {"Walnut", Look::Wood, Hex(0x5a3620), Hex(0x8a5a34), 0, 0},
        {"Night Sky", Look::Night, Hex(0x0b1030), Hex(0x2a3b7a), 1, 0},
        {"Sunset", Look::Sunset, Hex(0x3b1d4f), Hex(0xf08a4b), 2, 1},
        {"Deep Ocean", Look::Ocean, Hex(0x03283f), Hex(0x0f8a8f), 3, 2},
    };
}

// Xorshift step that updates the caller's state in place. The state must not be 0, because 0 would
// yield 0 for good; the seeds used here are non-zero constants.
uint32_t Next(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}
// Keeps the low 24 bits and divides by 2^24, giving a value from 0 up to but not including 1.
double Uniform(uint32_t& s) {
    return (Next(s) & 0xffffff) / double(0x1000000);
}

void VignetteAt(cairo_t* cr, double w, double h, double strength);

// Fine grain as light and dark specks of low opacity, drawn over the picture (a plain source-over
// blend, which is fast on large surfaces).
cairo_surface_t* GrainTile() {
    // Built on the first call and kept for the life of the process, so callers must not destroy
    // it. Grain's pattern holds its own reference, and destroying that pattern leaves the tile
    // alive.
    static cairo_surface_t* tile = [] {
        const int size = 128;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_surface_flush(s);
        auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
        // Cairo gives the stride in bytes; dividing by 4 makes it count 32-bit pixels, matching
        // the pointer type used for indexing.
        int stride = cairo_image_surface_get_stride(s) / 4;
        uint32_t seed = 0x2545f491u;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                uint32_t v = Next(seed);
                // The low five bits give an opacity of 0 to 31, and pixels whose x and y leave the
                // same remainder modulo 5 get 10 more, so the peak is 41 of 255. Bit 8 then picks
                // white or black independently of that opacity.
                uint32_t a = (v & 31) + ((x * 7 + y * 3) % 5 == 0 ? 10 : 0);
                uint32_t c = (v & 0x100) ? a : 0;  // premultiplied white or black
                data[y * stride + x] = (a << 24) | (c << 16) | (c << 8) | c;
            }
        }
        // Cairo has to be told that the pixels were written behind its back, just as the flush was
        // needed before touching them.
        cairo_surface_mark_dirty(s);
        return s;
    }();
    return tile;
}

// Paints something smooth (gradients, soft light) at a quarter of the size and scales it up: the
// result looks the same and costs a sixteenth of the per-pixel gradient work.
void Smooth(cairo_t* cr, double w, double h, const std::function<void(cairo_t*)>& fn, double f = 4) {
    // Rounding up and adding one pixel makes the enlarged copy reach past the far edges: a width
    // of 1920 with f = 4 gives 481 pixels, which scale back to 1924.
    int sw = static_cast<int>(std::ceil(w / f)) + 1, sh = static_cast<int>(std::ceil(h / f)) + 1;
    // A new ARGB32 surface starts fully transparent, so an fn that paints only partly opaque
    // colour, such as the vignette, blends over what is already on cr.
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
    cairo_t* sc = cairo_create(small);
    // Lets fn draw in full-size coordinates. It runs once, before Smooth returns, which is why
    // callers can capture their locals by reference.
    cairo_scale(sc, 1 / f, 1 / f);
    fn(sc);
    cairo_destroy(sc);
    cairo_save(cr);
    cairo_scale(cr, f, f);
    cairo_set_source_surface(cr, small, 0, 0);
    // Filter and extend belong to the current source pattern, so they can only be set after the
    // surface becomes the source. Bilinear filtering hides the enlarged pixels, and padding
    // repeats the border instead of fading it to transparent.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(small);
}

// Standalone form with its own reduced surface. Felt calls VignetteAt directly, because it is
// already drawing inside a Smooth pass.
void Vignette(cairo_t* cr, double w, double h, double strength) {
    Smooth(cr, w, h, [=](cairo_t* c) { VignetteAt(c, w, h, strength); });
}

void VignetteAt(cairo_t* cr, double w, double h, double strength) {
    // Half the diagonal, so the outer circle passes through the corners. With strength 0.6 the
    // black is absent inside the inner circle, 0.21 opaque at the 0.6 stop and 0.6 opaque at the
    // corners.
    double r = std::hypot(w, h) / 2;
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.45, r * 0.25, w / 2, h / 2, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, strength * 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// The alpha multiplies the tile's own opacity: at 0.55 the strongest speck, 41 of 255, ends near
// 9%.
void Grain(cairo_t* cr, double alpha) {
    cairo_pattern_t* noise = cairo_pattern_create_for_surface(GrainTile());
    cairo_pattern_set_extend(noise, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, noise);
    cairo_paint_with_alpha(cr, alpha);
    cairo_pattern_destroy(noise);
}

void Felt(cairo_t* cr, double w, double h, const BackgroundRecipe& r) {
    Smooth(cr, w, h, [&](cairo_t* c) {
        double rad = std::hypot(w, h) / 2;
        cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.42, 0, w / 2, h * 0.42, rad);
        cairo_pattern_add_color_stop_rgb(p, 0, r.light.r, r.light.g, r.light.b);
        cairo_pattern_add_color_stop_rgb(p, 1, r.base.r, r.base.g, r.base.b);
        cairo_set_source(c, p);
        cairo_paint(c);
        cairo_pattern_destroy(p);
        // Sharing this pass saves a second reduced surface, and puts the vignette beneath the
        // grain and weave.
        VignetteAt(c, w, h, 0.55);
    });
    Grain(cr, 0.55);
    // A faint woven diamond pattern, felt-like at a distance: one tile of crossed diagonals, repeated.
    int step = std::max(4, static_cast<int>(std::min(w, h) / 36));
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, step, step);
    cairo_t* tc = cairo_create(tile);
    cairo_move_to(tc, 0, 0);
    cairo_line_to(tc, step, step);
    cairo_move_to(tc, step, 0);
    cairo_line_to(tc, 0, step);
    cairo_set_line_width(tc, 1);
    SetColor(tc, Rgb{1, 1, 1, 0.03});
    cairo_stroke(tc);
    cairo_destroy(tc);
    cairo_pattern_t* weave = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(weave, CAIRO_EXTEND_REPEAT);
    cairo_set_source(cr, weave);
    cairo_paint(cr);
    cairo_pattern_destroy(weave);
    cairo_surface_destroy(tile);
}

void Wood(cairo_t* cr, double w, double h, const BackgroundRecipe& r) {
    uint32_t seed = 0x1234567u;
    // Tied to the shorter side, so planks are equally wide in both orientations. At 1920 x 1080 a
    // plank is about 196 wide, and the tenth runs off the right edge.
    double plank = std::min(w, h) / 5.5;
    // Plank tones and their grain are soft detail: painted at half size, in one pass.
    Smooth(
        cr, w, h,
        [&](cairo_t* c) {
            cairo_rectangle(c, 0, 0, w, h);
            FillVertical(c, {0, 0, w, h}, r.light, r.base);
            // Drops any path left from the full-size rectangle; it would otherwise join the first
            // plank's rectangle and be tinted with it.
            cairo_new_path(c);
            for (double x = 0; x < w; x += plank) {
                // Ranges from -0.08 up to 0.08: the sign picks a warm light or a dark tint and the
                // size is its opacity. A draw of 0.75 gives 0.04, a light tint at 4%.
                double tone = Uniform(seed) * 0.16 - 0.08;
                cairo_rectangle(c, x, 0, plank, h);
                SetColor(c, tone > 0 ? Rgb{1, 0.9, 0.75, tone} : Rgb{0.1, 0.05, 0, -tone});
                cairo_fill(c);
                // Grain lines wander along the plank, stroked in three batches of shade and width.
                for (int batch = 0; batch < 3; ++batch) {
                    // Colour and width apply to a whole path, so seven lines share each stroke.
                    // The batches go from 0.10 to 0.22 in opacity and from 0.9 to 2.7 in width.
                    for (int i = 0; i < 7; ++i) {
                        double gx = x + Uniform(seed) * plank;
                        double amp = plank * (0.02 + Uniform(seed) * 0.05);
                        double freq = 2 + Uniform(seed) * 3;
                        double ph = Uniform(seed) * 6.28;
                        cairo_move_to(c, gx, 0);
                        for (double y = 0; y <= h; y += h / 40) {
                            cairo_line_to(c, gx + amp * std::sin(y / h * freq * 6.28 + ph), y);
                        }
                    }
                    SetColor(c, Rgb{0.15, 0.07, 0.02, 0.10 + batch * 0.06});
                    cairo_set_line_width(c, 0.9 + batch * 0.9);
                    cairo_stroke(c);
                }
            }
        },
        2);
    // Seams are sharp, so they are drawn at full size, and after the half-size layer, which would
    // cover them.
    for (double x = 0; x < w; x += plank) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, h);
    }
    SetColor(cr, Rgb{0.08, 0.03, 0.0, 0.55});
    cairo_set_line_width(cr, std::max(1.5, plank * 0.012));
    cairo_stroke(cr);
    Grain(cr, 0.35);
    Vignette(cr, w, h, 0.6);
}

void Night(cairo_t* cr, double w, double h, const BackgroundRecipe& r) {
    Smooth(cr, w, h, [&](cairo_t* c) {
        cairo_rectangle(c, 0, 0, w, h);
        FillVertical(c, {0, 0, w, h}, r.base, r.light);
        cairo_new_path(c);
    });
    uint32_t seed = 0xabcdef1u;
    // One star per 5000 square pixels, so 1920 x 1080 gets 414.
    int count = static_cast<int>(w * h / 5000);
    for (int i = 0; i < count; ++i) {
        double x = Uniform(seed) * w, y = Uniform(seed) * h;
        // The fourth power keeps most stars tiny: a draw of 0.5 gives a radius of 0.65, a draw of
        // 0.9 about 2.07.
        double size = 0.5 + std::pow(Uniform(seed), 4) * 2.4;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, size, 0, 2 * M_PI);
        SetColor(cr, Rgb{1, 1, 0.95, 0.35 + Uniform(seed) * 0.6});
        cairo_fill(cr);
    }
    double u = std::min(w, h) / 100;
    for (int i = 0; i < 7; ++i) {
        double x = Uniform(seed) * w, y = Uniform(seed) * h * 0.8;
        StarPath(cr, x, y, u * 1.6, u * 0.25, 4, 0);
        SetColor(cr, Rgb{1, 1, 1, 0.8});
        cairo_fill(cr);
    }
    Vignette(cr, w, h, 0.45);
}

void Sunset(cairo_t* cr, double w, double h, const BackgroundRecipe& r) {
    Smooth(cr, w, h, [&](cairo_t* c) {
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgb(sky, 0, r.base.r, r.base.g, r.base.b);
        Rgb mid = Hex(0xc2456b);
        cairo_pattern_add_color_stop_rgb(sky, 0.55, mid.r, mid.g, mid.b);
        cairo_pattern_add_color_stop_rgb(sky, 0.8, r.light.r, r.light.g, r.light.b);
        Rgb low = Hex(0xffd38a);
        cairo_pattern_add_color_stop_rgb(sky, 1, low.r, low.g, low.b);
        cairo_set_source(c, sky);
        cairo_paint(c);
        cairo_pattern_destroy(sky);
    });
    // Drawn before the hills so that their fills cover the bottom of the disc.
    cairo_arc(cr, w * 0.5, h * 0.78, std::min(w, h) * 0.16, 0, 2 * M_PI);
    SetColor(cr, Hex(0xffe2a8, 0.8));
    cairo_fill(cr);
    Rgb hills[3] = {Hex(0x6a2c5e), Hex(0x4a1f4a), Hex(0x2c1233)};
    for (int layer = 0; layer < 3; ++layer) {
        // Layers go from back to front, with base lines at 0.80, 0.87 and 0.94 of the height. The
        // two sines move an outline at most 0.07 of the height from its base line.
        double baseY = h * (0.8 + layer * 0.07);
        cairo_move_to(cr, 0, h);
        for (double x = 0; x <= w; x += w / 60) {
            double y = baseY - h * 0.05 * std::sin(x / w * (3 + layer) * 3.14 + layer * 1.7) -
                       h * 0.02 * std::sin(x / w * 11 + layer);
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        SetColor(cr, hills[layer]);
        cairo_fill(cr);
    }
    Grain(cr, 0.2);
    Vignette(cr, w, h, 0.35);
}

void Ocean(cairo_t* cr, double w, double h, const BackgroundRecipe& r) {
    Smooth(cr, w, h, [&](cairo_t* c) {
        cairo_pattern_t* p =
            cairo_pattern_create_radial(w * 0.5, h * 0.2, 0, w * 0.5, h * 0.2, std::hypot(w, h));
        cairo_pattern_add_color_stop_rgb(p, 0, r.light.r, r.light.g, r.light.b);
        cairo_pattern_add_color_stop_rgb(p, 1, r.base.r, r.base.g, r.base.b);
        cairo_set_source(c, p);
        cairo_paint(c);
        cairo_pattern_destroy(p);
    });
    // Caustic ripples.
    uint32_t seed = 0x5eed123u;
    double u = std::min(w, h) / 100;
    for (int i = 0; i < 26; ++i) {
        double y0 = Uniform(seed) * h, amp = u * (1 + Uniform(seed) * 3), freq = 2 + Uniform(seed) * 5;
        cairo_move_to(cr, 0, y0);
        for (double x = 0; x <= w; x += w / 80) {
            // Adding i shifts the phase, so neighbouring ripples do not run in step.
            cairo_line_to(cr, x, y0 + amp * std::sin(x / w * freq * 6.28 + i));
        }
        SetColor(cr, Rgb{0.7, 1, 1, 0.04 + Uniform(seed) * 0.05});
        cairo_set_line_width(cr, u * (0.3 + Uniform(seed)));
        cairo_stroke(cr);
    }
    Grain(cr, 0.25);
    Vignette(cr, w, h, 0.5);
}

void PaintBackground(cairo_t* cr, double w, double h, const BackgroundRecipe& r) {
    switch (r.look) {
        case Look::Felt:
            Felt(cr, w, h, r);
            break;
        case Look::Wood:
            Wood(cr, w, h, r);
            break;
        case Look::Night:
            Night(cr, w, h, r);
            break;
        case Look::Sunset:
            Sunset(cr, w, h, r);
            break;
        case Look::Ocean:
            Ocean(cr, w, h, r);
            break;
    }
}

// Overlay 1: warm fireflies drifting over the table.
void Fireflies(cairo_t* cr, double w, double h) {
    uint32_t seed = 0xf1e1f1u;
    double u = std::min(w, h) / 100;
    for (int i = 0; i < 70; ++i) {
        double x = Uniform(seed) * w, y = Uniform(seed) * h, rr = u * (0.8 + Uniform(seed) * 2.2);
        // The gradient reaches zero opacity at the radius of the filled circle, so no rim shows.
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, rr * 3);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.25, 1, 0.8, 0.3, 0.5);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.1, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, rr * 3, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// Overlay 2: aurora ribbons across the upper half.
void AuroraAt(cairo_t* cr, double w, double h) {
    Rgb colors[3] = {Hex(0x5cffb0), Hex(0x7a9cff), Hex(0xd47aff)};
    for (int band = 0; band < 3; ++band) {
        double y0 = h * (0.12 + band * 0.1);
        double thick = h * 0.09;
        cairo_move_to(cr, 0, y0);
        for (double x = 0; x <= w; x += w / 50) {
            cairo_line_to(cr, x, y0 + h * 0.05 * std::sin(x / w * 5 + band * 1.3));
        }
        // The lower edge is traced back from right to left, so closing the path yields one ribbon.
        for (double x = w; x >= 0; x -= w / 50) {
            cairo_line_to(cr, x, y0 + thick + h * 0.06 * std::sin(x / w * 4 + band * 2.1));
        }
        cairo_close_path(cr);
        // Spans exactly the heights the wavy edges can reach, so opacity is zero at the extremes;
        // the first band runs from 0.07 to 0.27 of the height.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y0 - h * 0.05, 0, y0 + thick + h * 0.06);
        cairo_pattern_add_color_stop_rgba(g, 0, colors[band].r, colors[band].g, colors[band].b, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.5, colors[band].r, colors[band].g, colors[band].b, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, colors[band].r, colors[band].g, colors[band].b, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void Aurora(cairo_t* cr, double w, double h) {
    Smooth(cr, w, h, [=](cairo_t* c) { AuroraAt(c, w, h); });
}

}  // namespace

BackgroundArt BuildBackgrounds(int longSide, int shortSide) {
    BackgroundArt art;
    for (const BackgroundRecipe& r : Recipes()) {
        // The recipe is captured by value because painting happens when the sprite is first shown,
        // after the temporary recipe list is gone.
        art.landscape.push_back(MakeSprite(r.name, longSide, shortSide, [r](cairo_t* cr, double w, double h) {
            PaintBackground(cr, w, h, r);
        }));
        art.portrait.push_back(
            MakeSprite(r.name + " portrait", shortSide, longSide,
                       [r](cairo_t* cr, double w, double h) { PaintBackground(cr, w, h, r); }));
        art.lockData.push_back({r.needADCount, r.spId});
    }
    // Overlays are pushed in the same order for both orientations, Fireflies at 0 and Aurora at 1,
    // and add nothing to lockData.
    art.overlayLandscape.push_back(MakeSprite("Fireflies", longSide, shortSide, Fireflies));
    art.overlayPortrait.push_back(MakeSprite("Fireflies portrait", shortSide, longSide, Fireflies));
    art.overlayLandscape.push_back(MakeSprite("Aurora", longSide, shortSide, Aurora));
    art.overlayPortrait.push_back(MakeSprite("Aurora portrait", shortSide, longSide, Aurora));
    return art;
}

}  // namespace art
