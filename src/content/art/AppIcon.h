#pragma once

#include <string>

#include "platform/Sprite.h"

namespace art {

// The program's icon for the desktop: two fanned cards on a rounded square of table green, painted
// afresh at each size so the small ones stay crisp (a 16-pixel icon has no corner indices).
platform::PixelBuffer PaintAppIcon(int size);
// Writes the icon at that size as a PNG; false when the size is out of 8..1024 or the file cannot
// be written.
bool WriteAppIcon(int size, const std::string& pngPath);

}  // namespace art
