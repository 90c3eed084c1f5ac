#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Sprite.h"

// Small drawing kit over Cairo shared by every painter of the game's art.
namespace art {

struct Rgb {
    double r = 1, g = 1, b = 1, a = 1;
    Rgb Alpha(double alpha) const { return {r, g, b, alpha}; }
    // t > 0 mixes toward white, t < 0 toward black.
    Rgb Shade(double t) const;
    Rgb Mix(const Rgb& o, double t) const;
};
Rgb Hex(uint32_t rgb, double alpha = 1.0);

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double Cx() const { return x + w / 2; }
    double Cy() const { return y + h / 2; }
    Box Inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

using PaintFn = std::function<void(cairo_t* cr, double w, double h)>;

// Paints into a fresh transparent buffer of w x h pixels.
platform::PixelBuffer PaintPixels(int w, int h, const PaintFn& fn);
// A sprite that paints itself on first use.
platform::SpritePtr MakeSprite(const std::string& name, int w, int h, PaintFn fn);
// Wraps a buffer in a Cairo surface that draws onto it (the buffer must outlive the surface).
cairo_surface_t* SurfaceOn(platform::PixelBuffer& pixels);

void SetColor(cairo_t* cr, const Rgb& c);
void RoundedRect(cairo_t* cr, const Box& b, double radius);
// Vertical linear gradient from top colour to bottom colour over the box.
void FillVertical(cairo_t* cr, const Box& b, const Rgb& top, const Rgb& bottom);
// Fills the current path with a soft drop shadow below it, keeping the path.
void ShadowPath(cairo_t* cr, double dy, double blur, double alpha);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);

// DejaVu faces by file name, loaded once and kept for the life of the program.
cairo_font_face_t* Font(const std::string& fileName);
struct TextExtent {
    double width = 0, height = 0, xBearing = 0, yBearing = 0;
};
TextExtent MeasureText(cairo_t* cr, const std::string& fileName, double size, const std::string& text);
// Centred in the box, shrunk to fit it; horizontal squeeze down to `minSqueeze` before shrinking.
void DrawTextIn(cairo_t* cr, const std::string& fileName, const std::string& text, const Box& box,
                const Rgb& color, double minSqueeze = 1.0);
// Text at a size, centred on (cx, cy) by its ink box.
void DrawTextAt(cairo_t* cr, const std::string& fileName, double size, const std::string& text, double cx,
                double cy, const Rgb& color);

// Writes straight ARGB pixels of a buffer to a PNG file.
bool WritePng(const platform::PixelBuffer& pixels, const std::string& path);

}  // namespace art
