#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "screens/PopUpDirection.h"

namespace platform {
class GameObject;
class Graphic;
class RectTransform;
}  // namespace platform

// One open window: the object, its rectangle, where it slides from, and what runs once it has closed.
struct PopUpEntry {
    platform::Ref<platform::GameObject> window;
    platform::Ref<platform::RectTransform> rect;
    platform::Vector2 startOffset;
    std::function<void()> onClosed;
    // The window's dark backdrop (its child "Backdrop"), held in place and faded while the window
    // slides, and its full alpha.
    platform::Ref<platform::Graphic> backdrop;
    float backdropAlpha = 0;
};

// The stack of open windows; the top one slides linearly in from its start offset, and out again.
class PopUpAnimator : public platform::Component {
public:
    // Progress per second: a movement lasts 0.4 s.
    static constexpr float AnimationSpeed = 2.5f;

    std::vector<PopUpEntry> entries;
    int count = 0;
    bool isAnimating = false;
    bool isOpening = false;
    float progress = 0;

    // A movement in progress is finished first (its window closed at once); a Central window
    // stays where it is placed.
    void Show(platform::GameObject* window, PopUpDirection direction, std::function<void()> onClosed);
    // Slides the top window out; with a movement in progress, the top one closes at once and the one
    // below starts to leave. Nothing when the stack is empty.
    void CloseLastWindow();
    // Compares object names, not identities.
    bool IsPresentWindowInPopUp(const platform::GameObject* window) const;
    platform::GameObject* TopWindow() const;

    void Update() override;

private:
    void ApplyPosition();
    void FinishTop();
};
