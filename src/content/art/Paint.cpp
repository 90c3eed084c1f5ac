/*
 * Paints art into in-memory ARGB buffers through Cairo. MakeSprite packs a paint callback with its
 * size; when the sprite runs it, PaintPixels makes a cleared buffer, lays a surface over it with
 * SurfaceOn and hands the callback a context. The helpers work on that context's current path,
 * source and font, so the order of calls matters. Text goes through Font, which keeps loaded faces
 * in one mutex-guarded cache.
 */
#include "content/art/Paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/Log.h"

namespace art {

// The target white or black takes this colour's own alpha, so shading leaves opacity alone. A
// channel of 0.2 becomes 0.6 at t = 0.5 and 0.1 at t = -0.5.
Rgb Rgb::Shade(double t) const {
    return t >= 0 ? Mix({1, 1, 1, a}, t) : Mix({0, 0, 0, a}, -t);
}

Rgb Rgb::Mix(const Rgb& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Rgb Hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// The surface points straight into the vector's storage, so argb must not be resized while it
// lives. The caller destroys the surface.
cairo_surface_t* SurfaceOn(platform::PixelBuffer& pixels) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.argb.data()),
                                               CAIRO_FORMAT_ARGB32, pixels.width, pixels.height,
                                               pixels.width * 4);
}

platform::PixelBuffer PaintPixels(int w, int h, const PaintFn& fn) {
    platform::PixelBuffer pixels;
    pixels.width = std::max(1, w);
    pixels.height = std::max(1, h);
    // Zero is a fully transparent pixel. The cast comes before the multiplication so that the
    // product is computed in size_t, not int.
    pixels.argb.assign(static_cast<size_t>(pixels.width) * pixels.height, 0u);
    // An ARGB32 row is always 4-byte aligned, so Cairo's stride equals the packed width.
    if (cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, pixels.width) != pixels.width * 4) {
        throw std::logic_error("Unexpected Cairo stride");
    }
    cairo_surface_t* surface = SurfaceOn(pixels);
    cairo_t* cr = cairo_create(surface);
    fn(cr, pixels.width, pixels.height);
    cairo_destroy(cr);
    // Pending drawing has to reach the buffer before it is read directly.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return pixels;
}

// The size is raised to at least 1 here too, so the sprite's stated size agrees with the buffer
// PaintPixels makes. The closure owns the callback and may run long after this call, so callbacks
// should capture locals by value.
platform::SpritePtr MakeSprite(const std::string& name, int w, int h, PaintFn fn) {
    w = std::max(1, w);
    h = std::max(1, h);
    return std::make_shared<platform::Sprite>(name, w, h,
                                              [w, h, fn = std::move(fn)]() { return PaintPixels(w, h, fn); });
}

