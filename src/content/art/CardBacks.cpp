/*
 * Draws the printed card backs with cairo, one sprite per recipe. PaintBack lays down the white
 * card, clips to an inner panel, fills it with a gradient, has DrawPattern cover it, adds
 * DrawBadge for some patterns and finishes with a sheen and a frame. DrawPattern draws past the
 * panel's edges on purpose and relies on that clip to trim it. Nearly all measures derive from the
 * card width, so a design keeps its proportions at different sizes.
 */
#include "content/art/CardBacks.h"

#include <cmath>
#include <string>

#include "content/art/Paint.h"
#include "content/art/SuitShapes.h"

namespace art {
namespace {

// Selects the geometry in DrawPattern, and in PaintBack and DrawBadge also whether a badge is
// printed and which shape it carries.
enum class Pattern { Lattice, Stripes, Rings, Waves, Checks, Stars, Plain, Argyle, Sunburst };

struct BackRecipe {
    std::string name;
    Pattern pattern;
    // Shaded a little lighter at the top and darker at the bottom to form the panel's ground;
    // accent is the colour drawn over it.
    Rgb base;
    Rgb accent;
    Rgb frame;  // the printed border inside the white margin
};

// The order here is the order of the sprites that BuildCardBacks returns.
std::vector<BackRecipe> Recipes() {
    return {
        {"Lattice", Pattern::Lattice, Hex(0x1f4e9c), Hex(0x9fc1f2), Hex(0x143a78)},
        {"Stripes", Pattern::Stripes, Hex(0xb3202a), Hex(0xe4545b), Hex(0x7f141b)},
        {"Rings", Pattern::Rings, Hex(0x1e7a4c), Hex(0x7fd3a4), Hex(0x135634)},
        {"Waves", Pattern::Waves, Hex(0x0e7c86), Hex(0x8fe3e6), Hex(0x0a5a61)},
        {"Checks", Pattern::Checks, Hex(0x5b2c8a), Hex(0x8a5cc0), Hex(0x3e1c62)},
        {"Stars", Pattern::Stars, Hex(0x172447), Hex(0xf2c94c), Hex(0x0d1530)},
        {"Plain", Pattern::Plain, Hex(0x7a1f3d), Hex(0xe7c36a), Hex(0x55142a)},
        {"Argyle", Pattern::Argyle, Hex(0xd9782a), Hex(0x2d2a32), Hex(0x9c5218)},
        {"Sunburst", Pattern::Sunburst, Hex(0xe0a526), Hex(0xfff0b8), Hex(0xa4731a)},
    };
}

// Expects the caller to have clipped to the panel and painted its ground. The unit is a sixtieth
// of the card width, so 4 pixels on a card 240 wide.
void DrawPattern(cairo_t* cr, const BackRecipe& r, const Box& in, double unit) {
    double cx = in.Cx(), cy = in.Cy();
    switch (r.pattern) {
        case Pattern::Lattice: {
            double step = unit * 5.2;
            cairo_set_line_width(cr, unit * 0.55);
            SetColor(cr, r.accent.Alpha(0.85));
            // Each diagonal moves sideways by the panel height on its way down, so starts have to
            // begin that far left of the panel to cover its lower left corner.
            for (double d = -in.h; d < in.w + in.h; d += step) {
                cairo_move_to(cr, in.x + d, in.y);
                cairo_line_to(cr, in.x + d + in.h, in.y + in.h);
                cairo_move_to(cr, in.x + d, in.y + in.h);
                cairo_line_to(cr, in.x + d + in.h, in.y);
            }
            // Stroking all lines as one path keeps the translucent colour even where they cross;
            // separate strokes would build up at the crossings.
            cairo_stroke(cr);
            SetColor(cr, r.accent.Alpha(0.35));
            cairo_set_line_width(cr, unit * 0.25);
            // A thinner, fainter set shifted by half a step, 2.6 units, runs midway between the
            // strong lines.
            for (double d = -in.h + step / 2; d < in.w + in.h; d += step) {
                cairo_move_to(cr, in.x + d, in.y);
                cairo_line_to(cr, in.x + d + in.h, in.y + in.h);
                cairo_move_to(cr, in.x + d, in.y + in.h);
                cairo_line_to(cr, in.x + d + in.h, in.y);
            }
            cairo_stroke(cr);
            break;
        }
        case Pattern::Stripes: {
            double step = unit * 4.0;
            SetColor(cr, r.accent);
            for (double d = -in.h; d < in.w + in.h; d += step) {
                cairo_move_to(cr, in.x + d, in.y + in.h);
                // Each stripe takes 1.8 of every 4 units and leans to the right by the panel
                // height, which makes a 45 degree slant.
                cairo_line_to(cr, in.x + d + step * 0.45, in.y + in.h);
                cairo_line_to(cr, in.x + d + step * 0.45 + in.h, in.y);
                cairo_line_to(cr, in.x + d + in.h, in.y);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            break;
        }
        case Pattern::Rings: {
            double maxR = std::hypot(in.w, in.h) / 2;
            // Starts at half the diagonal so the outermost ring touches the corners. Rings are 3.4
            // units apart and 1.1 thick, leaving gaps of 2.3. Each is stroked on its own, since
            // arcs added to one path would be joined by straight lines.
            for (double rr = maxR; rr > 0; rr -= unit * 3.4) {
                cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
                SetColor(cr, r.accent.Alpha(0.9));
                cairo_set_line_width(cr, unit * 1.1);
                cairo_stroke(cr);
            }
            break;
        }
        case Pattern::Waves: {
            double amp = unit * 1.6, period = unit * 9, step = unit * 4.2;
            cairo_set_line_width(cr, unit * 1.1);
            SetColor(cr, r.accent.Alpha(0.9));
            int row = 0;
            for (double y = in.y - step; y < in.y + in.h + step; y += step, ++row) {
                // Odd rows are shifted by half a period, so their crests stand against the troughs
                // of the rows beside them.
                double phase = (row % 2) * M_PI;
                for (double x = in.x - period; x <= in.x + in.w + period; x += unit * 0.8) {
                    double yy = y + amp * std::sin((x - in.x) / period * 2 * M_PI + phase);
                    // True just on the first pass, as x starts from this same expression and then
                    // grows; it begins a new line for the row.
                    if (x == in.x - period) {
                        cairo_move_to(cr, x, yy);
                    } else {
                        cairo_line_to(cr, x, yy);
                    }
                }
                cairo_stroke(cr);
            }
            break;
        }
        case Pattern::Checks: {
            double step = unit * 4.0;
            SetColor(cr, r.accent);
            // Two spare cells let the centred grid overhang the panel on both sides. A panel 209
            // wide with 16-pixel cells gets 13 + 2 = 15 columns, 240 pixels, so 15.5 spill over at
            // each side.
            int nx = static_cast<int>(in.w / step) + 2, ny = static_cast<int>(in.h / step) + 2;
            double ox = cx - nx * step / 2, oy = cy - ny * step / 2;
            for (int j = 0; j < ny; ++j) {
                for (int i = 0; i < nx; ++i) {
                    if ((i + j) % 2 == 0) {
                        cairo_rectangle(cr, ox + i * step, oy + j * step, step, step);
                    }
                }
            }
            cairo_fill(cr);
            SetColor(cr, Rgb{1, 1, 1, 0.12});
            for (int j = 0; j < ny; ++j) {
                for (int i = 0; i < nx; ++i) {
                    if ((i + j) % 2 == 0) {
                        // A margin of 0.3 on both sides of a 0.4 square centres it in the accent
                        // cell.
                        cairo_rectangle(cr, ox + i * step + step * 0.3, oy + j * step + step * 0.3,
                                        step * 0.4, step * 0.4);
                    }
                }
            }
            cairo_fill(cr);
            break;
        }
        case Pattern::Stars: {
            double step = unit * 7.0;
            int row = 0;
            SetColor(cr, r.accent);
            // Rows 0.866 of a step apart, with odd rows moved by half a step, put each star at the
            // same distance from its six neighbours.
            for (double y = in.y + step / 2; y < in.y + in.h + step; y += step * 0.866, ++row) {
                for (double x = in.x + (row % 2) * step / 2; x < in.x + in.w + step; x += step) {
                    StarPath(cr, x, y, unit * 1.5, unit * 0.62, 5, 0);
                }
            }
            cairo_fill(cr);
            SetColor(cr, r.accent.Alpha(0.35));
            row = 0;
            for (double y = in.y + step / 2 + step * 0.43; y < in.y + in.h + step; y += step * 0.866, ++row) {
                for (double x = in.x + (row % 2) * step / 2 + step / 4; x < in.x + in.w + step; x += step) {
                    // Without a new sub-path, cairo would draw a line from the previous dot to
                    // this one.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, unit * 0.35, 0, 2 * M_PI);
                }
            }
            cairo_fill(cr);
            break;
        }
        case Pattern::Plain: {
            cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy * 0.8, 0, cx, cy, in.h * 0.7);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.16);
            cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.18);
            cairo_set_source(cr, p);
            cairo_paint(cr);
            cairo_pattern_destroy(p);
            Box line = in.Inset(unit * 3);
            RoundedRect(cr, line, unit * 2.5);
            // This colour stays in force for the inner border and the four corner suits as well.
            SetColor(cr, r.accent);
            cairo_set_line_width(cr, unit * 0.8);
            cairo_stroke(cr);
            RoundedRect(cr, line.Inset(unit * 1.3), unit * 1.6);
            cairo_set_line_width(cr, unit * 0.35);
            cairo_stroke(cr);
            for (int i = 0; i < 4; ++i) {
                // The lowest bit of i picks left or right and i < 2 picks the top, so 0 to 3 go
                // top left, top right, bottom left, bottom right.
                double x = i % 2 == 0 ? line.x + unit * 3.2 : line.x + line.w - unit * 3.2;
                double y = i < 2 ? line.y + unit * 3.2 : line.y + line.h - unit * 3.2;
                SuitPath(cr, 0, SuitStyle::Classic, x, y, unit * 3);
            }
            cairo_fill(cr);
            break;
        }
        case Pattern::Argyle: {
            double dw = unit * 8, dh = unit * 12;
            int nx = static_cast<int>(in.w / dw) + 2, ny = static_cast<int>(in.h / dh) + 2;
            double ox = cx - nx * dw / 2, oy = cy - ny * dh / 2;
            for (int j = 0; j < ny; ++j) {
                for (int i = 0; i < nx; ++i) {
                    double x = ox + i * dw + dw / 2, y = oy + j * dh + dh / 2;
                    cairo_move_to(cr, x, y - dh / 2);
                    cairo_line_to(cr, x + dw / 2, y);
                    cairo_line_to(cr, x, y + dh / 2);
                    cairo_line_to(cr, x - dw / 2, y);
                    cairo_close_path(cr);
                    // The colour changes from cell to cell, so each diamond is filled separately.
                    // The gaps between their slanted sides show the panel's gradient.
                    SetColor(cr, (i + j) % 2 == 0 ? r.accent.Alpha(0.85) : r.base.Shade(0.2));
                    cairo_fill(cr);
                }
            }
            double dash[] = {unit * 0.9, unit * 0.9};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_set_line_width(cr, unit * 0.35);
            SetColor(cr, Rgb{1, 1, 1, 0.8});
            // The lines drop dh for every dw sideways, the same slope as the diamond sides, and
            // pass through the diamond centres. Starts begin ny * dw to the left because each line
            // travels that far across the grid.
            for (double d = -ny * dw; d < (nx + 1) * dw; d += dw) {
                cairo_move_to(cr, ox + d, oy);
                cairo_line_to(cr, ox + d + ny * dw, oy + ny * dh);
                cairo_move_to(cr, ox + d, oy + ny * dh);
                cairo_line_to(cr, ox + d + ny * dw, oy);
            }
            cairo_stroke(cr);
            // Dashing stays set on the context, so a later stroke before cairo_restore would come
            // out dashed too.
            cairo_set_dash(cr, nullptr, 0, 0);
            break;
        }
        case Pattern::Sunburst: {
            int rays = 36;
            // The full diagonal is twice the distance from centre to corner, so the straight outer
            // ends of the wedges lie well outside the clip. With 36 sectors of 10 degrees and the
            // odd ones skipped, 18 rays remain.
            double far = std::hypot(in.w, in.h);
            SetColor(cr, r.accent.Alpha(0.55));
            for (int i = 0; i < rays; i += 1) {
                if (i % 2 != 0) {
                    continue;
                }
                double a0 = i * 2 * M_PI / rays, a1 = (i + 1) * 2 * M_PI / rays;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + far * std::cos(a0), cy + far * std::sin(a0));
                cairo_line_to(cr, cx + far * std::cos(a1), cy + far * std::sin(a1));
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            break;
        }
    }
}

