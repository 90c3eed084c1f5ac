#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/Sprite.h"

// The windows' panels, title bands and buttons, painted whole at the size they are drawn, so a window's
// frame is one picture with no seams between slices. Sizes are in the pop-up canvas's reference units.
namespace window_art {

// The window's pixels per reference unit: its short side over 1080.
float PixelsPerUnit();

platform::SpritePtr Panel(platform::Vector2 size);
platform::SpritePtr Header(platform::Vector2 size);
// The choice buttons' skins in the order of a choice's skin index: slate, green, orange, red, blue.
std::vector<platform::SpritePtr> ButtonSkins(platform::Vector2 size);

}  // namespace window_art
