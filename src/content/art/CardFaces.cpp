/*
 * Turns a small table of design recipes into sets of card sprites and layers those sprites into
 * finished faces. MakeCardLayout fixes the pixel size and the places of the rank label and small
 * icon; BuildFaceSets then paints the blank, pips, rank pictures and court pictures of each recipe
 * at that size. ComposeCard draws them into a target box, back to front. It needs the layout the
 * set was built with, because the pip offsets are stored in that layout's pixels.
 */
#include "content/art/CardFaces.h"

#include <algorithm>
#include <cmath>

#include "content/art/CourtPictures.h"
#include "content/art/SuitShapes.h"
#include "logic/Card.h"

namespace art {
namespace {

ImageColor ToImageColor(const Rgb& c) {
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
            static_cast<float>(c.a)};
}
Rgb ToRgb(const ImageColor& c) {
    return {c.r, c.g, c.b, c.a};
}

enum class BlankStyle { Ivory, Clean, Soft, Parchment };

// One row of the design table. Recipes fills the rows by position, so a field added or moved here
// must be added or moved there in the same place. Sizes stay fractions until BuildFaceSets turns
// them into pixels.
struct FaceRecipe {
    std::string name;
    BlankStyle blank;
    SuitStyle suits;
    Rgb red;
    Rgb black;
    bool suitGradient;
    bool rankPictures;
    std::string rankFont;
    double textSize;  // fraction of card height, when the rank is text
    double pipSize;   // large suit, fraction of card width
    double pipTop;    // fraction of card height
    CourtStyle court;
    bool courtTinted;
};

std::vector<FaceRecipe> Recipes() {
    return {
        {"Classic", BlankStyle::Ivory, SuitStyle::Classic, Hex(0xc21f2c), Hex(0x1c1c22), false, false,
         "DejaVuSerif-Bold.ttf", 0.165, 0.50, 0.37, CourtStyle::RoyalFigure, false},
        {"Big Index", BlankStyle::Clean, SuitStyle::Rounded, Hex(0xe0202d), Hex(0x101014), false, true,
         "DejaVuSansCondensed-Bold.ttf", 0.0, 0.54, 0.40, CourtStyle::Emblem, true},
        {"Modern", BlankStyle::Soft, SuitStyle::Geometric, Hex(0xe23a4e), Hex(0x263048), true, false,
         "DejaVuSans-Bold.ttf", 0.15, 0.48, 0.38, CourtStyle::Medallion, true},
        {"Vintage", BlankStyle::Parchment, SuitStyle::Classic, Hex(0x9c1d1d), Hex(0x2b2119), true, true,
         "DejaVuSerifCondensed-Bold.ttf", 0.0, 0.50, 0.37, CourtStyle::VintageFigure, false},
    };
}

void PaintBlank(cairo_t* cr, double w, double h, BlankStyle style) {
    // The outline is at least one pixel wide, and the box is pulled in by half of it so that the
    // stroke stays inside the sprite. With w = 220 the line is 2 and the box runs from 1 to 219,
    // so the stroke covers 0 to 220.
    double line = std::max(1.0, w / 110.0);
    Box card{line / 2, line / 2, w - line, h - line};
    double radius = w * (style == BlankStyle::Soft ? 0.09 : 0.07);
    // The fills below and the outline stroke after the switch share this path, so each case has to
    // leave it in place and end with the edge colour as the source.
    RoundedRect(cr, card, radius);
    switch (style) {
        case BlankStyle::Ivory:
            FillVertical(cr, card, Hex(0xfffdf7), Hex(0xf3efe4));
            SetColor(cr, Hex(0x8f8a80));
            break;
        case BlankStyle::Clean:
            FillVertical(cr, card, Hex(0xffffff), Hex(0xf4f5f7));
            SetColor(cr, Hex(0x9aa0a8));
            break;
        case BlankStyle::Soft:
            FillVertical(cr, card, Hex(0xfbfcfe), Hex(0xe9edf3));
            SetColor(cr, Hex(0x8c96a8));
            break;
        case BlankStyle::Parchment: {
            FillVertical(cr, card, Hex(0xfbf1da), Hex(0xecdab4));
            // Aged paper: a faint warm blotch toward the edges.
            cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, h * 0.2, w / 2, h / 2, h * 0.7);
            // Clear up to 0.2 h from the centre, then browner outward. On a 100 x 140 blank the
            // box's corner lies about 86 from the centre, between the radii 28 and 98, so the
            // alpha there is about 0.18.
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.38, 0.15, 0.22);
            cairo_set_source(cr, p);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(p);
            SetColor(cr, Hex(0x7a5a34));
            break;
        }
    }
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    if (style == BlankStyle::Parchment || style == BlankStyle::Ivory) {
        // A hairline inner frame, printed a little inside the edge.
        Box inner = card.Inset(w * 0.035);
        RoundedRect(cr, inner, radius * 0.6);
        SetColor(cr, style == BlankStyle::Parchment ? Hex(0x9a7444, 0.55) : Hex(0xc9c2b2, 0.6));
        cairo_set_line_width(cr, line * 0.8);
        cairo_stroke(cr);
    }
    // A soft highlight along the top edge lifts the card off the table.
    RoundedRect(cr, card.Inset(line), radius);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 0, 0, h * 0.12);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0);
    cairo_set_source(cr, gloss);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_pattern_destroy(gloss);
}

