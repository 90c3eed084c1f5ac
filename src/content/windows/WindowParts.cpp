/*
 * Creates and configures the nodes, labels and pictures that window builders put together. Each
 * helper attaches its work to the given parent or node and returns the new object for further
 * changes.
 */
#include "content/windows/WindowParts.h"

#include "content/art/UiSprites.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"

using namespace platform;

namespace window_parts {

// Asks whether the resource exists before loading, so callers must be ready for a null result.
std::shared_ptr<UiSprites> Ui() {
    return Resources::Has("UiSprites") ? UiSprites::Load() : nullptr;
}

GameObject* Node(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* node = GameObject::Create(name, parent);
    node->Transform().SetSizeDelta(size);
    node->Transform().SetAnchoredPosition(position);
    return node;
}

GameObject* Stretch(const std::string& name, GameObject* parent, float inset) {
    GameObject* node = GameObject::Create(name, parent);
    node->Transform().SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners the size is a difference from the parent's: an
    // inset of 10 gives -20, 10 off each side.
    node->Transform().SetSizeDelta({-2 * inset, -2 * inset});
    return node;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int font, Color color,
            TextAnchor align, Vector2 position, Vector2 size, bool bold) {
    GameObject* node = Node(name, parent, position, size);
    auto* label = node->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(font);
    label->SetColor(color);
    label->SetAlignment(align);
    label->SetRaycastTarget(false);
    if (bold) {
        label->SetFontStyle(FontStyle::Bold);
    }
    return label;
}

Image* Picture(GameObject* node, const SpritePtr& sprite, Color fallback) {
    auto* image = node->AddComponent<Image>();
    if (sprite) {
        image->SetSprite(sprite);
        // A border in either of the first two entries is enough to choose slicing; the fallback
        // colour is not applied when there is a sprite.
        if (sprite->border[0] > 0 || sprite->border[1] > 0) {
            image->SetType(Image::Type::Sliced);
        }
    } else {
        image->SetColor(fallback);
    }
    return image;
}

}  // namespace window_parts
