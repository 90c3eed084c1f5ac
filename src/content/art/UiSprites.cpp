/*
 * Draws the interface art in code: buttons, panels, card-place marks, particles, icons, calendar
 * cells, switches and medals. BuildUiSprites and BuildMedals turn a scale factor into pixel sizes
 * and wrap painters in sprites through MakeSprite, so the drawing happens when a sprite runs its
 * callback. Icon painters and the medal painter work on a 100 x 100 grid that is scaled to the
 * sprite, while the other painters take fractions of the width and height they are given. Painters
 * share one context's path and state, so a path left by a preserving fill must be cleared before
 * the next shape. UiSprites::All lists the finished set by name.
 */
#include "content/art/UiSprites.h"

#include <cmath>

#include "content/art/Paint.h"
#include "content/art/SuitShapes.h"

// Pairs the sprites set by BuildUiSprites with names, in a fixed order. The list is kept by hand,
// so a sprite added to the struct must be added here too or it won't appear. The names are
// separate from those given to MakeSprite. Medals are built elsewhere and are not included.
std::vector<std::pair<std::string, platform::SpritePtr>> UiSprites::All() const {
    std::vector<std::pair<std::string, platform::SpritePtr>> all;
    // The numbers follow the colour order in BuildUiSprites: 0 slate, 1 green, 2 orange, 3 red, 4
    // blue.
    for (size_t i = 0; i < skin.size(); ++i) {
        all.emplace_back("skin " + std::to_string(i), skin[i]);
    }
    all.insert(all.end(), {{"buttonRound", buttonRound},
                           {"panel", panel},
                           {"panelHeader", panelHeader},
                           {"hudBar", hudBar},
                           {"menuRow", menuRow}});
    for (int s = 0; s < 4; ++s) {
        all.emplace_back("foundationMark " + std::to_string(s), foundationMark[s]);
    }
    all.insert(all.end(),
               {{"tableauMark", tableauMark}, {"stockRecycle", stockRecycle}, {"stockLock", stockLock}});
    for (int s = 0; s < 4; ++s) {
        all.emplace_back("suitParticle " + std::to_string(s), suitParticle[s]);
    }
    all.emplace_back("spark", spark);
    all.insert(all.end(), {{"iconNewGame", iconNewGame},
                           {"iconUndo", iconUndo},
                           {"iconHint", iconHint},
                           {"iconAutoComplete", iconAutoComplete},
                           {"iconStatistics", iconStatistics},
                           {"iconOptions", iconOptions},
                           {"iconManual", iconManual},
                           {"iconBack", iconBack},
                           {"iconCalendar", iconCalendar},
                           {"iconPlay", iconPlay},
                           {"iconPause", iconPause},
                           {"icon2x", icon2x},
                           {"icon3x", icon3x},
                           {"iconExit", iconExit},
                           {"iconLock", iconLock},
                           {"iconCheckMark", iconCheckMark},
                           {"iconCup", iconCup},
                           {"iconCrown", iconCrown},
                           {"iconTrophy", iconTrophy},
                           {"dayCell", dayCell},
                           {"dayCellWon", dayCellWon},
                           {"dayHalo", dayHalo},
                           {"tileFrame", tileFrame},
                           {"lockCover", lockCover},
                           {"toggleOn", toggleOn},
                           {"toggleOff", toggleOff},
                           {"switchTrackOn", switchTrackOn},
                           {"switchTrackOff", switchTrackOff},
                           {"switchKnob", switchKnob}});
    return all;
}

