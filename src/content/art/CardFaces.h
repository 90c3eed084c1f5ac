#pragma once

#include <cairo.h>

#include <array>
#include <string>
#include <vector>

#include "content/art/Paint.h"
#include "table/ImageSettings.h"

namespace art {

// A rectangle in fractions of the card: left, top, right, bottom.
struct CardRect {
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    Box On(const Box& card) const {
        return {card.x + x0 * card.w, card.y + y0 * card.h, (x1 - x0) * card.w, (y1 - y0) * card.h};
    }
};

// Where the card template puts the pieces every face set shares: the rank label (text or rank picture)
// in the top-left corner and the small suit icon in the top-right corner, both inside the top 25 % of
// the card so that a card covered in a column still reads.
struct CardTemplateLayout {
    int cardWidth = 0;
    int cardHeight = 0;
    CardRect rankLabel;
    CardRect suitIcon;
};

// The picture objects of one face set's Jack, Queen and King, and where they sit on the card.
struct CourtArt {
    std::string name;
    std::array<platform::SpritePtr, 3> cardsObject;
    CardRect rect;
};

struct FaceSet {
    CardFaceGroup group;
    CourtArt court;
};

CardTemplateLayout MakeCardLayout(int cardWidth);
std::vector<FaceSet> BuildFaceSets(const CardTemplateLayout& layout);

// Draws a sprite stretched into the box, multiplied by a tint when one is given.
void DrawSprite(cairo_t* cr, const platform::Sprite& sprite, const Box& dst,
                const ImageColor* tint = nullptr);

// Composes one face the way the card items do: blank card, large suit (or the court picture), rank label
// and suit icon. rankIndex is 0 (Ace) to 12 (King).
void ComposeCard(cairo_t* cr, const Box& card, const CardTemplateLayout& layout, const FaceSet& set, int suit,
                 int rankIndex);

std::string RankText(int rankIndex);

}  // namespace art
