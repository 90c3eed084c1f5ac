#pragma once

#include <cairo.h>

namespace art {

enum class CourtRank { Jack = 0, Queen = 1, King = 2 };
// Figures are full colour and suit-neutral; emblems and medallions are white and grey, made to be tinted
// with the suit's colour.
enum class CourtStyle { RoyalFigure, VintageFigure, Emblem, Medallion };

void PaintCourt(cairo_t* cr, double w, double h, CourtRank rank, CourtStyle style);

}  // namespace art