namespace art {
namespace {

const Rgb kWhite{1, 1, 1, 1};
const Rgb kGold = Hex(0xf2c14e);
const Rgb kGoldDark = Hex(0xa8741a);

// Strokes the current path in white and leaves it empty, so the next shape starts afresh. The
// round caps and joins stay set on the context, and later strokes in the same icon inherit them.
void Line(cairo_t* cr, double width) {
    SetColor(cr, kWhite);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}
// The fill counterpart of Line; it also uses up the path.
void Solid(cairo_t* cr) {
    SetColor(cr, kWhite);
    cairo_fill(cr);
}
// The tip lies `size` ahead of (x, y) along the angle, and the two back corners sit at 0.75 of
// that, about 132 degrees to either side. So (x, y) is a point inside the head, not its tip.
// Angles grow clockwise on screen, as y points down.
void ArrowHead(cairo_t* cr, double x, double y, double angle, double size) {
    cairo_move_to(cr, x + size * std::cos(angle), y + size * std::sin(angle));
    cairo_line_to(cr, x + size * 0.75 * std::cos(angle + 2.3), y + size * 0.75 * std::sin(angle + 2.3));
    cairo_line_to(cr, x + size * 0.75 * std::cos(angle - 2.3), y + size * 0.75 * std::sin(angle - 2.3));
    cairo_close_path(cr);
    Solid(cr);
}

using IconFn = void (*)(cairo_t*);

// Icons on a 100 x 100 grid.
void NewGame(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 44, 54);
    cairo_rotate(cr, -0.2);
    RoundedRect(cr, {-20, -30, 40, 56}, 6);
    // The path already added keeps its tilt, while the plus sign that follows is placed on the
    // upright grid.
    cairo_restore(cr);
    Line(cr, 7);
    cairo_move_to(cr, 72, 16);
    cairo_line_to(cr, 72, 44);
    cairo_move_to(cr, 58, 30);
    cairo_line_to(cr, 86, 30);
    Line(cr, 8);
}
void Undo(cairo_t* cr) {
    // Runs counter-clockwise on screen from 81 to -171 degrees, a sweep of 252, which leaves the
    // opening at the lower left.
    cairo_arc_negative(cr, 52, 56, 28, 0.45 * M_PI, -0.95 * M_PI);
    Line(cr, 9);
    ArrowHead(cr, 24, 46, -0.5 * M_PI - 0.35, 16);
}
void Hint(cairo_t* cr) {
    cairo_move_to(cr, 38, 66);
    cairo_curve_to(cr, 38, 56, 24, 50, 24, 36);
    cairo_curve_to(cr, 24, 20, 36, 10, 50, 10);
    cairo_curve_to(cr, 64, 10, 76, 20, 76, 36);
    cairo_curve_to(cr, 76, 50, 62, 56, 62, 66);
    cairo_close_path(cr);
    Line(cr, 7);
    cairo_move_to(cr, 40, 77);
    cairo_line_to(cr, 60, 77);
    cairo_move_to(cr, 43, 88);
    cairo_line_to(cr, 57, 88);
    Line(cr, 7);
    cairo_move_to(cr, 50, 64);
    cairo_line_to(cr, 50, 46);
    cairo_move_to(cr, 42, 38);
    cairo_line_to(cr, 50, 46);
    cairo_line_to(cr, 58, 38);
    // Width 5 against 7 for the bulb and its base, which is why the inner lines need a stroke of
    // their own.
    Line(cr, 5);
}
void AutoComplete(cairo_t* cr) {
    cairo_move_to(cr, 18, 84);
    cairo_line_to(cr, 62, 40);
    Line(cr, 10);
    // Four points at rotation 0 put the tips up, right, down and left. The inner radius of about
    // 0.4 of the outer one makes the thin twinkle shape.
    StarPath(cr, 70, 30, 16, 6.5, 4, 0);
    Solid(cr);
    StarPath(cr, 34, 24, 9, 3.5, 4, 0);
    Solid(cr);
    StarPath(cr, 82, 66, 8, 3, 4, 0);
    Solid(cr);
}
void Statistics(cairo_t* cr) {
    // The three bars have different tops but share a bottom at y = 86 (52 + 34, 30 + 56, 12 + 74),
    // above the base line at 92.
    RoundedRect(cr, {14, 52, 18, 34}, 3);
    RoundedRect(cr, {41, 30, 18, 56}, 3);
    RoundedRect(cr, {68, 12, 18, 74}, 3);
    Solid(cr);
    cairo_move_to(cr, 8, 92);
    cairo_line_to(cr, 92, 92);
    Line(cr, 5);
}
void Options(cairo_t* cr) {
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // A tooth and a gap each take 22.5 degrees. Going back half a step centres the first tooth
        // on the right-hand side, from -11.25 to 11.25 degrees.
        double a0 = i * M_PI / teeth - M_PI / teeth / 2;
        double a1 = a0 + M_PI / teeth;
        double r = i % 2 == 0 ? 42 : 32;
        if (i == 0) {
            cairo_move_to(cr, 50 + r * std::cos(a0 + 0.08), 50 + r * std::sin(a0 + 0.08));
        }
        // Even steps are teeth at radius 42, shortened by 0.08 radians at both ends; odd steps are
        // gaps at radius 32. Cairo joins one arc to the next with a straight line, and the
        // shortening gives those lines their slope.
        cairo_arc(cr, 50, 50, r, a0 + (i % 2 == 0 ? 0.08 : 0), a1 - (i % 2 == 0 ? 0.08 : 0));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole runs against the direction of the rim, so the windings cancel to zero inside it and
    // the fill leaves it open. With a plain cairo_arc the hub would be filled in.
    cairo_arc_negative(cr, 50, 50, 14, 2 * M_PI, 0);
    cairo_close_path(cr);
    Solid(cr);
}
void Manual(cairo_t* cr) {
    // Starts at the top of the spine, goes round the left page and comes back round the right. The
    // two halves mirror each other about x = 50, so change them in pairs.
    cairo_move_to(cr, 50, 26);
    cairo_curve_to(cr, 38, 16, 22, 16, 10, 20);
    cairo_line_to(cr, 10, 80);
    cairo_curve_to(cr, 22, 76, 38, 76, 50, 86);
    cairo_curve_to(cr, 62, 76, 78, 76, 90, 80);
    cairo_line_to(cr, 90, 20);
    cairo_curve_to(cr, 78, 16, 62, 16, 50, 26);
    cairo_close_path(cr);
    Line(cr, 6);
    cairo_move_to(cr, 50, 28);
    cairo_line_to(cr, 50, 82);
    Line(cr, 5);
    for (int i = 0; i < 3; ++i) {
        // Text lines at y = 36, 49 and 62, each dropping by one unit towards the spine on both
        // pages.
        double y = 36 + i * 13;
        cairo_move_to(cr, 20, y);
        cairo_line_to(cr, 40, y + 1);
        cairo_move_to(cr, 60, y + 1);
        cairo_line_to(cr, 80, y);
    }
    Line(cr, 4);
}
void Back(cairo_t* cr) {
    cairo_move_to(cr, 84, 50);
    cairo_line_to(cr, 22, 50);
    cairo_move_to(cr, 46, 24);
    // Both barbs and the tip are one sub-path, so the point gets a round join instead of two loose
    // ends.
    cairo_line_to(cr, 20, 50);
    cairo_line_to(cr, 46, 76);
    Line(cr, 10);
}
void Calendar(cairo_t* cr) {
    RoundedRect(cr, {12, 20, 76, 70}, 9);
    Line(cr, 7);
    // Fills the top of the frame as a solid band; it begins on the frame's own top edge, so the
    // outline and the band run together.
    cairo_rectangle(cr, 12, 20, 76, 18);
    Solid(cr);
    cairo_move_to(cr, 32, 10);
    cairo_line_to(cr, 32, 26);
    cairo_move_to(cr, 68, 10);
    cairo_line_to(cr, 68, 26);
    Line(cr, 7);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 4; ++i) {
            // Four columns and three rows cover x 22 to 76 and y 46 to 80, inside the frame. They
            // don't overlap, so one fill after the loops paints the lot.
            cairo_rectangle(cr, 22 + i * 15, 46 + j * 13, 9, 8);
        }
    }
    Solid(cr);
}
void Play(cairo_t* cr) {
    cairo_move_to(cr, 30, 16);
    cairo_line_to(cr, 82, 50);
    cairo_line_to(cr, 30, 84);
    cairo_close_path(cr);
    SetColor(cr, kWhite);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 8);
    // Stroking the outline 8 wide with round joins before filling softens the corners and grows
    // the triangle by 4 units. Line can't be used here because it would empty the path before the
    // fill.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}
