/*
 * Draws the Jack, Queen and King pictures as cairo paths on a fixed 100 x 114 grid, which
 * PaintCourt scales to the sprite's size. Figure paints a full-colour bust from a palette, while
 * Sign paints a white-and-grey badge that takes its colour from a later tint. Shapes go on back to
 * front, so the order of the steps decides what hides what. Fill keeps the current path and Stroke
 * uses it up, so a shape is filled first and stroked second, and one without an outline needs
 * cairo_new_path before the next shape begins.
 */
#include "content/art/CourtPictures.h"

#include <cmath>

#include "content/art/Paint.h"

namespace art {
namespace {

// The colours of one figure style. robe and hair are indexed by CourtRank, and Royal and Vintage
// fill the fields by position, so a change of order here must be repeated in both.
struct FigurePalette {
    Rgb panelTop, panelBottom, frame, robe[3], trim, trimDark, skin, skinLine, hair[3], ink, accent;
};

FigurePalette Royal() {
    return {Hex(0xfbf4e2),
            Hex(0xeedcb3),
            Hex(0xb08227),
            {Hex(0x2f6b4f), Hex(0x2d4a8c), Hex(0xa2262b)},
            Hex(0xf2c94c),
            Hex(0x9a6b12),
            Hex(0xf3cfaa),
            Hex(0xb98760),
            {Hex(0x6b3e1f), Hex(0xc98f35), Hex(0xe9e5dc)},
            Hex(0x2a1d14),
            Hex(0xb3242b)};
}

FigurePalette Vintage() {
    return {Hex(0xf4e6c4),
            Hex(0xdcc291),
            Hex(0x6e4e28),
            {Hex(0x52664a), Hex(0x4a5878), Hex(0x8a3b2e)},
            Hex(0xd4aa55),
            Hex(0x7a5520),
            Hex(0xecc9a0),
            Hex(0x9c7452),
            {Hex(0x5a3a22), Hex(0xa8783c), Hex(0xddd6c8)},
            Hex(0x2b2119),
            Hex(0x8a2a22)};
}

// Leaves the path in place so that Stroke can outline the same shape. With neither Stroke nor
// cairo_new_path afterwards, the next Fill would paint this shape again in its own colour.
void Fill(cairo_t* cr, const Rgb& c) {
    SetColor(cr, c);
    cairo_fill_preserve(cr);
}
void Stroke(cairo_t* cr, const Rgb& c, double width) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}
// Adds a unit circle under a temporary scale. The scale is undone before any stroke, so outlines
// keep an even width instead of being stretched with the ellipse. Both radii must be above zero,
// since cairo rejects a zero scale.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}
void Circle(cairo_t* cr, double cx, double cy, double r) {
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the circle, which would show when several circles share one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// Three peaks over a flat band whose upper edge is base. The outer tips lean out by 3 % of the
// width, a quarter of the way down. For the king's crown from 36 to 64 they land at x = 35.2 and
// 64.8, y = 16 + 20 * 0.25 = 21, exactly where Figure puts its balls. Those balls, and the ones in
// Sign, have to move when these factors change.
void CrownShape(cairo_t* cr, double x0, double x1, double base, double top, double band) {
    double w = x1 - x0;
    cairo_move_to(cr, x0, base);
    cairo_line_to(cr, x0 - w * 0.03, top + (base - top) * 0.25);
    cairo_line_to(cr, x0 + w * 0.22, top + (base - top) * 0.55);
    cairo_line_to(cr, x0 + w * 0.5, top);
    cairo_line_to(cr, x1 - w * 0.22, top + (base - top) * 0.55);
    cairo_line_to(cr, x1 + w * 0.03, top + (base - top) * 0.25);
    cairo_line_to(cr, x1, base);
    cairo_line_to(cr, x1, base + band);
    cairo_line_to(cr, x0, base + band);
    cairo_close_path(cr);
}

void TiaraShape(cairo_t* cr, double x0, double x1, double base, double top) {
    double w = x1 - x0;
    double mid = (x0 + x1) / 2;
    cairo_move_to(cr, x0, base);
    cairo_curve_to(cr, x0 + w * 0.05, base - (base - top) * 0.5, x0 + w * 0.2, base - (base - top) * 0.55,
                   x0 + w * 0.28, base - (base - top) * 0.35);
    cairo_curve_to(cr, x0 + w * 0.34, top + (base - top) * 0.3, mid - w * 0.08, top, mid, top);
    cairo_curve_to(cr, mid + w * 0.08, top, x1 - w * 0.34, top + (base - top) * 0.3, x1 - w * 0.28,
                   base - (base - top) * 0.35);
    cairo_curve_to(cr, x1 - w * 0.2, base - (base - top) * 0.55, x1 - w * 0.05, base - (base - top) * 0.5, x1,
                   base);
    cairo_curve_to(cr, x1 - w * 0.2, base + (base - top) * 0.12, x0 + w * 0.2, base + (base - top) * 0.12, x0,
                   base);
    cairo_close_path(cr);
}

// The right side is pulled up higher than the left (1.25 against 1.1 of the height), which tips
// the cap, and the lower edge bows down over the brow. These are control points, so the cap itself
// stays lower than they suggest.
void CapShape(cairo_t* cr, double cx, double base, double halfW, double height) {
    cairo_move_to(cr, cx - halfW, base);
    cairo_curve_to(cr, cx - halfW * 1.05, base - height * 1.1, cx + halfW * 0.8, base - height * 1.25,
                   cx + halfW * 1.02, base - height * 0.1);
    cairo_curve_to(cr, cx + halfW * 0.6, base + height * 0.18, cx - halfW * 0.6, base + height * 0.18,
                   cx - halfW, base);
    cairo_close_path(cr);
}

void FeatherShape(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    // A leaf-like plume from (x0, y0) curling to (x1, y1).
    double dx = x1 - x0, dy = y1 - y0;
    // (nx, ny) becomes the unit normal of the line from root to tip. The outward curve bulges
    // along it by about width and the return curve by about half of that on the other side, so one
    // edge is fuller. The two ends must differ, or len is zero and the division fails.
    double nx = -dy, ny = dx;
    double len = std::sqrt(nx * nx + ny * ny);
    nx /= len;
    ny /= len;
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + dx * 0.3 + nx * width, y0 + dy * 0.3 + ny * width,
                   x0 + dx * 0.8 + nx * width * 0.8, y0 + dy * 0.8 + ny * width * 0.8, x1, y1);
    cairo_curve_to(cr, x0 + dx * 0.7 - nx * width * 0.5, y0 + dy * 0.7 - ny * width * 0.5,
                   x0 + dx * 0.3 - nx * width * 0.4, y0 + dy * 0.3 - ny * width * 0.4, x0, y0);
    cairo_close_path(cr);
}

// A bust in a framed panel, drawn on a 100 x 114 design grid.
void Figure(cairo_t* cr, CourtRank rank, const FigurePalette& p, bool vintage) {
    int k = static_cast<int>(rank);
    Box panel{2, 2, 96, 110};
    RoundedRect(cr, panel, 6);
    FillVertical(cr, panel, p.panelTop, p.panelBottom);
    cairo_new_path(cr);
    if (vintage) {
        // Engraved hatching behind the figure.
        cairo_save(cr);
        RoundedRect(cr, panel, 6);
        cairo_clip(cr);
        SetColor(cr, p.frame.Alpha(0.12));
        cairo_set_line_width(cr, 0.6);
        // The lines rise at 45 degrees, so they have to start far left of the panel: the one from
        // x = -110 reaches the top at x = 4 and covers the upper left corner. The clip cuts off
        // the rest.
        for (double x = -110; x < 100; x += 3.2) {
            cairo_move_to(cr, x, 114);
            cairo_line_to(cr, x + 114, 0);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Rays behind the head.
    cairo_save(cr);
    RoundedRect(cr, panel, 6);
    cairo_clip(cr);
    // Each wedge is half as wide as the step to the next, so rays and gaps are equal. The length
    // of 90 passes the panel's farthest corner, about 78 from (50, 50), and the clip trims the
    // ends.
    for (int i = 0; i < 16; ++i) {
        double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
        cairo_move_to(cr, 50, 50);
        cairo_line_to(cr, 50 + 90 * std::cos(a0), 50 + 90 * std::sin(a0));
        cairo_line_to(cr, 50 + 90 * std::cos(a1), 50 + 90 * std::sin(a1));
        cairo_close_path(cr);
    }
    SetColor(cr, p.trim.Alpha(0.16));
    cairo_fill(cr);
    cairo_restore(cr);

    Rgb robe = p.robe[k];
    Rgb hair = p.hair[k];
    cairo_save(cr);
    RoundedRect(cr, panel, 6);
    cairo_clip(cr);
    // The figure a little larger than its grid, standing on the panel's bottom edge.
    cairo_translate(cr, 50, 114);
    cairo_scale(cr, 1.08, 1.08);
    cairo_translate(cr, -50, -114);

    // Held item, behind the shoulders.
    if (rank == CourtRank::King) {
        cairo_move_to(cr, 79, 112);
        cairo_line_to(cr, 81, 58);
        // The same line is stroked twice, wide and dark, then narrow and light, which leaves a rim
        // of (3.4 - 2.0) / 2 = 0.7 on each side.
        Stroke(cr, p.trimDark, 3.4);
        cairo_move_to(cr, 79, 112);
        cairo_line_to(cr, 81, 58);
        Stroke(cr, p.trim, 2.0);
        Circle(cr, 81.2, 54, 4.2);
        Fill(cr, p.trim);
        Stroke(cr, p.trimDark, 0.9);
        cairo_move_to(cr, 81.2, 45.5);
        cairo_line_to(cr, 81.2, 50.5);
        cairo_move_to(cr, 78.8, 47.8);
        cairo_line_to(cr, 83.6, 47.8);
        Stroke(cr, p.trimDark, 1.4);
    } else if (rank == CourtRank::Queen) {
        cairo_move_to(cr, 21, 112);
        cairo_curve_to(cr, 20, 96, 24, 84, 23, 74);
        Stroke(cr, Hex(0x3f7a3a), 1.8);
        cairo_move_to(cr, 22, 92);
        cairo_curve_to(cr, 16, 90, 14, 86, 14, 84);
        cairo_curve_to(cr, 18, 84, 21, 87, 22, 92);
        Fill(cr, Hex(0x4f8f47));
        // The leaf has no outline, so its path is dropped by hand; otherwise the flower's fill
        // would paint it again in the accent colour.
        cairo_new_path(cr);
        Circle(cr, 23, 70, 5.2);
        Fill(cr, p.accent);
        Stroke(cr, p.accent.Shade(-0.35), 0.8);
        cairo_arc(cr, 23, 70, 2.6, 0, 1.6 * M_PI);
        Stroke(cr, p.accent.Shade(-0.45), 0.8);
    } else {
        cairo_move_to(cr, 81, 112);
        cairo_line_to(cr, 81, 56);
        Stroke(cr, Hex(0x6a4427), 2.4);
        cairo_move_to(cr, 81, 38);
        cairo_line_to(cr, 84.2, 52);
        cairo_line_to(cr, 81, 56);
        cairo_line_to(cr, 77.8, 52);
        cairo_close_path(cr);
        Fill(cr, Hex(0xd8dde3));
        Stroke(cr, Hex(0x6c7580), 0.9);
    }

    // Long hair falls behind the shoulders.
    if (rank == CourtRank::Queen) {
        cairo_move_to(cr, 31, 52);
        cairo_curve_to(cr, 28, 30, 72, 30, 69, 52);
        cairo_curve_to(cr, 70, 64, 74, 74, 71, 82);
        cairo_curve_to(cr, 64, 84, 59, 78, 58, 70);
        cairo_line_to(cr, 42, 70);
        cairo_curve_to(cr, 41, 78, 36, 84, 29, 82);
        cairo_curve_to(cr, 26, 74, 30, 64, 31, 52);
        cairo_close_path(cr);
        Fill(cr, hair);
        Stroke(cr, hair.Shade(-0.35), 0.8);
    }

    // Robe.
    cairo_move_to(cr, 10, 112);
    cairo_curve_to(cr, 11, 92, 22, 80, 40, 76);
    cairo_line_to(cr, 60, 76);
    cairo_curve_to(cr, 78, 80, 89, 92, 90, 112);
    cairo_close_path(cr);
    FillVertical(cr, {0, 74, 100, 40}, robe.Shade(0.15), robe.Shade(-0.25));
    Stroke(cr, robe.Shade(-0.5), 1.0);

    if (rank == CourtRank::King) {
        cairo_rectangle(cr, 46, 80, 8, 32);
        Fill(cr, p.trim);
        Stroke(cr, p.trimDark, 0.8);
        for (double y : {88.0, 98.0, 108.0}) {
            Circle(cr, 50, y, 1.8);
            Fill(cr, p.accent);
            // Needed in each pass: Fill keeps the circle, and without this the buttons would still
            // be in the path when the collar is filled and outlined.
            cairo_new_path(cr);
        }
        // Ermine collar.
        cairo_move_to(cr, 22, 86);
        cairo_curve_to(cr, 30, 72, 70, 72, 78, 86);
        cairo_curve_to(cr, 66, 81, 34, 81, 22, 86);
        cairo_close_path(cr);
        Fill(cr, Hex(0xfbfaf6));
        Stroke(cr, Hex(0x9a958a), 0.8);
        for (double x : {30.0, 40.0, 50.0, 60.0, 70.0}) {
            // The ermine tails sit lower toward the ends to follow the collar: y is 78.5 at x = 50
            // and 78.5 + 20 * 0.08 = 80.1 at x = 30 and 70.
            cairo_move_to(cr, x, 78.5 + std::abs(x - 50) * 0.08);
            cairo_rel_line_to(cr, 0, 2.4);
            Stroke(cr, p.ink, 1.3);
        }
    } else if (rank == CourtRank::Queen) {
        // Lace collar of scallops.
        for (int i = 0; i < 7; ++i) {
            double x = 32 + i * 6;
            double y = 79 + std::abs(i - 3) * 0.8;
            Circle(cr, x, y, 3.6);
        }
        Fill(cr, Hex(0xfdfbf5));
        Stroke(cr, Hex(0xa7a194), 0.7);
        // Necklace.
        cairo_arc(cr, 50, 70, 9, 0.2 * M_PI, 0.8 * M_PI);
        Stroke(cr, p.trim, 1.2);
        Circle(cr, 50, 79, 1.8);
        Fill(cr, p.accent);
        cairo_new_path(cr);
    } else {
        // Sash across the chest.
        cairo_move_to(cr, 26, 82);
        cairo_line_to(cr, 33, 78);
        cairo_line_to(cr, 76, 108);
        cairo_line_to(cr, 70, 112);
        cairo_close_path(cr);
        Fill(cr, p.trim);
        Stroke(cr, p.trimDark, 0.7);
        cairo_move_to(cr, 40, 76);
        cairo_line_to(cr, 50, 86);
        cairo_line_to(cr, 60, 76);
        cairo_close_path(cr);
        Fill(cr, Hex(0xfbfaf6));
        Stroke(cr, Hex(0x9a958a), 0.7);
    }

    // Neck and head.
    cairo_rectangle(cr, 45, 62, 10, 14);
    Fill(cr, p.skin);
    cairo_new_path(cr);
    // This hair goes on before the face, which covers its middle. The king's ellipse is 3 units
    // wider on each side than the face (15.5 against 12.5), so it shows as a rim.
    if (rank == CourtRank::King) {
        Ellipse(cr, 50, 50, 15.5, 16);
        Fill(cr, hair);
        Stroke(cr, hair.Shade(-0.3), 0.7);
    } else if (rank == CourtRank::Jack) {
        cairo_move_to(cr, 35, 60);
        cairo_curve_to(cr, 31, 40, 69, 40, 65, 60);
        cairo_curve_to(cr, 62, 62, 60, 56, 60, 52);
        cairo_line_to(cr, 40, 52);
        cairo_curve_to(cr, 40, 56, 38, 62, 35, 60);
        cairo_close_path(cr);
        Fill(cr, hair);
        Stroke(cr, hair.Shade(-0.35), 0.7);
    }
    Ellipse(cr, 50, 52, 12.5, 15);
    Fill(cr, p.skin);
    Stroke(cr, p.skinLine, 0.8);
    Circle(cr, 43.5, 57, 2.6);
    Circle(cr, 56.5, 57, 2.6);
    SetColor(cr, Hex(0xe88a7a, 0.3));
    cairo_fill(cr);
    Circle(cr, 45.2, 51.5, 1.25);
    Circle(cr, 54.8, 51.5, 1.25);
    SetColor(cr, p.ink);
    cairo_fill(cr);
    cairo_move_to(cr, 42.5, 48.2);
    cairo_line_to(cr, 47, 47.6);
    cairo_move_to(cr, 53, 47.6);
    cairo_line_to(cr, 57.5, 48.2);
    Stroke(cr, (rank == CourtRank::King ? hair.Shade(-0.4) : hair.Shade(-0.2)), 0.9);
    if (rank == CourtRank::King) {
        // The beard is painted over the face, and its upper edge dips to about y = 61 in the
        // middle, so it hides the chin. The other two ranks get a mouth instead.
        cairo_move_to(cr, 37.5, 54);
        cairo_curve_to(cr, 38, 70, 46, 76, 50, 79);
        cairo_curve_to(cr, 54, 76, 62, 70, 62.5, 54);
        cairo_curve_to(cr, 58, 63, 42, 63, 37.5, 54);
        cairo_close_path(cr);
        Fill(cr, hair);
        Stroke(cr, hair.Shade(-0.3), 0.7);
        cairo_move_to(cr, 43, 60.5);
        cairo_curve_to(cr, 46, 58, 54, 58, 57, 60.5);
        cairo_curve_to(cr, 54, 59.8, 46, 59.8, 43, 60.5);
        Fill(cr, hair.Shade(-0.15));
        cairo_new_path(cr);
    } else {
        cairo_arc(cr, 50, 58.5, 3.2, 0.2 * M_PI, 0.8 * M_PI);
        Stroke(cr, Hex(0xa8423a), 1.0);
    }

    // Headwear.
    if (rank == CourtRank::King) {
        CrownShape(cr, 36, 64, 36, 16, 5);
        FillVertical(cr, {0, 14, 100, 28}, p.trim.Shade(0.3), p.trim.Shade(-0.15));
        Stroke(cr, p.trimDark, 1.0);
        for (double x : {35.2, 50.0, 64.8}) {
            Circle(cr, x, x == 50.0 ? 15.5 : 21, 2.1);
            Fill(cr, p.trim.Shade(0.2));
            Stroke(cr, p.trimDark, 0.7);
        }
        Circle(cr, 50, 38.5, 2.0);
        Fill(cr, p.accent);
        cairo_new_path(cr);
        Circle(cr, 42, 38.5, 1.4);
        Circle(cr, 58, 38.5, 1.4);
        Fill(cr, Hex(0x2c5fa8));
        cairo_new_path(cr);
    } else if (rank == CourtRank::Queen) {
        TiaraShape(cr, 38, 62, 38, 24);
        FillVertical(cr, {0, 22, 100, 18}, p.trim.Shade(0.3), p.trim.Shade(-0.15));
        Stroke(cr, p.trimDark, 0.9);
        for (double x : {41.0, 45.5, 54.5, 59.0}) {
            Circle(cr, x, 33.5 - (x > 44 && x < 56 ? 4.5 : 0), 1.3);
        }
        SetColor(cr, Hex(0xfdfbf5));
        cairo_fill(cr);
        cairo_move_to(cr, 50, 34.5);
        cairo_curve_to(cr, 47, 32, 47, 28.5, 50, 29.5);
        cairo_curve_to(cr, 53, 28.5, 53, 32, 50, 34.5);
        Fill(cr, p.accent);
        cairo_new_path(cr);
    } else {
        // The feather comes first so that the cap hides its root at (60, 38).
        FeatherShape(cr, 60, 38, 80, 10, 5.5);
        Fill(cr, Hex(0xfaf6ec));
        Stroke(cr, Hex(0xa39a88), 0.8);
        cairo_move_to(cr, 60, 38);
        cairo_curve_to(cr, 66, 30, 73, 20, 80, 10);
        Stroke(cr, Hex(0xb5ab98), 0.6);
        CapShape(cr, 49, 40, 17, 11);
        FillVertical(cr, {0, 26, 100, 18}, p.accent.Shade(0.15), p.accent.Shade(-0.25));
        Stroke(cr, p.accent.Shade(-0.5), 0.9);
        cairo_move_to(cr, 33, 40);
        cairo_curve_to(cr, 42, 43.5, 56, 43.5, 66, 40);
        Stroke(cr, p.trim, 2.0);
    }

    // Ends both the 1.08 scale and the clip. The frame needs that: its stroke is centred on the
    // panel's edge, and the clip would cut off the outer half.
    cairo_restore(cr);

    // Frame.
    RoundedRect(cr, panel, 6);
    Stroke(cr, p.frame, 1.6);
    RoundedRect(cr, panel.Inset(3.2), 4);
    Stroke(cr, p.frame.Alpha(0.55), 0.6);
}

// White-and-grey sign of the rank on a 100 x 114 grid, to be tinted.
void Sign(cairo_t* cr, CourtRank rank, bool medallion) {
    const Rgb white{1, 1, 1, 1};
    const Rgb grey{0.62, 0.62, 0.62, 1};
    const Rgb soft{1, 1, 1, 0.13};
    const double cy = 57;
    if (medallion) {
        // A shield-shaped badge.
        cairo_move_to(cr, 50, 6);
        cairo_curve_to(cr, 64, 12, 80, 12, 90, 10);
        cairo_curve_to(cr, 92, 56, 80, 90, 50, 110);
        cairo_curve_to(cr, 20, 90, 8, 56, 10, 10);
        cairo_curve_to(cr, 20, 12, 36, 12, 50, 6);
        cairo_close_path(cr);
        Fill(cr, soft);
        Stroke(cr, white, 2.6);
        cairo_move_to(cr, 50, 12);
        cairo_curve_to(cr, 62, 17, 76, 17, 84, 16);
        cairo_curve_to(cr, 85, 56, 75, 84, 50, 102);
        cairo_curve_to(cr, 25, 84, 15, 56, 16, 16);
        cairo_curve_to(cr, 24, 17, 38, 17, 50, 12);
        cairo_close_path(cr);
        Stroke(cr, white.Alpha(0.55), 1.0);
    } else {
        Circle(cr, 50, cy, 44);
        Fill(cr, soft);
        Stroke(cr, white, 3.0);
        Circle(cr, 50, cy, 38.5);
        Stroke(cr, white.Alpha(0.6), 1.0);
        for (int i = 0; i < 24; ++i) {
            double a = i * M_PI / 12;
            Circle(cr, 50 + 41.3 * std::cos(a), cy + 41.3 * std::sin(a), 0.9);
        }
        SetColor(cr, white);
        cairo_fill(cr);
    }
    // On the shield the sign is drawn at 0.9 about (50, 57) and raised by 4, since the shield
    // narrows toward its foot: the end of the rose's stem at y = 94 moves to 53 + 37 * 0.9 = 86.3.
    // For the round emblem the three calls cancel out.
    double s = medallion ? 0.9 : 1.0;
    cairo_save(cr);
    cairo_translate(cr, 50, cy - (medallion ? 4 : 0));
    cairo_scale(cr, s, s);
    cairo_translate(cr, -50, -cy);
    if (rank == CourtRank::King) {
        CrownShape(cr, 27, 73, 66, 28, 10);
        Fill(cr, white);
        cairo_new_path(cr);
        for (double x : {25.6, 50.0, 74.4}) {
            // The side balls match CrownShape's tips for the arguments above: x = 27 - 46 * 0.03 =
            // 25.6 and y = 28 + 38 * 0.25 = 37.5.
            Circle(cr, x, x == 50.0 ? 26.5 : 37.5, 4.2);
        }
        SetColor(cr, white);
        cairo_fill(cr);
        cairo_rectangle(cr, 27, 66, 46, 1.6);
        SetColor(cr, grey);
        cairo_fill(cr);
        Circle(cr, 50, 72, 3.0);
        Circle(cr, 37, 72, 2.2);
        Circle(cr, 63, 72, 2.2);
        SetColor(cr, grey);
        cairo_fill(cr);
        cairo_rectangle(cr, 30, 80, 40, 3.5);
        SetColor(cr, white);
        cairo_fill(cr);
    } else if (rank == CourtRank::Queen) {
        // A rose on its stem: the queen's flower.
        cairo_move_to(cr, 50, 60);
        cairo_curve_to(cr, 47, 70, 53, 80, 50, 94);
        SetColor(cr, white);
        cairo_set_line_width(cr, 4.2);
        cairo_stroke(cr);
        for (int side = -1; side <= 1; side += 2) {
            double y = side < 0 ? 76 : 70;
            cairo_move_to(cr, 50, y);
            cairo_curve_to(cr, 50 + side * 6, y - 10, 50 + side * 18, y - 10, 50 + side * 22, y - 4);
            cairo_curve_to(cr, 50 + side * 16, y + 4, 50 + side * 6, y + 4, 50, y);
            cairo_close_path(cr);
            Fill(cr, white);
            cairo_new_path(cr);
            cairo_move_to(cr, 50 + side * 2, y - 0.5);
            cairo_line_to(cr, 50 + side * 18, y - 4);
            SetColor(cr, grey);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        }
        // Outer petals as a scalloped cup, then the bud's spiral.
        for (int i = 0; i < 6; ++i) {
            // The petals start at the top and stand 60 degrees apart on a slightly flattened ring;
            // the circle of 13 closes the middle. They all wind the same way, so cairo's default
            // fill rule leaves no holes where they overlap.
            double a = -M_PI / 2 + i * M_PI / 3;
            Circle(cr, 50 + 11 * std::cos(a), 42 + 10 * std::sin(a), 10.5);
        }
        Circle(cr, 50, 42, 13);
        SetColor(cr, white);
        cairo_fill(cr);
        for (int i = 0; i < 6; ++i) {
            double a = -M_PI / 2 + M_PI / 6 + i * M_PI / 3;
            cairo_move_to(cr, 50 + 12 * std::cos(a), 42 + 11 * std::sin(a));
            cairo_line_to(cr, 50 + 19 * std::cos(a), 42 + 18 * std::sin(a));
        }
        SetColor(cr, grey);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        // The spiral is a chain of 40 short lines that makes 1.6 turns while r grows from 1.5 to
        // 11. Halfway, at i = 20, the angle is 1.6 pi and r is 6.25.
        for (int i = 0; i <= 40; ++i) {
            double t = i / 40.0;
            double a = t * 3.2 * M_PI, r = 1.5 + t * 9.5;
            double x = 50 + r * std::cos(a), y = 42 + r * std::sin(a) * 0.9;
            if (i == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        SetColor(cr, grey);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    } else {
        // Two crossed swords behind a small shield.
        for (int side = -1; side <= 1; side += 2) {
            // Each sword is drawn upright about its own origin, with the tip at y = -38, under a
            // turn of 45 degrees; with side = 1 the tip ends up at the upper right, near (77, 31).
            // Saving and restoring in each pass keeps the second turn from adding to the first.
            cairo_save(cr);
            cairo_translate(cr, 50, 58);
            cairo_rotate(cr, side * M_PI / 4);
            cairo_move_to(cr, -3.2, 16);
            cairo_line_to(cr, -3.2, -30);
            cairo_line_to(cr, 0, -38);
            cairo_line_to(cr, 3.2, -30);
            cairo_line_to(cr, 3.2, 16);
            cairo_close_path(cr);
            Fill(cr, white);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -30);
            cairo_line_to(cr, 0, 12);
            SetColor(cr, grey);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            RoundedRect(cr, {-12, 16, 24, 4.5}, 2);
            RoundedRect(cr, {-2.6, 20, 5.2, 12}, 1.5);
            SetColor(cr, white);
            cairo_fill(cr);
            Circle(cr, 0, 35, 3.6);
            SetColor(cr, white);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // Painted after the swords so that it covers the place where they cross. Shield and blades
        // are both white, so the grey outline is what sets them apart.
        cairo_move_to(cr, 50, 40);
        cairo_curve_to(cr, 56, 43, 62, 43, 66, 42);
        cairo_curve_to(cr, 67, 58, 61, 68, 50, 75);
        cairo_curve_to(cr, 39, 68, 33, 58, 34, 42);
        cairo_curve_to(cr, 38, 43, 44, 43, 50, 40);
        cairo_close_path(cr);
        Fill(cr, white);
        SetColor(cr, grey);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_move_to(cr, 50, 46);
        cairo_line_to(cr, 50, 69);
        cairo_move_to(cr, 40, 53);
        cairo_line_to(cr, 60, 53);
        SetColor(cr, grey);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace

// The axes are scaled separately, so a sprite that is not in the ratio 100 to 114 stretches the
// picture: 170 x 196 gives 1.70 across and 1.72 down. The round joins and caps set here carry over
// to the strokes in Figure and Sign, and the final restore returns the caller's state.
void PaintCourt(cairo_t* cr, double w, double h, CourtRank rank, CourtStyle style) {
    cairo_save(cr);
    cairo_scale(cr, w / 100.0, h / 114.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (style) {
        case CourtStyle::RoyalFigure:
            Figure(cr, rank, Royal(), false);
            break;
        case CourtStyle::VintageFigure:
            Figure(cr, rank, Vintage(), true);
            break;
        case CourtStyle::Emblem:
            Sign(cr, rank, false);
            break;
        case CourtStyle::Medallion:
            Sign(cr, rank, true);
            break;
    }
    cairo_restore(cr);
}

}  // namespace art
