#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
}  // namespace platform
class ShrinkToFitParent;

// A window's two arrangements: the portrait one as its builder made it, and a landscape one of other places
// and sizes for some of its nodes. In landscape the panel is drawn at the size a unit has on the same device
// held upright (never larger than the safe area allows), and its buttons are a full touch height tall.
// Switching back puts every node where the builder left it.
class WindowArrangement : public platform::Component {
public:
    platform::RectTransform* panel = nullptr;
    platform::Vector2 landscapeSize;
    // The portrait fitting as built, if any; it rests while the window is in landscape.
    ShrinkToFitParent* portraitFit = nullptr;
    std::vector<platform::GameObject*> portraitOnly;
    std::vector<platform::GameObject*> landscapeOnly;
    // Rows of choice buttons, made now or later.
    std::vector<platform::RectTransform*> buttonRows;
    // After each change of arrangement, with whether it is the landscape one.
    std::function<void(bool landscape)> arranged;

    // The node's landscape place; its portrait place is the one it has now.
    void Place(platform::RectTransform* rect, platform::Vector2 position, platform::Vector2 size);
    // The image's landscape sprite; its portrait sprite is the one it has now.
    void Repaint(platform::Image* image, platform::SpritePtr landscape);

    bool Landscape() const { return landscape_ == 1; }
    // The pixels of a portrait unit on this screen held upright.
    static float PortraitPixelsPerUnit();

    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
    void Arrange();

private:
    struct Placed {
        platform::RectTransform* rect;
        platform::Vector2 portraitPosition, portraitSize, position, size;
    };
    struct Painted {
        platform::Image* image;
        platform::SpritePtr portrait, landscape;
    };
    struct Sized {
        platform::GameObject* button;
        std::vector<platform::SpritePtr> skin;
        platform::Vector2 preferred;
    };
    void Apply(bool landscape);
    void SizeButtons(bool landscape);
    void FitLandscape();
    int ButtonCount() const;

    std::vector<Placed> placed_;
    std::vector<Painted> painted_;
    std::vector<Sized> sized_;
    platform::Vector2 panelPortraitPosition_;
    int landscape_ = -1;
    int buttons_ = -1;
};
