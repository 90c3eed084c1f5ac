#pragma once

#include <vector>

#include "platform/Sprite.h"
#include "table/ImageSettings.h"

namespace art {

struct BackgroundArt {
    std::vector<platform::SpritePtr> landscape;
    std::vector<platform::SpritePtr> portrait;
    std::vector<BackGroundDefaultLockData> lockData;
    std::vector<platform::SpritePtr> overlayLandscape;
    std::vector<platform::SpritePtr> overlayPortrait;
};

// Table backgrounds at full window size, painted when first shown. longSide x shortSide is the
// landscape picture, shortSide x longSide the portrait one.
BackgroundArt BuildBackgrounds(int longSide, int shortSide);

}  // namespace art