void PaintSuit(cairo_t* cr, double w, double h, int suit, const FaceRecipe& r) {
    Rgb color = IsRedSuit(suit) ? r.red : r.black;
    double size = std::min(w, h) * 0.96;
    SuitPath(cr, suit, r.suits, w / 2, h / 2, size);
    if (r.suitGradient) {
        FillVertical(cr, {0, 0, w, h}, color.Shade(0.18), color.Shade(-0.18));
    } else {
        SetColor(cr, color);
        cairo_fill_preserve(cr);
    }
    cairo_new_path(cr);
    if (r.suitGradient) {
        // A soft light from the top left gives the pip a printed-ink sheen.
        cairo_save(cr);
        // The path was cleared above, so it is built again as the clip. Save and restore enclose
        // it because a cairo clip can only be narrowed and would otherwise limit whatever is drawn
        // next.
        SuitPath(cr, suit, r.suits, w / 2, h / 2, size);
        cairo_clip(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.32, h * 0.25, 0, w * 0.32, h * 0.25, w * 0.55);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.28);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
}

void PaintRank(cairo_t* cr, double w, double h, int rankIndex, const Rgb& color, const FaceRecipe& r) {
    std::string text = RankText(rankIndex);
    Box box{w * 0.02, h * 0.04, w * 0.96, h * 0.92};
    if (r.blank == BlankStyle::Parchment) {
        // Engraved look: a pale offset under the ink.
        Box under = box;
        under.x += h * 0.03;
        under.y += h * 0.03;
        DrawTextIn(cr, r.rankFont, text, under, Rgb{0.55, 0.4, 0.2, 0.25}, 0.62);
    }
    DrawTextIn(cr, r.rankFont, text, box, color, 0.62);
}

}  // namespace

std::string RankText(int rankIndex) { return RankLabel(rankIndex); }

// Widths below 16 are raised to 16, which also keeps the divisor below from being zero. A width of
// 200 gives a height of 280.
CardTemplateLayout MakeCardLayout(int cardWidth) {
    CardTemplateLayout layout;
    layout.cardWidth = std::max(16, cardWidth);
    layout.cardHeight = static_cast<int>(std::lround(layout.cardWidth * 1.4));
    layout.rankLabel = {0.05, 0.028, 0.50, 0.232};
    double icon = 0.28;  // of the width, square
    // The icon's height is a fraction of the card's height, so the width fraction is rescaled to
    // keep the icon square: for 200 x 280, 0.28 * 200 / 280 = 0.2, and both sides come to 56
    // pixels.
    double iconH = icon * layout.cardWidth / layout.cardHeight;
    layout.suitIcon = {0.66, 0.04, 0.66 + icon, 0.04 + iconH};
    return layout;
}

