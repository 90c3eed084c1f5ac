#pragma once

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform
class UiSprites;

// The small building steps every window builder shares.
namespace window_parts {

// The painted interface sprites, or none when the art was not registered (a bare test scene).
std::shared_ptr<UiSprites> Ui();
// A node of that size at that anchored position.
platform::GameObject* Node(const std::string& name, platform::GameObject* parent, platform::Vector2 position,
                           platform::Vector2 size);
// A node filling its parent, less the inset on every side.
platform::GameObject* Stretch(const std::string& name, platform::GameObject* parent, float inset = 0);
// A text that takes no presses.
platform::Text* Label(platform::GameObject* parent, const std::string& name, const std::string& text, int font,
                      platform::Color color, platform::TextAnchor align, platform::Vector2 position,
                      platform::Vector2 size, bool bold = false);
// The sprite (sliced when it has borders), or a plain fill of the fallback colour without one.
platform::Image* Picture(platform::GameObject* node, const platform::SpritePtr& sprite, platform::Color fallback);

}  // namespace window_parts