void Pause(cairo_t* cr) {
    RoundedRect(cr, {22, 16, 20, 68}, 5);
    RoundedRect(cr, {58, 16, 20, 68}, 5);
    Solid(cr);
}
void Speed(cairo_t* cr, const char* digit) {
    for (double x : {10.0, 34.0}) {
        cairo_move_to(cr, x, 26);
        cairo_line_to(cr, x + 24, 50);
        cairo_line_to(cr, x, 74);
        cairo_close_path(cr);
    }
    // The triangles are fainter than the text because they reach x = 58 while the text box starts
    // at 50, so the two can overlap.
    SetColor(cr, kWhite.Alpha(0.55));
    cairo_fill(cr);
    DrawTextIn(cr, "DejaVuSans-Bold.ttf", std::string(digit) + "x", {50, 22, 46, 56}, kWhite);
}
// Icon takes a plain function that gets just the context, so the digit has to be fixed in a
// wrapper such as this one.
void Speed2(cairo_t* cr) {
    Speed(cr, "2");
}
void Speed3(cairo_t* cr) {
    Speed(cr, "3");
}
void Exit(cairo_t* cr) {
    cairo_move_to(cr, 56, 18);
    cairo_line_to(cr, 18, 18);
    cairo_line_to(cr, 18, 82);
    cairo_line_to(cr, 56, 82);
    Line(cr, 8);
    cairo_move_to(cr, 40, 50);
    cairo_line_to(cr, 80, 50);
    Line(cr, 9);
    ArrowHead(cr, 86, 50, 0, 16);
}
void LockIcon(cairo_t* cr) {
    // Goes over the top from left to right, then down the right leg; the left leg is a separate
    // piece. Both legs end at y = 50, below the body's top edge at 46, so the body painted next
    // hides their ends.
    cairo_arc(cr, 50, 40, 18, M_PI, 2 * M_PI);
    cairo_line_to(cr, 68, 50);
    cairo_move_to(cr, 32, 50);
    cairo_line_to(cr, 32, 40);
    Line(cr, 9);
    RoundedRect(cr, {20, 46, 60, 44}, 8);
    Solid(cr);
    cairo_arc(cr, 50, 64, 6, 0, 2 * M_PI);
    cairo_rectangle(cr, 47.5, 64, 5, 14);
    // Erases the keyhole to full transparency instead of painting it, which also removes anything
    // drawn beneath the padlock. The operator must go back to OVER, since it stays on the context
    // and later shapes would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}
void CheckMark(cairo_t* cr) {
    cairo_move_to(cr, 16, 52);
    cairo_line_to(cr, 40, 76);
    cairo_line_to(cr, 86, 24);
    Line(cr, 13);
}

// Fills and outlines the current path, then leaves it empty. The gradient always spans the whole
// grid rather than the shape, so separate parts of an icon share one light: a part near the top is
// pale and one near the bottom dark.
void GoldFill(cairo_t* cr) {
    FillVertical(cr, {0, 0, 100, 100}, Hex(0xffe08a), kGoldDark);
    SetColor(cr, Hex(0x7a5210));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}
void Cup(cairo_t* cr) {
    cairo_move_to(cr, 24, 14);
    cairo_line_to(cr, 76, 14);
    cairo_curve_to(cr, 76, 44, 66, 58, 54, 62);
    cairo_line_to(cr, 54, 74);
    cairo_line_to(cr, 68, 80);
    cairo_line_to(cr, 68, 88);
    cairo_line_to(cr, 32, 88);
    cairo_line_to(cr, 32, 80);
    cairo_line_to(cr, 46, 74);
    cairo_line_to(cr, 46, 62);
    cairo_curve_to(cr, 34, 58, 24, 44, 24, 14);
    cairo_close_path(cr);
    GoldFill(cr);
    // Sweeps through the left side, from bottom to top.
    cairo_arc(cr, 20, 30, 11, 0.5 * M_PI, 1.5 * M_PI);
    cairo_new_sub_path(cr);
    // The mirror image needs the negative direction: from 90 down to -90 degrees it passes through
    // the right side. The new sub-path before it keeps a line from being drawn between the
    // handles.
    cairo_arc_negative(cr, 80, 30, 11, 0.5 * M_PI, -0.5 * M_PI);
    SetColor(cr, kGold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, 36, 20);
    cairo_curve_to(cr, 36, 36, 40, 46, 46, 52);
    SetColor(cr, Rgb{1, 1, 1, 0.6});
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}
void Crown(cairo_t* cr) {
    cairo_move_to(cr, 14, 76);
    cairo_line_to(cr, 8, 30);
    cairo_line_to(cr, 32, 50);
    cairo_line_to(cr, 50, 18);
    cairo_line_to(cr, 68, 50);
    cairo_line_to(cr, 92, 30);
    cairo_line_to(cr, 86, 76);
    cairo_close_path(cr);
    GoldFill(cr);
    // Filled and outlined on its own, so an edge line separates the band from the crown above.
    RoundedRect(cr, {14, 78, 72, 10}, 3);
    GoldFill(cr);
    for (double x : {8.0, 50.0, 92.0}) {
        cairo_new_sub_path(cr);
        // Each ball is centred 3 units above its spike: 15 over the middle tip at 18, and 27 over
        // the side tips at 30.
        cairo_arc(cr, x, x == 50.0 ? 15 : 27, 5, 0, 2 * M_PI);
    }
    GoldFill(cr);
    cairo_arc(cr, 50, 62, 6, 0, 2 * M_PI);
    SetColor(cr, Hex(0xd2333f));
    cairo_fill(cr);
    cairo_arc(cr, 30, 64, 4, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 70, 64, 4, 0, 2 * M_PI);
    SetColor(cr, Hex(0x2e6fd0));
    cairo_fill(cr);
}
void Trophy(cairo_t* cr) {
    cairo_move_to(cr, 28, 8);
    cairo_line_to(cr, 72, 8);
    cairo_line_to(cr, 70, 36);
    cairo_curve_to(cr, 68, 48, 60, 54, 54, 56);
    cairo_line_to(cr, 54, 66);
    cairo_line_to(cr, 46, 66);
    cairo_line_to(cr, 46, 56);
    cairo_curve_to(cr, 40, 54, 32, 48, 30, 36);
    cairo_close_path(cr);
    GoldFill(cr);
    cairo_arc(cr, 26, 22, 9, 0.5 * M_PI, 1.5 * M_PI);
    cairo_new_sub_path(cr);
    // The right handle again runs in the negative direction to mirror the left one.
    cairo_arc_negative(cr, 74, 22, 9, 0.5 * M_PI, -0.5 * M_PI);
    SetColor(cr, kGold);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    StarPath(cr, 50, 28, 11, 4.6, 5, 0);
    SetColor(cr, Rgb{1, 1, 1, 0.85});
    cairo_fill(cr);
    RoundedRect(cr, {36, 66, 28, 8}, 2);
    GoldFill(cr);
    RoundedRect(cr, {26, 76, 48, 18}, 3);
    // Unlike the gold parts, the plinth's gradient spans its own box, so it shows the full range
    // from light to dark brown.
    FillVertical(cr, {26, 76, 48, 18}, Hex(0x5a3a22), Hex(0x3a2414));
    // FillVertical keeps the plinth's outline. Without this the gold fill below would cover the
    // whole plinth and not just the plate.
    cairo_new_path(cr);
    RoundedRect(cr, {38, 81, 24, 8}, 1.5);
    SetColor(cr, kGold);
    cairo_fill(cr);
}

platform::SpritePtr Icon(const std::string& name, int size, IconFn fn) {
    return MakeSprite(name, size, size, [fn](cairo_t* cr, double w, double h) {
        // Scaling the context scales line widths along with the shapes, so a 48 pixel icon keeps
        // the proportions of a 96 pixel one. The function pointer is captured by value and stays
        // valid for any later paint.
        cairo_scale(cr, w / 100.0, h / 100.0);
        fn(cr);
    });
}

platform::SpritePtr SlicedButton(const std::string& name, int size, Rgb color) {
    auto sprite = MakeSprite(name, size, size, [color](cairo_t* cr, double w, double h) {
        double r = w * 0.3;
        // The body ends at 0.92 of the height, and the lip, moved down by 0.06, ends at 0.98, so
        // it still fits in the sprite.
        Box body{w * 0.04, h * 0.04, w * 0.92, h * 0.88};
        // Darker lip under the button for depth.
        RoundedRect(cr, {body.x, body.y + h * 0.06, body.w, body.h}, r);
        SetColor(cr, color.Shade(-0.45));
        cairo_fill(cr);
        RoundedRect(cr, body, r);
        FillVertical(cr, body, color.Shade(0.22), color.Shade(-0.08));
        // Drops the body outline kept by FillVertical; otherwise the gloss stroke would trace it
        // as well.
        cairo_new_path(cr);
        RoundedRect(cr, body.Inset(w * 0.035), r * 0.85);
        // The white fades out by half the body's height, so the inner ring shows along the upper
        // edge and vanishes lower down.
        cairo_pattern_t* gloss = cairo_pattern_create_linear(0, body.y, 0, body.y + body.h * 0.5);
        cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.35);
        cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
        cairo_set_source(cr, gloss);
        cairo_set_line_width(cr, w * 0.025);
        cairo_stroke(cr);
        cairo_pattern_destroy(gloss);
    });
    // The rounded corner reaches 0.04 + 0.3 = 0.34 of the width, so a border of 0.42 holds it
    // whole. A size of 120 gives 50.4 pixels. If the radius in the painter grows, this must be
    // checked with it.
    float b = static_cast<float>(size * 0.42);
    sprite->border = {b, b, b, b};
    return sprite;
}