std::vector<FaceSet> BuildFaceSets(const CardTemplateLayout& layout) {
    std::vector<FaceSet> sets;
    const int w = layout.cardWidth;
    const int h = layout.cardHeight;
    const int labelW = static_cast<int>(std::lround((layout.rankLabel.x1 - layout.rankLabel.x0) * w));
    const int labelH = static_cast<int>(std::lround((layout.rankLabel.y1 - layout.rankLabel.y0) * h));
    for (const FaceRecipe& r : Recipes()) {
        FaceSet set;
        CardFaceGroup& g = set.group;
        g.nameGroup = r.name;
        g.blankCard = MakeSprite(
            r.name + " blank", w, h,
            [style = r.blank](cairo_t* cr, double pw, double ph) { PaintBlank(cr, pw, ph, style); });
        const int pip = static_cast<int>(std::lround(r.pipSize * w));
        for (int suit = 0; suit < 4; ++suit) {
            g.suitLarge.push_back(
                MakeSprite(r.name + " suit " + std::to_string(suit), pip, pip,
                           [suit, r](cairo_t* cr, double pw, double ph) { PaintSuit(cr, pw, ph, suit, r); }));
            g.rotationZSuit.push_back(0.0f);
            // Each pair holds the space before and after the pip, so pair plus pip adds up to the
            // card's size. For Classic at 200 x 280 the pip is 100, the sides are 50 and 50, and
            // the top is 104 (0.37 * 280 rounded), which leaves 76 below.
            float side = static_cast<float>((w - pip) / 2.0);
            float top = static_cast<float>(std::lround(r.pipTop * h));
            g.offsetSuitLarge.push_back({side, static_cast<float>(w - pip) - side});
            g.offsetTopBottomSuitLarge.push_back({top, static_cast<float>(h - pip) - top});
        }
        g.colorRed = ToImageColor(r.red);
        g.colorBlack = ToImageColor(r.black);
        g.colorGradient = {ToImageColor(r.black.Shade(0.2)), ToImageColor(r.black)};
        g.useImageTextNumber = r.rankPictures;
        g.font = {r.rankFont, static_cast<float>(std::max(1.0, r.textSize * h)), true};
        for (int rank = 0; rank < 13; ++rank) {
            auto make = [&](const std::string& tag, Rgb color) {
                return MakeSprite(r.name + " rank " + tag + " " + RankText(rank), labelW, labelH,
                                  [rank, color, r](cairo_t* cr, double pw, double ph) {
                                      PaintRank(cr, pw, ph, rank, color, r);
                                  });
            };
            g.numbersRed.push_back(make("red", r.red));
            g.numbersBlack.push_back(make("black", r.black));
            g.numbers.push_back(make("white", Rgb{1, 1, 1, 1}));
        }
        g.useIconColor = r.courtTinted;
        g.cardsRankHasIcon = {10, 11, 12};

        set.court.name = r.name;
        set.court.rect = {0.075, 0.262, 0.925, 0.962};
        const int cw = static_cast<int>(std::lround((set.court.rect.x1 - set.court.rect.x0) * w));
        const int ch = static_cast<int>(std::lround((set.court.rect.y1 - set.court.rect.y0) * h));
        static const char* kCourtNames[3] = {"Jack", "Queen", "King"};
        // k is the index into kCourtNames and cardsObject and also the CourtRank value, so all
        // three must keep the order Jack, Queen, King. ComposeCard reaches the same slot as rank -
        // 10.
        for (int k = 0; k < 3; ++k) {
            set.court.cardsObject[k] =
                MakeSprite(r.name + " " + kCourtNames[k], cw, ch,
                           [k, style = r.court](cairo_t* cr, double pw, double ph) {
                               PaintCourt(cr, pw, ph, static_cast<CourtRank>(k), style);
                           });
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

void DrawSprite(cairo_t* cr, const platform::Sprite& sprite, const Box& dst, const ImageColor* tint) {
    const platform::PixelBuffer& src = sprite.Pixels();
    platform::PixelBuffer tinted;
    const platform::PixelBuffer* use = &src;
    if (tint != nullptr) {
        tinted = src;
        for (uint32_t& p : tinted.argb) {
            // ARGB32 pixels hold colour already multiplied by alpha, so no channel may exceed
            // alpha. The clamp to a keeps that rule after tinting: with a = 128, a red of 128
            // times 1.5 would be 192 and is cut to 128.
            uint32_t a = p >> 24;
            uint32_t r = static_cast<uint32_t>(((p >> 16) & 0xff) * tint->r);
            uint32_t g = static_cast<uint32_t>(((p >> 8) & 0xff) * tint->g);
            uint32_t b = static_cast<uint32_t>((p & 0xff) * tint->b);
            a = static_cast<uint32_t>(a * tint->a);
            p = (a << 24) | (std::min(r, a) << 16) | (std::min(g, a) << 8) | std::min(b, a);
        }
        use = &tinted;
    }
    // The surface wraps the pixels without copying them, which is why tinted is declared outside
    // the branch: it has to outlive the surface. The surface serves only as a source, so the
    // const_cast leads to no write. The stride assumes rows without padding.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(use->argb.data())), CAIRO_FORMAT_ARGB32,
        use->width, use->height, use->width * 4);
    cairo_save(cr);
    cairo_translate(cr, dst.x, dst.y);
    cairo_scale(cr, dst.w / use->width, dst.h / use->height);
    cairo_set_source_surface(cr, s, 0, 0);
    // Set after the source, because the filter belongs to the pattern that
    // cairo_set_source_surface has just created.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, use->width, use->height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

void ComposeCard(cairo_t* cr, const Box& card, const CardTemplateLayout& layout, const FaceSet& set, int suit,
                 int rankIndex) {
    // A negative rank draws nothing, not even the blank. Otherwise the rank must be at most 12 and
    // the suit 0 to 3, since both are used as indexes below.
    if (rankIndex < 0) {
        return;
    }
    const CardFaceGroup& f = set.group;
    // Scale from layout pixels to the target box. At half size a layout 200 wide gives sx = 0.5,
    // so a pip offset of 50 becomes 25 and the pip's width 100 - (50 + 50) * 0.5 = 50.
    double sx = card.w / layout.cardWidth;
    double sy = card.h / layout.cardHeight;
    DrawSprite(cr, *f.blankCard, card);
    bool showMain = true;
    for (int entry : f.cardsRankHasIcon) {
        if (entry == rankIndex && entry >= 10 && entry <= 12) {
            showMain = false;
            // Suits 0 and 1 take red here, while PaintSuit asks IsRedSuit; the two tests have to
            // agree, or the pip and the label would differ in colour.
            ImageColor tint = suit > 1 ? f.colorBlack : f.colorRed;
            DrawSprite(cr, *set.court.cardsObject[entry - 10], set.court.rect.On(card),
                       f.useIconColor ? &tint : nullptr);
        }
    }
    if (showMain) {
        Box main{card.x + f.offsetSuitLarge[suit].x * sx, card.y + f.offsetTopBottomSuitLarge[suit].x * sy,
                 card.w - (f.offsetSuitLarge[suit].x + f.offsetSuitLarge[suit].y) * sx,
                 card.h - (f.offsetTopBottomSuitLarge[suit].x + f.offsetTopBottomSuitLarge[suit].y) * sy};
        DrawSprite(cr, *f.suitLarge[suit], main);
    }
    DrawSprite(cr, *f.suitLarge[suit], layout.suitIcon.On(card));
    Box label = layout.rankLabel.On(card);
    if (f.useImageTextNumber) {
        const auto& pictures = suit > 1 ? f.numbersBlack : f.numbersRed;
        DrawSprite(cr, *pictures[rankIndex], label);
    } else {
        ImageColor c = suit > 1 ? f.colorBlack : f.colorRed;
        // The label draws its text at the font's size, centred in the label's box.
        DrawTextAt(cr, f.font.fileName, f.font.size * sy, RankText(rankIndex), label.Cx(), label.Cy(),
                   ToRgb(c));
    }
}

}  // namespace art
