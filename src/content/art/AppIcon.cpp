/*
 * Paints the desktop icon with cairo, every measure a fraction of the pixel size, and saves it as
 * a PNG. PaintAppIcon layers the picture from back to front: the felt, the card that shows its
 * back, then the ace, whose blank face comes from Card. Two size limits, 48 and 32 pixels, drop
 * detail that small icons cannot hold. WriteAppIcon checks the size before it paints and hands the
 * pixels to WritePng.
 */
#include "content/art/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "content/art/Paint.h"
#include "content/art/SuitShapes.h"
#include "platform/Log.h"

namespace art {
namespace {

// One card, upright in its own frame: centre (cx, cy), turned by angle (radians).
void Card(cairo_t* cr, double cx, double cy, double w, double h, double angle, const Rgb& face, bool detailed) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const Box box{-w / 2, -h / 2, w, h};
    RoundedRect(cr, box, w * 0.12);
    if (detailed) {
        ShadowPath(cr, w * 0.04, w * 0.08, 0.35);
    }
    SetColor(cr, face);
    // The outline is kept after the fill because the stroke below draws along the same path.
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x9aa3ad));
    // The floor keeps the edge visible on small icons: at 16 pixels the card is 7.36 wide, and 2 %
    // of that would be a 0.15 pixel line.
    cairo_set_line_width(cr, std::max(0.6, w * 0.02));
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

platform::PixelBuffer PaintAppIcon(int size) {
    return PaintPixels(size, size, [size](cairo_t* cr, double w, double h) {
        const bool detailed = size >= 48;
        const double s = std::min(w, h);
        // The felt.
        const Box felt = Box{0, 0, w, h}.Inset(s * 0.03);
        RoundedRect(cr, felt, s * 0.18);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        FillVertical(cr, felt, Hex(0x2f9a5a), Hex(0x17643a));
        cairo_restore(cr);
        // cairo_restore does not bring back an earlier path, so the felt's outline is dropped by
        // hand before the next shape.
        cairo_new_path(cr);
        const double cw = s * 0.46;
        const double ch = cw * 1.4;
        // The card behind: a back, turned left.
        cairo_save(cr);
        cairo_translate(cr, w * 0.40, h * 0.52);
        cairo_rotate(cr, -0.28);
        const Box back{-cw / 2, -ch / 2, cw, ch};
        RoundedRect(cr, back, cw * 0.12);
        if (detailed) {
            ShadowPath(cr, cw * 0.04, cw * 0.08, 0.35);
        }
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
        const Box inner = back.Inset(cw * 0.08);
        RoundedRect(cr, inner, cw * 0.07);
        SetColor(cr, Hex(0x1f4e9c));
        cairo_fill(cr);
        if (detailed) {
            // A lattice, as on the game's first back.
            cairo_save(cr);
            RoundedRect(cr, inner, cw * 0.07);
            cairo_clip(cr);
            SetColor(cr, Hex(0x9fc1f2, 0.7));
            cairo_set_line_width(cr, cw * 0.03);
            // Each step adds one line of either slant. The range runs a card height past the left
            // and two to the right, so both slants reach every corner; the clip trims the rest.
            for (double d = -ch; d < ch * 2; d += cw * 0.16) {
                cairo_move_to(cr, inner.x + d, inner.y);
                cairo_line_to(cr, inner.x + d - ch, inner.y + ch);
                cairo_move_to(cr, inner.x + d - ch, inner.y);
                cairo_line_to(cr, inner.x + d, inner.y + ch);
            }
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        cairo_restore(cr);
        // The card in front: the ace of spades, turned right.
        const double fx = w * 0.60, fy = h * 0.50, turn = 0.18;
        Card(cr, fx, fy, cw, ch, turn, Hex(0xffffff), detailed);
        cairo_save(cr);
        // Card restored its own transform, so the same move and turn are repeated to lay the pip
        // and index on its face.
        cairo_translate(cr, fx, fy);
        cairo_rotate(cr, turn);
        SetColor(cr, Hex(0x1b1b1f));
        // Without the finer detail the spade grows from 56 % to 66 % of the card's width, to stay
        // readable.
        SuitPath(cr, 3, SuitStyle::Classic, 0, cw * 0.05, cw * (detailed ? 0.56 : 0.66));
        cairo_fill(cr);
        if (size >= 32) {
            DrawTextAt(cr, "DejaVuSans-Bold.ttf", cw * 0.24, "A", -cw * 0.30, -ch * 0.34, Hex(0x1b1b1f));
        }
        cairo_restore(cr);
    });
}

bool WriteAppIcon(int size, const std::string& pngPath) {
    if (size < 8 || size > 1024) {
        platform::Log::Error("The icon is painted from 8 to 1024 pixels, not " + std::to_string(size));
        return false;
    }
    return WritePng(PaintAppIcon(size), pngPath);
}

}  // namespace art
