/*
 * Shows one choice as a button and runs its action on a click, tinting the image between press and
 * release.
 */
#include "screens/ResultButtonIniter.h"

#include "ads/AdsController.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace {
constexpr platform::Color kPressed{0.75f, 0.75f, 0.75f, 1};
}

void ResultButtonIniter::Show() {
    if (text) {
        text->SetText(choice.GetLabel());
    }
    if (image) {
        int i = choice.GetSkinIndex();
        // An index outside the skin list keeps the present sprite: with four skins, 0 to 3 are
        // used and 4 is not.
        if (i >= 0 && i < static_cast<int>(skin.size())) {
            image->SetSprite(skin[i]);
        }
        image->SetColor(platform::Color::White());
    }
}

void ResultButtonIniter::OnClick(bool withAdFlag) {
    // A missing ads controller skips only the ad; the choice's action still runs.
    if (withAdFlag && AdsController::instance) {
        AdsController::instance->ShowRewardBasedVideo();
    }
    if (image) {
        image->SetColor(platform::Color::White());
    }
    // A copy: the action may close the window and remake its buttons.
    auto callback = choice.GetCallback();
    if (callback) {
        callback();
    }
}

void ResultButtonIniter::OnPointerDown(platform::PointerEventData&) {
    if (image) {
        image->SetColor(kPressed);
    }
}

void ResultButtonIniter::OnPointerUp(platform::PointerEventData&) {
    if (image) {
        image->SetColor(platform::Color::White());
    }
}

void ResultButtonIniter::OnPointerClick(platform::PointerEventData&) {
    OnClick(withAd);
}