// A central badge: a ring with a spade or star, printed over most patterns.
void DrawBadge(cairo_t* cr, const BackRecipe& r, double cx, double cy, double radius) {
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    SetColor(cr, r.frame);
    // Keeps the circle so the white ring can be stroked along the same path.
    cairo_fill_preserve(cr);
    SetColor(cr, Rgb{1, 1, 1, 0.95});
    cairo_set_line_width(cr, radius * 0.1);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, radius * 0.8, 0, 2 * M_PI);
    SetColor(cr, r.accent.Alpha(0.7));
    cairo_set_line_width(cr, radius * 0.04);
    cairo_stroke(cr);
    if (r.pattern == Pattern::Stars) {
        StarPath(cr, cx, cy, radius * 0.58, radius * 0.24, 5, 0);
        SetColor(cr, r.accent);
    } else {
        SuitPath(cr, 3, SuitStyle::Classic, cx, cy, radius * 1.05);
        SetColor(cr, Rgb{1, 1, 1, 0.95});
    }
    cairo_fill(cr);
}

void PaintBack(cairo_t* cr, double w, double h, const BackRecipe& r) {
    double unit = w / 60.0;
    double line = std::max(1.0, w / 110.0);
    // A stroke is centred on its path, so moving the edge in by half the line width keeps the
    // whole outline inside the sprite.
    Box card{line / 2, line / 2, w - line, h - line};
    double radius = w * 0.07;
    RoundedRect(cr, card, radius);
    // The outline stroke below reuses this rounded rectangle, so it depends on FillVertical
    // leaving the path in place.
    FillVertical(cr, card, Hex(0xffffff), Hex(0xeef0f2));
    SetColor(cr, Hex(0x8f939a));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);

    Box in = card.Inset(w * 0.06);
    double inRadius = radius * 0.55;
    // Limits the clip to the panel artwork; cairo_restore lifts it again before the frame is
    // drawn.
    cairo_save(cr);
    RoundedRect(cr, in, inRadius);
    cairo_clip(cr);
    cairo_pattern_t* base = cairo_pattern_create_linear(0, in.y, 0, in.y + in.h);
    Rgb top = r.base.Shade(0.1), bottom = r.base.Shade(-0.12);
    cairo_pattern_add_color_stop_rgb(base, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(base, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, base);
    cairo_paint(cr);
    cairo_pattern_destroy(base);
    DrawPattern(cr, r, in, unit);
    // Plain, Checks and Argyle go without a badge. On the others its solid disc hides the
    // pattern's centre.
    if (r.pattern != Pattern::Plain && r.pattern != Pattern::Checks && r.pattern != Pattern::Argyle) {
        DrawBadge(cr, r, in.Cx(), in.Cy(), in.w * 0.2);
    }
    // A gentle sheen across the top half.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(in.x, in.y, in.x + in.w, in.y + in.h);
    // Runs from the top left corner towards the bottom right and is fully transparent from the
    // middle onwards, so the far half stays as painted.
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.16);
    cairo_pattern_add_color_stop_rgba(sheen, 0.5, 1, 1, 1, 0.0);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    // Stroked after the clip is gone, because the line straddles the panel edge and would
    // otherwise lose its outer half. It also covers the seam between panel and margin.
    RoundedRect(cr, in, inRadius);
    SetColor(cr, r.frame);
    cairo_set_line_width(cr, std::max(1.0, unit * 0.7));
    cairo_stroke(cr);
}

}  // namespace

std::vector<platform::SpritePtr> BuildCardBacks(int cardWidth, int cardHeight) {
    std::vector<platform::SpritePtr> backs;
    for (const BackRecipe& r : Recipes()) {
        // Each painter holds its own copy of the recipe and so does not depend on the temporary
        // list the loop runs over.
        backs.push_back(MakeSprite("Back " + r.name, cardWidth, cardHeight,
                                   [r](cairo_t* cr, double w, double h) { PaintBack(cr, w, h, r); }));
    }
    return backs;
}

}  // namespace art