// Draws an empty card place and then lets `inner` add a symbol within the card's box. An empty
// `inner` is allowed and leaves the plain outline.
platform::SpritePtr PileMark(const std::string& name, int w, int h,
                             std::function<void(cairo_t*, Box)> inner) {
    return MakeSprite(name, w, h, [inner](cairo_t* cr, double pw, double ph) {
        // At least 1.5 pixels, else a sixtieth of the width: 2 pixels at width 120. The card is
        // inset by the same amount, so the half of the stroke outside its edge isn't cut off.
        double line = std::max(1.5, pw / 60.0);
        Box card{line, line, pw - 2 * line, ph - 2 * line};
        RoundedRect(cr, card, pw * 0.07);
        SetColor(cr, Rgb{0, 0, 0, 0.16});
        cairo_fill_preserve(cr);
        SetColor(cr, Rgb{1, 1, 1, 0.42});
        cairo_set_line_width(cr, line);
        cairo_stroke(cr);
        if (inner) {
            inner(cr, card);
        }
    });
}

// kind indexes the colour tables directly and must be 0 to 3: none, bronze, silver, gold, as
// ordered in BuildMedals.
void MedalPainter(cairo_t* cr, double w, double h, int kind) {
    cairo_scale(cr, w / 100.0, h / 100.0);
    Rgb metal[4] = {Hex(0x9aa0a8), Hex(0xcd7f32), Hex(0xc9d1db), Hex(0xf2c14e)};
    Rgb ribbon[4] = {Hex(0x6b7280), Hex(0x2f6fd0), Hex(0x2f6fd0), Hex(0xd2333f)};
    Rgb m = metal[kind];
    // Ribbon tails.
    for (int side = -1; side <= 1; side += 2) {
        // side is -1, then 1, which mirrors the tail about x = 50. The tails cross near the
        // middle, and the disc painted afterwards covers their lower ends.
        cairo_move_to(cr, 50 + side * 6, 48);
        cairo_line_to(cr, 50 + side * 30, 4);
        cairo_line_to(cr, 50 + side * 14, 4);
        cairo_line_to(cr, 50 - side * 6, 44);
        cairo_close_path(cr);
        SetColor(cr, kind == 0 ? ribbon[0].Alpha(0.5) : ribbon[kind].Shade(side < 0 ? 0.0 : -0.2));
        cairo_fill(cr);
    }
    // The medal not yet won is just a dashed ring with faded ribbons, so it returns before the
    // metal disc.
    if (kind == 0) {
        cairo_arc(cr, 50, 62, 30, 0, 2 * M_PI);
        double dash[] = {6, 5};
        cairo_set_dash(cr, dash, 2, 0);
        SetColor(cr, m);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The dash pattern stays on the context, so it is switched off before leaving.
        cairo_set_dash(cr, nullptr, 0, 0);
        return;
    }
    cairo_arc(cr, 50, 62, 32, 0, 2 * M_PI);
    // Runs corner to corner across the disc, lighter at the upper left and darker at the lower
    // right.
    cairo_pattern_t* p = cairo_pattern_create_linear(22, 34, 78, 92);
    Rgb a = m.Shade(0.35), b = m.Shade(-0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, 50, 62, 24, 0, 2 * M_PI);
    SetColor(cr, m.Shade(-0.35));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    StarPath(cr, 50, 63, 15, 6.5, 5, 0);
    SetColor(cr, m.Shade(0.45));
    // Keeps the star's path so the darker outline can follow the same edge.
    cairo_fill_preserve(cr);
    SetColor(cr, m.Shade(-0.4));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, 40, 48, 8, 0, 2 * M_PI);
    SetColor(cr, Rgb{1, 1, 1, 0.25});
    cairo_fill(cr);
}

}  // namespace

