/*
 * Builds the outlines of the four suits as Cairo paths and paints nothing itself. SuitPath maps a
 * unit box onto the wanted place and size, then one shape function adds its curves, and the caller
 * fills or strokes the result. Several shapes are made of overlapping pieces that merge when
 * filled, while a stroke follows the edge of each piece.
 */
#include "content/art/SuitShapes.h"

#include <cmath>

namespace art {
namespace {

// All shapes are drawn clockwise on screen in a unit box centred on the origin, y downward, so that
// overlapping sub-paths join under the non-zero fill rule.

void Diamond(cairo_t* cr, SuitStyle style) {
    if (style == SuitStyle::Geometric) {
        cairo_move_to(cr, 0, -0.5);
        cairo_line_to(cr, 0.37, 0);
        cairo_line_to(cr, 0, 0.5);
        cairo_line_to(cr, -0.37, 0);
        cairo_close_path(cr);
        return;
    }
    double bulge = style == SuitStyle::Rounded ? 0.2 : 0.13;
    // half is the reach to either side, so a Rounded diamond is 0.82 of the size wide and a
    // Classic one 0.76. bulge moves the control points near the tips outward for fuller sides.
    double half = style == SuitStyle::Rounded ? 0.41 : 0.38;
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, bulge, -0.32, half - 0.1, -0.12, half, 0);
    cairo_curve_to(cr, half - 0.1, 0.12, bulge, 0.32, 0, 0.5);
    cairo_curve_to(cr, -bulge, 0.32, -half + 0.1, 0.12, -half, 0);
    cairo_curve_to(cr, -half + 0.1, -0.12, -bulge, -0.32, 0, -0.5);
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, SuitStyle style) {
    if (style == SuitStyle::Geometric) {
        // Two round lobes on a square turned 45 degrees.
        double r = 0.235;
        cairo_new_sub_path(cr);
        // The lobes have centres at 0.235 either side and the same radius, so they just touch at x
        // = 0.
        cairo_arc(cr, -0.235, -0.2, r, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.235, -0.2, r, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        // This corner at -0.26 sits above the point where the lobes touch (-0.2), which closes the
        // gap below it. The side corners at 0.4 fall inside the lobes, so no joint shows.
        cairo_move_to(cr, 0, -0.2 - 0.06);
        cairo_line_to(cr, 0.4, -0.085);
        cairo_line_to(cr, 0, 0.47);
        cairo_line_to(cr, -0.4, -0.085);
        cairo_close_path(cr);
        return;
    }
    double w = style == SuitStyle::Rounded ? 0.5 : 0.48;
    double tip = style == SuitStyle::Rounded ? 0.44 : 0.46;
    double notch = style == SuitStyle::Rounded ? -0.28 : -0.25;
    cairo_move_to(cr, 0, notch);
    // Control points level with the lobe's top at -0.46, and in line with its side at w, keep the
    // curves smooth where they meet. The left half mirrors these numbers, so change both sides
    // together.
    cairo_curve_to(cr, 0, -0.4, 0.09, -0.46, 0.22, -0.46);
    cairo_curve_to(cr, 0.36, -0.46, w, -0.36, w, -0.15);
    if (style == SuitStyle::Rounded) {
        cairo_curve_to(cr, w, 0.1, 0.18, 0.28, 0, tip);
        cairo_curve_to(cr, -0.18, 0.28, -w, 0.1, -w, -0.15);
    } else {
        cairo_curve_to(cr, w, 0.08, 0.12, 0.25, 0, tip);
        cairo_curve_to(cr, -0.12, 0.25, -w, 0.08, -w, -0.15);
    }
    cairo_curve_to(cr, -w, -0.36, -0.36, -0.46, -0.22, -0.46);
    cairo_curve_to(cr, -0.09, -0.46, 0, -0.4, 0, notch);
    cairo_close_path(cr);
}

// Adds a foot that flares from topHalf to baseHalf at y = 0.49. topY must lie inside the body
// above, or a gap opens between the two.
void Stem(cairo_t* cr, double topY, double topHalf, double baseHalf) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -topHalf, topY);
    cairo_line_to(cr, topHalf, topY);
    cairo_curve_to(cr, topHalf, 0.3, baseHalf * 0.5, 0.44, baseHalf, 0.49);
    cairo_line_to(cr, -baseHalf, 0.49);
    cairo_curve_to(cr, -baseHalf * 0.5, 0.44, -topHalf, 0.3, -topHalf, topY);
    cairo_close_path(cr);
}

