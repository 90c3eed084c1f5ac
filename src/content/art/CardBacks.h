#pragma once

#include <vector>

#include "platform/Sprite.h"

namespace art {

// Card backs at the card's pixel size: lattice, stripes, rings, waves, checks, stars, plain with a border,
// argyle and sunburst, each in its own colours.
std::vector<platform::SpritePtr> BuildCardBacks(int cardWidth, int cardHeight);

}  // namespace art