std::vector<platform::SpritePtr> BuildMedals(double unit) {
    int size = static_cast<int>(std::lround(160 * unit));
    std::vector<platform::SpritePtr> medals;
    const char* names[4] = {"Medal none", "Medal bronze", "Medal silver", "Medal gold"};
    for (int k = 0; k < 4; ++k) {
        // Captures k by value because the painter runs after the loop variable is gone. The
        // position in the result equals the medal's kind.
        medals.push_back(MakeSprite(names[k], size, size,
                                    [k](cairo_t* cr, double w, double h) { MedalPainter(cr, w, h, k); }));
    }
    return medals;
}

// Pixel sizes are design sizes times `unit`, rounded: at 0.5 a button is 60, a panel 80 and an
// icon 48. The pile marks take the card size in pixels as given. The painters capture values and
// never refer to `ui`, so returning it is fine.
UiSprites BuildUiSprites(double unit, int cardWidth, int cardHeight) {
    UiSprites ui;
    const int buttonSize = static_cast<int>(std::lround(120 * unit));
    const Rgb skins[5] = {Hex(0x5d6b7e), Hex(0x38a84a), Hex(0xf08c24), Hex(0xd9443c), Hex(0x2f7fd6)};
    const char* skinNames[5] = {"slate", "green", "orange", "red", "blue"};
    // The colours and names are parallel arrays, and their order becomes the index into ui.skin.
    for (int i = 0; i < 5; ++i) {
        ui.skin.push_back(SlicedButton(std::string("Button ") + skinNames[i], buttonSize, skins[i]));
    }
    ui.buttonRound = MakeSprite("Round button", buttonSize, buttonSize, [](cairo_t* cr, double w, double h) {
        // A radius of 0.46 leaves a margin of 4 percent, room for the outline that is stroked on
        // the circle's edge.
        cairo_arc(cr, w / 2, h / 2, w * 0.46, 0, 2 * M_PI);
        FillVertical(cr, {0, 0, w, h}, Rgb{0.1, 0.12, 0.16, 0.55}, Rgb{0.02, 0.03, 0.05, 0.7});
        SetColor(cr, Rgb{1, 1, 1, 0.35});
        cairo_set_line_width(cr, std::max(1.0, w * 0.02));
        cairo_stroke(cr);
    });
    const int panelSize = static_cast<int>(std::lround(160 * unit));
    ui.panel = MakeSprite("Panel", panelSize, panelSize, [](cairo_t* cr, double w, double h) {
        Box body{w * 0.06, w * 0.05, w * 0.88, h * 0.86};
        // The same shape moved down by 0.03 and painted first, so it shows below the body as a
        // shadow.
        RoundedRect(cr, {body.x, body.y + w * 0.03, body.w, body.h}, w * 0.22);
        SetColor(cr, Rgb{0, 0, 0, 0.28});
        cairo_fill(cr);
        RoundedRect(cr, body, w * 0.22);
        FillVertical(cr, body, Hex(0xfdfcf8), Hex(0xeceae3));
        SetColor(cr, Hex(0xc8c3b6));
        cairo_set_line_width(cr, std::max(1.0, w * 0.012));
        cairo_stroke(cr);
    });
    // The corner reaches 0.06 + 0.22 = 0.28 of the width, inside the 0.4 border. That is 64 pixels
    // on a 160 pixel panel.
    float pb = static_cast<float>(panelSize * 0.4);
    ui.panel->border = {pb, pb, pb, pb};
    ui.panelHeader =
        MakeSprite("Panel header", panelSize, panelSize / 2, [](cairo_t* cr, double w, double h) {
            Box body{0, 0, w, h};
            RoundedRect(cr, body, h * 0.45);
            FillVertical(cr, body, Hex(0x2f9e57), Hex(0x1d6e3b));
            // Clears the outer shape so that just the inset highlight gets stroked.
            cairo_new_path(cr);
            RoundedRect(cr, body.Inset(h * 0.06), h * 0.4);
            SetColor(cr, Rgb{1, 1, 1, 0.25});
            cairo_set_line_width(cr, h * 0.04);
            cairo_stroke(cr);
        });
    float hb = static_cast<float>(panelSize * 0.24);
    // For a 160 x 80 image the values alternate between 38.4 and 19.2. The HUD bar and menu row,
    // which have the same size, reuse them.
    ui.panelHeader->border = {hb, hb * 0.5f, hb, hb * 0.5f};
    ui.hudBar = MakeSprite("HUD bar", panelSize, panelSize / 2, [](cairo_t* cr, double w, double h) {
        RoundedRect(cr, {0, 0, w, h}, h * 0.3);
        FillVertical(cr, {0, 0, w, h}, Rgb{0.04, 0.06, 0.09, 0.42}, Rgb{0.0, 0.0, 0.0, 0.58});
        cairo_new_path(cr);
        // A thin light line along the top edge, kept to the straight part between the rounded
        // corners.
        cairo_move_to(cr, h * 0.3, 1);
        cairo_line_to(cr, w - h * 0.3, 1);
        SetColor(cr, Rgb{1, 1, 1, 0.14});
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    });
    ui.hudBar->border = {hb, hb * 0.5f, hb, hb * 0.5f};
    ui.menuRow = MakeSprite("Menu row", panelSize, panelSize / 2, [](cairo_t* cr, double w, double h) {
        // The inset of 1 pixel leaves room for the outer half of the 1.5 pixel stroke.
        RoundedRect(cr, {1, 1, w - 2, h - 2}, h * 0.22);
        FillVertical(cr, {0, 0, w, h}, Hex(0x3a4252), Hex(0x2a303c));
        SetColor(cr, Rgb{1, 1, 1, 0.18});
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    });
    ui.menuRow->border = {hb, hb * 0.5f, hb, hb * 0.5f};

    for (int s = 0; s < 4; ++s) {
        ui.foundationMark[s] =
            PileMark("Foundation " + std::to_string(s), cardWidth, cardHeight, [s](cairo_t* cr, Box c) {
                // s follows the suit numbers SuitPath expects, so ui.foundationMark is indexed by
                // suit. The fill empties the path before the corner letter is drawn.
                SuitPath(cr, s, SuitStyle::Classic, c.Cx(), c.Cy(), c.w * 0.55);
                SetColor(cr, Rgb{1, 1, 1, 0.3});
                cairo_fill(cr);
                DrawTextIn(cr, "DejaVuSans-Bold.ttf", "A",
                           {c.x + c.w * 0.08, c.y + c.h * 0.04, c.w * 0.3, c.h * 0.16}, Rgb{1, 1, 1, 0.38});
            });
    }
    ui.tableauMark = PileMark("Tableau", cardWidth, cardHeight, [](cairo_t* cr, Box c) {
        DrawTextIn(cr, "DejaVuSerif-Bold.ttf", "K", {c.x + c.w * 0.25, c.y + c.h * 0.3, c.w * 0.5, c.h * 0.4},
                   Rgb{1, 1, 1, 0.22});
    });
    ui.stockRecycle = PileMark("Stock recycle", cardWidth, cardHeight, [](cairo_t* cr, Box c) {
        double r = c.w * 0.26;
        // Sweeps clockwise from -63 to 243 degrees, 306 in all, leaving a gap of 54 degrees at the
        // top.
        cairo_arc(cr, c.Cx(), c.Cy(), r, -0.35 * M_PI, 1.35 * M_PI);
        SetColor(cr, Rgb{1, 1, 1, 0.75});
        cairo_set_line_width(cr, c.w * 0.075);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // The same angle as the start of the arc, so the arrow head sits on its upper right end.
        // Change both together.
        double a = -0.35 * M_PI;
        double x = c.Cx() + r * std::cos(a), y = c.Cy() + r * std::sin(a);
        double s = c.w * 0.14;
        cairo_move_to(cr, x + s * 0.9, y - s * 0.1);
        cairo_line_to(cr, x - s * 0.5, y - s * 0.75);
        cairo_line_to(cr, x - s * 0.2, y + s * 0.8);
        cairo_close_path(cr);
        // Still uses the translucent white set for the arc.
        cairo_fill(cr);
    });
    ui.stockLock = PileMark("Stock lock", cardWidth, cardHeight, [](cairo_t* cr, Box c) {
        double r = c.w * 0.26;
        cairo_arc(cr, c.Cx(), c.Cy(), r, 0, 2 * M_PI);
        // The slash runs 0.7 of the radius along both axes, about 0.99 of the radius from the
        // centre, so its ends meet the ring.
        cairo_move_to(cr, c.Cx() - r * 0.7, c.Cy() + r * 0.7);
        cairo_line_to(cr, c.Cx() + r * 0.7, c.Cy() - r * 0.7);
        SetColor(cr, Rgb{1, 1, 1, 0.5});
        cairo_set_line_width(cr, c.w * 0.07);
        cairo_stroke(cr);
    });
    // Never below 8 pixels, so particles don't shrink away at a small unit.
    const int particle = std::max(8, static_cast<int>(std::lround(56 * unit)));
    for (int s = 0; s < 4; ++s) {
        ui.suitParticle[s] = MakeSprite(
            "Particle " + std::to_string(s), particle, particle, [s](cairo_t* cr, double w, double h) {
                cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
                cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.9, 0.55);
                // The glow reaches zero at half the width, so painting the whole sprite shows no
                // square edge.
                cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.9, 0);
                cairo_set_source(cr, glow);
                cairo_paint(cr);
                cairo_pattern_destroy(glow);
                SuitPath(cr, s, SuitStyle::Rounded, w / 2, h / 2, w * 0.62);
                // Red suits get a red gradient; the others run from white to grey rather than
                // black.
                if (IsRedSuit(s)) {
                    FillVertical(cr, {0, 0, w, h}, Hex(0xff8a92), Hex(0xe0202d));
                } else {
                    FillVertical(cr, {0, 0, w, h}, Hex(0xffffff), Hex(0xaab4c4));
                }
                SetColor(cr, Rgb{1, 1, 1, 0.9});
                cairo_set_line_width(cr, std::max(1.0, w * 0.03));
                cairo_stroke(cr);
            });
    }

    ui.spark = MakeSprite("Spark", particle, particle, [](cairo_t* cr, double w, double h) {
        double cx = w / 2, cy = h / 2;
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, w / 2);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.7);
        // A bright core drops to 0.25 by about a third of the radius, then a faint halo fades to
        // the edge.
        cairo_pattern_add_color_stop_rgba(glow, 0.35, 1, 1, 1, 0.25);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        // Four long thin rays, curved in towards the middle.
        double ray = w * 0.48, waist = w * 0.07;
        // Four curves join the ray tips. Their control points lie close to the centre, which pulls
        // the sides inward: at 56 pixels the rays are about 27 long while the waist is about 4.
        cairo_move_to(cr, cx, cy - ray);
        cairo_curve_to(cr, cx + waist * 0.3, cy - waist, cx + waist, cy - waist * 0.3, cx + ray, cy);
        cairo_curve_to(cr, cx + waist, cy + waist * 0.3, cx + waist * 0.3, cy + waist, cx, cy + ray);
        cairo_curve_to(cr, cx - waist * 0.3, cy + waist, cx - waist, cy + waist * 0.3, cx - ray, cy);
        cairo_curve_to(cr, cx - waist, cy - waist * 0.3, cx - waist * 0.3, cy - waist, cx, cy - ray);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    });

    // The icons share one square size, so they can be swapped for one another in a layout.
    const int icon = static_cast<int>(std::lround(96 * unit));
    ui.iconNewGame = Icon("New game", icon, NewGame);
    ui.iconUndo = Icon("Undo", icon, Undo);
    ui.iconHint = Icon("Hint", icon, Hint);
    ui.iconAutoComplete = Icon("Auto-complete", icon, AutoComplete);
    ui.iconStatistics = Icon("Statistics", icon, Statistics);
    ui.iconOptions = Icon("Options", icon, Options);
    ui.iconManual = Icon("Manual", icon, Manual);
    ui.iconBack = Icon("Back", icon, Back);
    ui.iconCalendar = Icon("Calendar", icon, Calendar);
    ui.iconPlay = Icon("Play", icon, Play);
    ui.iconPause = Icon("Pause", icon, Pause);
    ui.icon2x = Icon("2x", icon, Speed2);
    ui.icon3x = Icon("3x", icon, Speed3);
    ui.iconExit = Icon("Exit", icon, Exit);
    ui.iconLock = Icon("Lock", icon, LockIcon);
    ui.iconCheckMark = Icon("Check mark", icon, CheckMark);
    ui.iconCup = Icon("Cup", icon, Cup);
    ui.iconCrown = Icon("Crown", icon, Crown);
    ui.iconTrophy = Icon("Trophy", icon, Trophy);

    const int cell = static_cast<int>(std::lround(110 * unit));
    ui.dayCell = MakeSprite("Day cell", cell, cell, [](cairo_t* cr, double w, double h) {
        RoundedRect(cr, {w * 0.05, h * 0.05, w * 0.9, h * 0.9}, w * 0.2);
        FillVertical(cr, {0, 0, w, h}, Hex(0xf7f8fb), Hex(0xe3e7ee));
        SetColor(cr, Hex(0xc3cad6));
        cairo_set_line_width(cr, std::max(1.0, w * 0.02));
        cairo_stroke(cr);
    });
    ui.dayCellWon = MakeSprite("Day cell won", cell, cell, [](cairo_t* cr, double w, double h) {
        RoundedRect(cr, {w * 0.05, h * 0.05, w * 0.9, h * 0.9}, w * 0.2);
        FillVertical(cr, {0, 0, w, h}, Hex(0xffe7a0), Hex(0xf0b93a));
        SetColor(cr, Hex(0xb07a14));
        cairo_set_line_width(cr, std::max(1.0, w * 0.025));
        cairo_stroke(cr);
        // The path was emptied by the outline stroke, so the star can be filled and edged without
        // touching the cell.
        StarPath(cr, w / 2, h / 2, w * 0.3, w * 0.13, 5, 0);
        SetColor(cr, Rgb{1, 1, 1, 0.92});
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0xb07a14));
        cairo_set_line_width(cr, std::max(1.0, w * 0.02));
        cairo_stroke(cr);
    });
    ui.dayHalo = MakeSprite("Day halo", cell, cell, [](cairo_t* cr, double w, double h) {
        RoundedRect(cr, {w * 0.03, h * 0.03, w * 0.94, h * 0.94}, w * 0.22);
        SetColor(cr, Hex(0x2fb36a));
        // Half the line lies outside its path, and with the path inset by 0.03 the ring just
        // reaches the sprite's edge. The middle stays transparent.
        cairo_set_line_width(cr, w * 0.06);
        cairo_stroke(cr);
    });
    const int tile = static_cast<int>(std::lround(200 * unit));
    ui.tileFrame = MakeSprite("Tile frame", tile, tile, [](cairo_t* cr, double w, double h) {
        RoundedRect(cr, {w * 0.03, h * 0.03, w * 0.94, h * 0.94}, w * 0.1);
        SetColor(cr, Hex(0x3ccf74));
        cairo_set_line_width(cr, w * 0.04);
        cairo_stroke(cr);
    });
    // 60 pixels for a 200 pixel tile, well past the 0.13 of the width that the rounded corner
    // takes up.
    float tb = static_cast<float>(tile * 0.3);
    ui.tileFrame->border = {tb, tb, tb, tb};
    ui.lockCover = MakeSprite("Lock cover", tile, tile, [](cairo_t* cr, double w, double h) {
        RoundedRect(cr, {0, 0, w, h}, w * 0.08);
        SetColor(cr, Rgb{0.02, 0.03, 0.06, 0.62});
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, w * 0.3, h * 0.22);
        // Both axes use the width, so the padlock keeps its shape. It spans 0.3 to 0.7 of the
        // width and is thus centred.
        cairo_scale(cr, w * 0.4 / 100, w * 0.4 / 100);
        // Erasing the keyhole also cuts through the dark cover, so whatever lies behind the sprite
        // shows there.
        LockIcon(cr);
        cairo_restore(cr);
    });
    const int tw = static_cast<int>(std::lround(120 * unit)), th = static_cast<int>(std::lround(64 * unit));
    auto toggle = [](bool on) {
        // The state is captured by value, as the painter outlives the call that made it.
        return [on](cairo_t* cr, double w, double h) {
            RoundedRect(cr, {w * 0.03, h * 0.08, w * 0.94, h * 0.84}, h * 0.42);
            SetColor(cr, on ? Hex(0x38b25a) : Hex(0x9aa3af));
            cairo_fill(cr);
            double r = h * 0.34;
            // The knob keeps half the height from its end: at 120 x 64 its centre is at 88 when on
            // and 32 when off.
            double x = on ? w - h * 0.5 : h * 0.5;
            // A faint copy slightly lower is painted first and shows as the knob's shadow.
            cairo_arc(cr, x, h * 0.52, r, 0, 2 * M_PI);
            SetColor(cr, Rgb{0, 0, 0, 0.2});
            cairo_fill(cr);
            cairo_arc(cr, x, h * 0.48, r, 0, 2 * M_PI);
            SetColor(cr, Hex(0xffffff));
            cairo_fill(cr);
        };
    };
    ui.toggleOn = MakeSprite("Toggle on", tw, th, toggle(true));
    ui.toggleOff = MakeSprite("Toggle off", tw, th, toggle(false));
    // The same body as the toggle but without a knob, for use with the separate knob sprite. Keep
    // the shape and colours in step with the toggle above.
    auto track = [](bool on) {
        return [on](cairo_t* cr, double w, double h) {
            RoundedRect(cr, {w * 0.03, h * 0.08, w * 0.94, h * 0.84}, h * 0.42);
            SetColor(cr, on ? Hex(0x38b25a) : Hex(0x9aa3af));
            cairo_fill(cr);
        };
    };
    ui.switchTrackOn = MakeSprite("Switch track on", tw, th, track(true));
    ui.switchTrackOff = MakeSprite("Switch track off", tw, th, track(false));
    // The sprite is as high as the track and square, so its radius of 0.34 of the height equals
    // that of the knob in the toggles.
    ui.switchKnob = MakeSprite("Switch knob", th, th, [](cairo_t* cr, double w, double h) {
        const double r = h * 0.34;
        cairo_arc(cr, w * 0.5, h * 0.54, r, 0, 2 * M_PI);
        SetColor(cr, Rgb{0, 0, 0, 0.2});
        cairo_fill(cr);
        cairo_arc(cr, w * 0.5, h * 0.48, r, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
    });
    return ui;
}

}  // namespace art
