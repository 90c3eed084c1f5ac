/*
 * Writes the game's generated art and sounds to disk so that they can be looked at and listened to
 * outside the game. WriteArtSheet builds the art for a window size and lays it out on one tall
 * PNG: table previews, face sets, backs, backgrounds, medals, interface sprites and dance figures.
 * Its layout code runs twice over a Cursor, first to find the height and then to paint, so both
 * passes must move the cursor by the same amounts. DumpSounds is separate and writes one WAV for
 * each clip it lists.
 */
#include "content/art/ArtReview.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "content/art/ArtAssets.h"
#include "content/art/Paint.h"
#include "content/figures/DanceFigures.h"
#include "content/sound/SoundSynth.h"
#include "platform/Log.h"

namespace {

using art::Box;
using art::Rgb;

const char* kLabelFont = "DejaVuSans.ttf";
const char* kTitleFont = "DejaVuSans-Bold.ttf";
const Rgb kSheet = art::Hex(0x1d2127);
const Rgb kLabel = art::Hex(0xd6dae0);

// The y given here is the text's baseline, not its top, which is why callers add an offset such as
// 17 below a picture.
void Label(cairo_t* cr, double x, double y, const std::string& text, double size = 15,
           const Rgb& color = kLabel, const char* font = kLabelFont) {
    cairo_set_font_face(cr, art::Font(font));
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    art::SetColor(cr, color);
    cairo_show_text(cr, text.c_str());
}

// A chequered plate under a sprite, so transparency shows.
void Plate(cairo_t* cr, const Box& b) {
    const double s = 8;
    cairo_save(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    cairo_clip(cr);
    art::SetColor(cr, art::Hex(0x3a3f47));
    cairo_paint(cr);
    art::SetColor(cr, art::Hex(0x30343b));
    for (double y = b.y; y < b.y + b.h; y += s) {
        // Odd rows start one square further right: row 0 begins at b.x, row 1 at b.x + 8, and each
        // then paints every second square. Squares that overhang the plate are cut by the clip.
        for (double x = b.x + (static_cast<int>((y - b.y) / s) % 2) * s; x < b.x + b.w; x += 2 * s) {
            cairo_rectangle(cr, x, y, s, s);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// Nine-slice drawing the way a sliced image stretches: corners kept, edges and centre stretched.
void DrawSliced(cairo_t* cr, const platform::Sprite& sprite, const Box& dst) {
    const platform::PixelBuffer& px = sprite.Pixels();
    // The border holds left, bottom, right and top in that order, while the rows below run from
    // the top down, so index 3 comes before index 1 in sy and dy.
    double l = sprite.border[0], b = sprite.border[1], r = sprite.border[2], t = sprite.border[3];
    double sx[4] = {0, l, px.width - r, static_cast<double>(px.width)};
    double sy[4] = {0, t, px.height - b, static_cast<double>(px.height)};
    // Target edges are rounded so that neighbouring slices meet on a whole unit, without a blended
    // seam between them.
    double dx[4] = {std::round(dst.x), std::round(dst.x + l), std::round(dst.x + dst.w - r),
                    std::round(dst.x + dst.w)};
    double dy[4] = {std::round(dst.y), std::round(dst.y + t), std::round(dst.y + dst.h - b),
                    std::round(dst.y + dst.h)};
    // Cairo borrows these pixels without copying them, so the sprite's buffer must stay alive
    // until the surface is destroyed. The const_cast is only there for the C signature, as the
    // surface serves purely as a source. The stride of width * 4 expects rows without padding.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(px.argb.data())), CAIRO_FORMAT_ARGB32,
        px.width, px.height, px.width * 4);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            double sw = sx[i + 1] - sx[i], sh = sy[j + 1] - sy[j];
            double dw = dx[i + 1] - dx[i], dh = dy[j + 1] - dy[j];
            // Empty slices come from a border of 0 or a target smaller than its borders. They must
            // be skipped: a zero source size would divide by zero, and a zero scale would put the
            // cairo context into an error state that stops all later drawing.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) {
                continue;
            }
            cairo_save(cr);
            cairo_rectangle(cr, dx[i], dy[j], dw, dh);
            cairo_clip(cr);
            cairo_translate(cr, dx[i], dy[j]);
            // A sprite 40 wide with side borders of 10, drawn 100 wide at a whole position, keeps
            // both ends at scale 1 and stretches its middle 20 to 80, a scale of 4.
            cairo_scale(cr, dw / sw, dh / sh);
            cairo_set_source_surface(cr, s, -sx[i], -sy[j]);
            // Padding repeats the edge pixels when filtering samples past the image, so the outer
            // edge does not fade into transparency.
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
    cairo_surface_destroy(s);
}

// A flow layout: x and y are the top left corner of the next item, rowHeight is the tallest item
// in the current row, and left and right bound the rows. The owner sets left, right and the
// starting point before the first Place.
struct Cursor {
    double x = 0, y = 0, rowHeight = 0, left = 0, right = 0;
    // Places an item of w x h (label included), wrapping to the next row when needed.
    Box Place(double w, double h, double gap = 18) {
        // An item wider than the whole row stays where it is when it is already at the left edge;
        // wrapping could not help it. With edges 40 and 1360, items 420 wide start at 40, 478 and
        // 916, and a fourth at 1354 would pass the edge and wraps.
        if (x + w > right && x > left) {
            x = left;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        Box b{x, y, w, h};
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
        return b;
    }
    void NewRow(double gap = 18) {
        // A row without items adds no space, so calling this twice in succession moves y only
        // once.
        if (rowHeight > 0) {
            y += rowHeight + gap;
        }
        x = left;
        rowHeight = 0;
    }
};

void Heading(cairo_t* cr, Cursor& c, const std::string& text) {
    // The measuring pass does not call Heading but repeats its steps, NewRow(30) and 46 more, in
    // several places. A change to either number has to be made there too.
    c.NewRow(30);
    Label(cr, c.left, c.y + 28, text, 26, art::Hex(0xffffff), kTitleFont);
    c.y += 46;
}

// Wide enough for the sprite and its label.
double ItemWidth(cairo_t* cr, const std::string& label, double spriteWidth) {
    // The size 13 must match the one the item labels are drawn with, or long names would run into
    // the next item.
    return std::max(spriteWidth, art::MeasureText(cr, kLabelFont, 13, label).width + 6);
}

void SpriteItem(cairo_t* cr, Cursor& c, const std::string& name, const platform::SpritePtr& sprite,
                double maxW, double maxH) {
    // Sprites are shrunk to fit and never enlarged: one 520 wide with a limit of 260 is halved,
    // one 100 wide keeps its size.
    double scale = std::min({1.0, maxW / sprite->Width(), maxH / sprite->Height()});
    double w = ItemWidth(cr, name, sprite->Width() * scale), h = sprite->Height() * scale;
    // The extra 24 holds the label, whose baseline lies 17 below the picture. The measuring pass
    // reserves the same amount.
    Box b = c.Place(w, h + 24);
    Box at{b.x + (w - sprite->Width() * scale) / 2, b.y, sprite->Width() * scale, h};
    Plate(cr, at);
    art::DrawSprite(cr, *sprite, at);
    Label(cr, b.x, b.y + h + 17, name, 13);
}

void FigurePlot(cairo_t* cr, const Box& b, const DancePointSet& pts, const std::string& name) {
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    art::SetColor(cr, art::Hex(0x14472e));
    cairo_fill(cr);
    for (size_t i = 0; i < pts.size(); ++i) {
        // Points are fractions of the box, so (0.5, 0.5) falls in its centre whatever the plot's
        // size.
        double x = b.x + pts[i].x * b.w, y = b.y + pts[i].y * b.h;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    // Joins the last point to the first. With an empty set there is no current point, so nothing
    // is drawn and only the plate and the name remain.
    cairo_close_path(cr);
    art::SetColor(cr, art::Hex(0xf2c14e));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (!pts.empty()) {
        cairo_arc(cr, b.x + pts[0].x * b.w, b.y + pts[0].y * b.h, 3.5, 0, 2 * M_PI);
        art::SetColor(cr, art::Hex(0xff6b6b));
        cairo_fill(cr);
    }
    Label(cr, b.x, b.y + b.h + 16, name, 13);
}

// The pieces put together as a table would show them, in window pixels.
void PaintTablePreview(cairo_t* cr, const art::ArtBundle& bundle, int setIndex, int backIndex,
                       int backgroundIndex) {
    // Everything here is in window pixels; the caller scales the context down. The three indices
    // go straight into the lists, so each must name an existing face set, card back or background.
    const art::ArtMetrics& m = bundle.metrics;
    const ImageSettings& im = *bundle.images;
    const UiSprites& ui = *bundle.ui;
    const art::CardTemplateLayout& layout = bundle.cardTemplate->layout;
    const art::FaceSet& set = bundle.faceSets[setIndex];
    const double W = m.windowWidth, H = m.windowHeight, cw = m.cardWidth, ch = m.cardHeight, u = m.unit;
    const bool portrait = W <= H;
    art::DrawSprite(cr, portrait ? *im.backgroundPortrait[backgroundIndex] : *im.background[backgroundIndex],
                    {0, 0, W, H});
    // Seven columns leave eight equal gaps, counting both edges. For a width of 1080 and cards of
    // 146 the gap is 7.25, so column 0 starts at 7.25 and column 1 at 160.5.
    const double gap = (W - 7 * cw) / 8;
    auto colX = [&](int i) { return gap + i * (cw + gap); };
    auto face = [&](double x, double y, int suit, int rank) {
        art::ComposeCard(cr, {x, y, cw, ch}, layout, set, suit, rank);
    };
    auto back = [&](double x, double y) {
        art::DrawSprite(cr, *im.cardbackHiResolurion[backIndex], {x, y, cw, ch});
    };
    // Must be called before the card it belongs to, since whatever is drawn later covers it.
    auto shadow = [&](double x, double y) {
        art::RoundedRect(cr, {x + 1, y + 3 * u, cw, ch}, cw * 0.07);
        art::SetColor(cr, Rgb{0, 0, 0, 0.25});
        cairo_fill(cr);
    };

    const double barH = 120 * u;
    DrawSliced(cr, *ui.hudBar, {8 * u, 8 * u, W - 16 * u, barH});
    const char* stats[3] = {"Score:120", "Moves:14", "Time:02:35"};
    for (int i = 0; i < 3; ++i) {
        art::DrawTextAt(cr, kTitleFont, 38 * u, stats[i], W * (i + 0.5) / 3, 8 * u + barH / 2,
                        art::Hex(0xffffff));
    }

    // The bar ends at 128 units, which leaves 42 units of felt above the top row.
    double top = barH + 50 * u;
    for (int f = 0; f < 4; ++f) {
        const int foundationSuit[4] = {1, 0, 2, 3};
        art::DrawSprite(cr, *ui.foundationMark[foundationSuit[f]], {colX(f), top, cw, ch});
    }
    shadow(colX(0), top);
    face(colX(0), top, 1, 0);
    shadow(colX(2), top);
    face(colX(2), top, 2, 0);
    shadow(colX(2), top);
    face(colX(2), top, 2, 1);
    // Three cards fanned by 26 % of a card's width; the formulas give suits 0, 3, 2 and ranks 3,
    // 7, 11.
    for (int i = 0; i < 3; ++i) {
        double x = colX(4) + i * cw * 0.26;
        shadow(x, top);
        face(x, top, (i * 3) % 4, 3 + i * 4);
    }
    shadow(colX(6), top);
    back(colX(6), top);

    double tableau = top + ch + 40 * u;
    const int downCounts[7] = {0, 1, 2, 3, 4, 5, 6};
    // Each pair is a suit and a rank, listed from the covered card to the open end. A suit of -1
    // ends the column, and the rank beside it is not read.
    const int upCards[7][3][2] = {{{3, 12}, {1, 11}, {2, 10}}, {{0, 8}, {-1, 0}, {-1, 0}},
                                  {{2, 5}, {0, 4}, {-1, 0}},   {{1, 9}, {-1, 0}, {-1, 0}},
                                  {{3, 6}, {1, 5}, {3, 4}},    {{0, 11}, {-1, 0}, {-1, 0}},
                                  {{2, 12}, {0, 11}, {-1, 0}}};
    for (int c = 0; c < 7; ++c) {
        double y = tableau;
        // Face-down cards show 12 % of their height and open ones 27 %. The last column, with six
        // down and two open, therefore ends 0.72 + 0.27 + 1 = 1.99 card heights below its top.
        for (int d = 0; d < downCounts[c]; ++d) {
            shadow(colX(c), y);
            back(colX(c), y);
            y += ch * 0.12;
        }
        for (int k = 0; k < 3 && upCards[c][k][0] >= 0; ++k) {
            shadow(colX(c), y);
            face(colX(c), y, upCards[c][k][0], upCards[c][k][1]);
            y += ch * 0.27;
        }
    }

    const double bottomH = 190 * u;
    DrawSliced(cr, *ui.hudBar, {8 * u, H - bottomH - 8 * u, W - 16 * u, bottomH});
    const platform::SpritePtr icons[5] = {ui.iconNewGame, ui.iconUndo, ui.iconHint, ui.iconStatistics,
                                          ui.iconOptions};
    const char* names[5] = {"New", "Undo", "Hint", "Stats", "Options"};
    for (int i = 0; i < 5; ++i) {
        // The buttons sit at the centres of five equal parts, 10 %, 30 % and so on up to 90 % of
        // the width, raised by 18 units to make room for their captions.
        double cx = W * (i + 0.5) / 5, cy = H - bottomH / 2 - 8 * u - 18 * u;
        double b = 110 * u, ic = 64 * u;
        art::DrawSprite(cr, *ui.buttonRound, {cx - b / 2, cy - b / 2, b, b});
        art::DrawSprite(cr, *icons[i], {cx - ic / 2, cy - ic / 2, ic, ic});
        art::DrawTextAt(cr, kLabelFont, 28 * u, names[i], cx, cy + b / 2 + 24 * u, art::Hex(0xe8ecf0));
    }
}

}  // namespace

bool WriteArtSheet(const std::string& pngPath, int windowWidth, int windowHeight) {
    art::ArtBundle bundle = art::BuildArt(windowWidth, windowHeight);
    const art::ArtMetrics& m = bundle.metrics;
    const ImageSettings& images = *bundle.images;
    const art::CardTemplateLayout& layout = bundle.cardTemplate->layout;
    const double gap = std::max(8.0, m.cardWidth * 0.08);
    const double margin = 40;
    // Wide enough for a full suit of thirteen cards in one row, but at least 1400. Cards of 146
    // have gaps of 11.68, which gives 80 + 1898 + 140.16, cut to 2118.
    const int width = std::max(1400, static_cast<int>(margin * 2 + 13 * m.cardWidth + 12 * gap));

    // Lay out twice: once to measure the height, once to paint.
    auto paint = [&](cairo_t* cr, bool draw) -> double {
        // Each pass starts with a fresh cursor at the same place. Every step that moves it must
        // also happen when draw is false, or the sheet would come out too short or too tall for
        // what is painted.
        Cursor c;
        c.left = c.x = margin;
        c.right = width - margin;
        c.y = margin;
        // Runs the step only in the painting pass. A step that moves the cursor inside it needs a
        // matching move outside, as the headings have.
        auto painter = [&](const std::function<void()>& fn) {
            if (draw) {
                fn();
            }
        };
        painter([&] {
            Label(cr, margin, c.y + 30,
                  "Art sheet for a " + std::to_string(m.windowWidth) + " x " +
                      std::to_string(m.windowHeight) + " window: cards " + std::to_string(m.cardWidth) +
                      " x " + std::to_string(m.cardHeight) + " px",
                  30, art::Hex(0xffffff), kTitleFont);
        });
        c.y += 50;
        {
            // Four tables dressed with different sets, backs and backgrounds.
            const int looks[4][3] = {{0, 0, 0}, {1, 5, 1}, {2, 3, 6}, {3, 6, 4}};
            // Shares the width between the margins among four previews and three gaps of 20, the
            // gap given to Place below. On a sheet 2118 wide with a 1080 window each preview is
            // 494.5 wide, a scale of about 0.458.
            double scale = (width - 2 * margin - 3 * 20) / 4.0 / m.windowWidth;
            double pw = m.windowWidth * scale, ph = m.windowHeight * scale;
            painter([&] { Heading(cr, c, "Table previews"); });
            if (!draw) {
                c.NewRow(30);
                c.y += 46;
            }
            for (int i = 0; i < 4; ++i) {
                Box b = c.Place(pw, ph + 24, 20);
                painter([&] {
                    cairo_save(cr);
                    // The clip is set while the context is still in sheet pixels; only then do the
                    // move and scale let the preview draw in window pixels.
                    cairo_rectangle(cr, b.x, b.y, pw, ph);
                    cairo_clip(cr);
                    cairo_translate(cr, b.x, b.y);
                    cairo_scale(cr, scale, scale);
                    PaintTablePreview(cr, bundle, looks[i][0], looks[i][1], looks[i][2]);
                    cairo_restore(cr);
                    // The caption leaves out the first five characters of the back's name. substr
                    // throws when a name is shorter than that, so every back needs at least five.
                    Label(cr, b.x, b.y + ph + 17,
                          bundle.faceSets[looks[i][0]].group.nameGroup + ", " +
                              images.cardbackHiResolurion[looks[i][1]]->Name().substr(5) + ", " +
                              images.background[looks[i][2]]->Name(),
                          13);
                });
            }
            c.NewRow();
        }
        for (size_t setIndex = 0; setIndex < bundle.faceSets.size(); ++setIndex) {
            const art::FaceSet& set = bundle.faceSets[setIndex];
            const CardFaceGroup& g = set.group;
            painter([&] { Heading(cr, c, "Face set " + std::to_string(setIndex) + ": " + g.nameGroup); });
            if (!draw) {
                c.NewRow(30);
                c.y += 46;
            }
            // Four rows, three gaps between them and a rim of one gap above and below. The plate
            // starts one gap above c.y, so adding this height also leaves a gap after it.
            double felt = 4 * m.cardHeight + 3 * gap + 2 * gap;
            painter([&] {
                cairo_rectangle(cr, margin - gap, c.y - gap, width - 2 * margin + 2 * gap, felt);
                art::SetColor(cr, art::Hex(0x1d6b43));
                cairo_fill(cr);
            });
            // Suits in the foundation order of the table: Heart, Diamonds, Clubs, Spades.
            const int suitOrder[4] = {1, 0, 2, 3};
            for (int row = 0; row < 4; ++row) {
                for (int rank = 0; rank < 13; ++rank) {
                    // The grid is placed by arithmetic, not through the cursor, which is why c.y
                    // is moved by hand afterwards.
                    Box card{margin + rank * (m.cardWidth + gap), c.y + row * (m.cardHeight + gap),
                             static_cast<double>(m.cardWidth), static_cast<double>(m.cardHeight)};
                    painter([&] { art::ComposeCard(cr, card, layout, set, suitOrder[row], rank); });
                }
            }
            c.y += felt;
            c.NewRow();
            // The measuring branch repeats the scale and box size of SpriteItem, so the two have
            // to be changed together.
            auto item = [&](const std::string& name, const platform::SpritePtr& s, double maxW, double maxH) {
                if (draw) {
                    SpriteItem(cr, c, name, s, maxW, maxH);
                } else {
                    double scale = std::min({1.0, maxW / s->Width(), maxH / s->Height()});
                    c.Place(ItemWidth(cr, name, s->Width() * scale), s->Height() * scale + 24);
                }
            };
            item("blankCard", g.blankCard, 400, 400);
            for (int s = 0; s < 4; ++s) {
                item("suitLarge[" + std::to_string(s) + "]", g.suitLarge[s], 200, 200);
            }
            const char* court[3] = {"Jack", "Queen", "King"};
            for (int k = 0; k < 3; ++k) {
                item(std::string(court[k]) + (g.useIconColor ? " (tinted)" : ""), set.court.cardsObject[k],
                     400, 400);
            }
            item("cardFacesIcon", images.cardFacesIcon[setIndex], 300, 300);
            // A tableau column as the table fans it: each covered card shows its top quarter.
            {
                // Five covered cards show a quarter each and the last shows whole, so the column
                // is 2.25 cards high: 459 for a card height of 204.
                const double peek = m.cardHeight * 0.25;
                const int ranks[6] = {12, 11, 10, 9, 8, 0};
                const int suits[6] = {3, 1, 2, 0, 3, 1};
                double colW = m.cardWidth + 8, colH = m.cardHeight + 5 * peek;
                Box b = c.Place(colW, colH + 24);
                painter([&] {
                    cairo_rectangle(cr, b.x - 4, b.y - 4, colW, colH + 8);
                    art::SetColor(cr, art::Hex(0x1d6b43));
                    cairo_fill(cr);
                    for (int i = 0; i < 6; ++i) {
                        Box card{b.x, b.y + i * peek, static_cast<double>(m.cardWidth),
                                 static_cast<double>(m.cardHeight)};
                        art::ComposeCard(cr, card, layout, set, suits[i], ranks[i]);
                    }
                    Label(cr, b.x, b.y + colH + 17, "column, 25 % showing", 13);
                });
            }
            // The number pictures are read only for sets that use them; the others show their
            // ranks as text.
            if (g.useImageTextNumber) {
                c.NewRow();
                for (int r = 0; r < 13; ++r) {
                    item("numbersRed", g.numbersRed[r], 200, 200);
                }
                for (int r = 0; r < 13; ++r) {
                    item("numbersBlack", g.numbersBlack[r], 200, 200);
                }
            }
            c.NewRow();
            painter([&] {
                Label(cr, margin, c.y + 4,
                      std::string("rank as ") +
                          (g.useImageTextNumber ? "pictures" : "text in " + g.font.fileName) +
                          (g.useIconColor ? ", court pictures tinted by suit colour"
                                          : ", full-colour court pictures"),
                      14);
            });
            // Room for the line of text above, which is painted straight at the margin and does
            // not go through the cursor.
            c.y += 16;
        }
        auto item = [&](const std::string& name, const platform::SpritePtr& s, double maxW, double maxH) {
            if (draw) {
                SpriteItem(cr, c, name, s, maxW, maxH);
            } else {
                double scale = std::min({1.0, maxW / s->Width(), maxH / s->Height()});
                c.Place(ItemWidth(cr, name, s->Width() * scale), s->Height() * scale + 24);
            }
        };
        auto heading = [&](const std::string& text) {
            if (draw) {
                Heading(cr, c, text);
            } else {
                c.NewRow(30);
                c.y += 46;
            }
        };
        heading("cardbackHiResolurion");
        for (size_t i = 0; i < images.cardbackHiResolurion.size(); ++i) {
            item(std::to_string(i) + " " + images.cardbackHiResolurion[i]->Name().substr(5),
                 images.cardbackHiResolurion[i], 400, 400);
        }
        heading("background / backgroundPortrait (needADCount, spId)");
        for (size_t i = 0; i < images.background.size(); ++i) {
            // Lock data and the portrait list are read with the landscape index, so all three
            // lists must run in the same order and neither of the others may be shorter.
            const auto& lock = images.backGroundDefaultLockData[i];
            std::string tag =
                " (" + std::to_string(lock.needADCount) + ", " + std::to_string(lock.spId) + ")";
            item(std::to_string(i) + " " + images.background[i]->Name() + tag, images.background[i], 340,
                 200);
            item("portrait", images.backgroundPortrait[i], 120, 200);
        }
        heading("spBackGround / spBackGroundPortrait");
        for (size_t i = 0; i < images.spBackGround.size(); ++i) {
            item(images.spBackGround[i]->Name(), images.spBackGround[i], 340, 200);
            item("portrait", images.spBackGroundPortrait[i], 120, 200);
        }
        heading("medal");
        for (const auto& medal : images.medal) {
            item(medal->Name(), medal, 200, 200);
        }
        heading("UiSprites");
        for (const auto& [name, sprite] : bundle.ui->All()) {
            item(name, sprite, 260, 300);
        }
        heading("Sliced sprites stretched");
        for (const auto& [name, sprite] : bundle.ui->All()) {
            // The left border alone decides whether a sprite counts as sliced here.
            if (sprite->border[0] <= 0) {
                continue;
            }
            // A width of 420 and 90 % of the sprite's own height test the slicing in both
            // directions at once.
            Box b = c.Place(420, sprite->Height() * 0.9 + 24);
            painter([&] {
                Box at{b.x, b.y, 420, sprite->Height() * 0.9};
                Plate(cr, at);
                DrawSliced(cr, *sprite, at);
                Label(cr, b.x, b.y + at.h + 17, name, 13);
            });
        }
        heading("AnimationSettings (red dot: point 0)");
        AnimationSettings figures = figures::BuildAnimationSettings();
        // Nine figures fill a row: eight gaps of 18, the cursor's default, are taken off first. A
        // sheet 2118 wide gives plots of about 210.
        double fw = (width - 2 * margin - 8 * 18) / 9.0;
        for (const auto& [name, member] : AnimationSettings::Figures()) {
            Box b = c.Place(fw, fw * 1.3 + 22);
            painter([&, name = name, member = member] {
                FigurePlot(cr, {b.x, b.y, fw, fw * 1.3}, figures.*member, name);
            });
        }
        // Moves below the last row, without which the height returned would leave that row out.
        c.NewRow();
        return c.y + margin;
    };

    // Measuring text needs a cairo context before the sheet's height is known, so a single pixel
    // stands in for the sheet during the first pass.
    platform::PixelBuffer probe = art::PaintPixels(1, 1, [](cairo_t*, double, double) {});
    double height = 0;
    {
        cairo_surface_t* s = art::SurfaceOn(probe);
        cairo_t* cr = cairo_create(s);
        height = paint(cr, false);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    // The height is rounded up so that a fractional last row of pixels is not cut off.
    platform::PixelBuffer sheet =
        art::PaintPixels(width, static_cast<int>(std::ceil(height)), [&](cairo_t* cr, double, double) {
            art::SetColor(cr, kSheet);
            cairo_paint(cr);
            paint(cr, true);
        });
    bool ok = art::WritePng(sheet, pngPath);
    if (ok) {
        platform::Log::Info("Art sheet written to " + pngPath);
    }
    return ok;
}

bool DumpSounds(const std::string& dir) {
    // With an error code the call reports failure without throwing, and a directory that already
    // exists is not an error.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        platform::Log::Error("Could not create " + dir + ": " + ec.message());
        return false;
    }
    SoundSettings s = sound::BuildSoundSettings();
    std::vector<platform::AudioClipPtr> clips;
    for (const auto* list : {&s.up, &s.down, &s.win, &s.claps}) {
        clips.insert(clips.end(), list->begin(), list->end());
    }
    // The single clips are named one by one, so a sound added to SoundSettings is written only
    // once it is listed here. Each pointer is dereferenced below and must not be null.
    for (const auto& clip : {s.buttonClick, s.destroyTwoCard, s.destroyKCard, s.missCard, s.clearRowCard,
                             s.startNew, s.touchCard, s.undoCard, s.drawCard, s.hintCard}) {
        clips.push_back(clip);
    }
    bool ok = true;
    for (const auto& clip : clips) {
        std::string file = clip->name;
        // The clip's name becomes the file name with spaces turned into underscores, so clips need
        // distinct names to get files of their own.
        std::replace(file.begin(), file.end(), ' ', '_');
        // WriteWav stands before && so that it still runs after an earlier failure: one bad file
        // makes the result false but does not stop the rest.
        ok = sound::WriteWav(*clip, (std::filesystem::path(dir) / (file + ".wav")).string()) && ok;
    }
    if (ok) {
        platform::Log::Info("Sounds written to " + dir);
    }
    return ok;
}