void Spade(cairo_t* cr, SuitStyle style) {
    double w = style == SuitStyle::Rounded ? 0.48 : 0.45;
    double low = style == SuitStyle::Rounded ? 0.3 : 0.26;
    if (style == SuitStyle::Geometric) {
        // As in the heart, the lobes touch at x = 0 and the four-cornered piece covers the joint.
        // Its side corners at 0.375 are inside the lobes.
        double r = 0.22;
        cairo_new_sub_path(cr);
        cairo_arc(cr, -0.22, 0.1, r, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.22, 0.1, r, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, -0.5);
        cairo_line_to(cr, 0.375, 0.0);
        cairo_line_to(cr, 0, 0.2);
        cairo_line_to(cr, -0.375, 0.0);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -0.05, 0.1);
        cairo_line_to(cr, 0.05, 0.1);
        cairo_line_to(cr, 0.17, 0.49);
        cairo_line_to(cr, -0.17, 0.49);
        cairo_close_path(cr);
        return;
    }
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.1, -0.32, w, -0.16, w, 0.08);
    cairo_curve_to(cr, w, 0.24, 0.36, low + 0.06, 0.23, low + 0.06);
    // The underside hangs at low + 0.06 and rises to low - 0.06 in the middle: 0.32 and 0.2 for
    // Classic.
    cairo_curve_to(cr, 0.12, low + 0.06, 0.05, low, 0.02, low - 0.06);
    cairo_line_to(cr, -0.02, low - 0.06);
    cairo_curve_to(cr, -0.05, low, -0.12, low + 0.06, -0.23, low + 0.06);
    cairo_curve_to(cr, -0.36, low + 0.06, -w, 0.24, -w, 0.08);
    cairo_curve_to(cr, -w, -0.16, -0.1, -0.32, 0, -0.5);
    cairo_close_path(cr);
    // Starts 0.04 above the middle of the underside, so body and stem overlap.
    Stem(cr, low - 0.1, 0.035, style == SuitStyle::Rounded ? 0.2 : 0.18);
}

void Club(cairo_t* cr, SuitStyle style) {
    double r = style == SuitStyle::Rounded ? 0.235 : (style == SuitStyle::Geometric ? 0.215 : 0.215);
    double topY = style == SuitStyle::Rounded ? -0.255 : -0.265;
    double sideX = style == SuitStyle::Rounded ? 0.255 : 0.26;
    double sideY = style == SuitStyle::Rounded ? 0.06 : 0.05;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, topY, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -sideX, sideY, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, sideX, sideY, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    // A small disc plugs the hole between the three lobes; it also reaches down to 0.11, past the
    // start of the stem at 0.05.
    cairo_arc(cr, 0, -0.02, 0.13, 0, 2 * M_PI);
    if (style == SuitStyle::Geometric) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -0.05, 0.05);
        cairo_line_to(cr, 0.05, 0.05);
        cairo_line_to(cr, 0.17, 0.49);
        cairo_line_to(cr, -0.17, 0.49);
        cairo_close_path(cr);
    } else {
        Stem(cr, 0.05, 0.04, style == SuitStyle::Rounded ? 0.2 : 0.18);
    }
}

}  // namespace

void SuitPath(cairo_t* cr, int suit, SuitStyle style, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The size must not be zero, since Cairo rejects a scale that cannot be inverted and the
    // context then stays in error.
    cairo_scale(cr, size, size);
    switch (suit) {
        case 0:
            Diamond(cr, style);
            break;
        case 1:
            Heart(cr, style);
            break;
        case 2:
            Club(cr, style);
            break;
        // A number outside 0 to 2 ends up here, so a bad suit draws a spade rather than nothing.
        default:
            Spade(cr, style);
            break;
    }
    // With the scale undone, a later stroke measures its line width in the caller's units, not in
    // unit-box units.
    cairo_restore(cr);  // the path stays, in device space
}

}  // namespace art
