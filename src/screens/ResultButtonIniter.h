#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/PointerEvents.h"
#include "platform/Sprite.h"
#include "screens/DialogChoice.h"

namespace platform {
class Text;
class Image;
}  // namespace platform

// A choice button of a dialog or a result window: label, skin by the choice's index, a pressed tint, and
// the choice's action on click (with a rewarded ad first when its template sets `withAd`).
class ResultButtonIniter : public platform::Component,
                           public platform::IPointerDownHandler,
                           public platform::IPointerUpHandler,
                           public platform::IPointerClickHandler {
public:
    platform::Text* text = nullptr;
    platform::Image* image = nullptr;
    std::vector<platform::SpritePtr> skin;
    DialogChoice choice;
    // Part of the template's binding: the click shows a rewarded ad without reward first.
    bool withAd = false;

    void Init(DialogChoice value) { choice = std::move(value); }
    void Show();
    void OnClick(bool withAdFlag);

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnPointerClick(platform::PointerEventData& data) override;
};