void SetColor(cairo_t* cr, const Rgb& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void RoundedRect(cairo_t* cr, const Box& b, double radius) {
    // The cap keeps neighbouring corners from overlapping: a 40 x 10 box asked for radius 8 gets
    // 5, which makes half-round ends.
    double r = std::min({radius, b.w / 2, b.h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.w - r, b.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.x + r, b.y + b.h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.x + r, b.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The gradient spans the box, but the current path decides what is filled. The path survives, so a
// caller can stroke it next and must clear it before starting another shape.
void FillVertical(cairo_t* cr, const Box& b, const Rgb& top, const Rgb& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void ShadowPath(cairo_t* cr, double dy, double blur, double alpha) {
    // A few widening translucent strokes stand in for a blur; cheap at sprite sizes.
    cairo_save(cr);
    cairo_translate(cr, 0, dy);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    const int steps = 4;
    for (int i = steps; i >= 1; --i) {
        // The fill at the end of the pass empties the path, so it is added again here.
        cairo_append_path(cr, path);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps);
        // With blur 8 the widths run 16, 12, 8, 4. Half of a stroke lies outside the outline, so
        // the passes reach 8, 6, 4 and 2 units out and build up towards the shape.
        cairo_set_line_width(cr, blur * i / steps * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Taking off a quarter turn puts the first outer tip straight up at rotation 0. Five
        // points give ten corners 36 degrees apart, outer and inner in turn.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        if (i == 0) {
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

namespace {

struct FontCache {
    std::mutex mutex;
    FT_Library library = nullptr;
    std::map<std::string, cairo_font_face_t*> faces;
};

FontCache& Fonts() {
    // Never deleted, so no destructor at exit can pull faces away from code still drawing.
    static FontCache* cache = new FontCache();  // lives as long as the program, faces included
    return *cache;
}

const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

}  // namespace

// The lock is held through loading, so two threads can't load the same file twice. The cache owns
// the returned face; callers must not destroy it.
cairo_font_face_t* Font(const std::string& fileName) {
    FontCache& cache = Fonts();
    std::lock_guard<std::mutex> lock(cache.mutex);
    auto it = cache.faces.find(fileName);
    if (it != cache.faces.end()) {
        return it->second;
    }
    if (cache.library == nullptr && FT_Init_FreeType(&cache.library) != 0) {
        cache.library = nullptr;
    }
    cairo_font_face_t* face = nullptr;
    FT_Face ft = nullptr;
    if (cache.library != nullptr && FT_New_Face(cache.library, (kFontDir + fileName).c_str(), 0, &ft) == 0) {
        face = cairo_ft_font_face_create_for_ft_face(ft, 0);
        // The FreeType face must outlive the Cairo face; both are kept until the program ends.
    } else {
        platform::Log::Error("Font not found: " + std::string(kFontDir) + fileName + "; using Cairo's sans");
        face = cairo_toy_font_face_create("sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    }
    // The fallback is stored under the requested name as well, so a missing file is logged once
    // and not tried again.
    cache.faces[fileName] = face;
    return face;
}

// Leaves the face and size set on the context, which the draw functions rely on when they show the
// text afterwards.
TextExtent MeasureText(cairo_t* cr, const std::string& fileName, double size, const std::string& text) {
    cairo_set_font_face(cr, Font(fileName));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return {e.width, e.height, e.x_bearing, e.y_bearing};
}

void DrawTextAt(cairo_t* cr, const std::string& fileName, double size, const std::string& text, double cx,
                double cy, const Rgb& color) {
    TextExtent e = MeasureText(cr, fileName, size, text);
    // Bearings run from the text origin to the ink. For cx 50, width 20 and xBearing 2 the origin
    // is 38, so the ink covers 40 to 60.
    cairo_move_to(cr, cx - e.width / 2 - e.xBearing, cy - e.height / 2 - e.yBearing);
    SetColor(cr, color);
    cairo_show_text(cr, text.c_str());
}

void DrawTextIn(cairo_t* cr, const std::string& fileName, const std::string& text, const Box& box,
                const Rgb& color, double minSqueeze) {
    const double probe = 100.0;
    TextExtent e = MeasureText(cr, fileName, probe, text);
    // Empty or blank text has no ink and would divide by zero below.
    if (e.width <= 0 || e.height <= 0) {
        return;
    }
    double scaleH = box.h / e.height;
    double scaleW = box.w / e.width;
    // Say the probe ink is 200 x 75, the box 100 x 75 and minSqueeze 0.8: the size is 100 * min(1,
    // 0.5 / 0.8) = 62.5 and the squeeze 100 / 125 = 0.8. minSqueeze must be above zero.
    double size = probe * std::min(scaleH, scaleW / minSqueeze);
    double squeeze = std::min(1.0, box.w / (e.width * size / probe));
    cairo_save(cr);
    cairo_translate(cr, box.Cx(), box.Cy());
    cairo_scale(cr, squeeze, 1.0);
    TextExtent f = MeasureText(cr, fileName, size, text);
    cairo_move_to(cr, -f.width / 2 - f.xBearing, -f.height / 2 - f.yBearing);
    SetColor(cr, color);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

bool WritePng(const platform::PixelBuffer& pixels, const std::string& path) {
    // SurfaceOn needs a writable buffer, so the const input is copied.
    platform::PixelBuffer copy = pixels;
    cairo_surface_t* surface = SurfaceOn(copy);
    cairo_surface_mark_dirty(surface);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        platform::Log::Error("Could not write " + path + ": " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace art
