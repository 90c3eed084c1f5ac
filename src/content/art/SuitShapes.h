#pragma once

#include <cairo.h>

namespace art {

// Suit numbers as the cards carry them: 0 Diamonds, 1 Heart, 2 Clubs, 3 Spades.
enum class SuitStyle { Classic, Rounded, Geometric };

inline bool IsRedSuit(int suit) {
    return suit == 0 || suit == 1;
}

// Adds the suit's outline to the current path, filling a size x size box centred on (cx, cy).
void SuitPath(cairo_t* cr, int suit, SuitStyle style, double cx, double cy, double size);

}  // namespace art
