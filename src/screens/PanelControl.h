#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

// One tile of a collection window (the template "PanelContent"): the picture of a choice, its
// selection mark and, for a locked play background, the lock cover with its watch-ad button.
class PanelControl : public platform::Component {
public:
    platform::GameObject* checkMarkPanelObj = nullptr;
    platform::GameObject* checkMarkObj = nullptr;
    platform::Image* buttonImage = nullptr;
    float buttonAspectRatio = 1;
    platform::Button* button = nullptr;
    // The cover takes the taps meant for the tile while it shows.
    platform::GameObject* lockMaskObj = nullptr;
    platform::Button* adBtn = nullptr;

    void InitButton(const platform::SpritePtr& sprite, std::function<void()> callback);
    void SetActive(bool selected);
    void SetLockActive(bool locked);
    // The text is not shown: the cover's art says what the button does.
    void InitADBtn(const std::string& text, std::function<void()> callback);

    bool IsSelected() const;
    bool IsLockShown() const;
};
