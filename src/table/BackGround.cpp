/*
 * Keeps the table background in step with the chosen index, the orientation and the overlay
 * opacity by polling them on each Update. Each of the three Apply steps remembers what it last
 * handled and returns early when nothing changed, so an idle frame sets no sprite or colour.
 */
#include "table/BackGround.h"

#include "control/IViewEvents.h"
#include "orientation/DeviceOrientationHandler.h"
#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "table/ImageSettings.h"

namespace {

// Makes the picture cover its parent at its own proportions, adding the fitter if the node has
// none.
void Envelope(platform::GameObject& node, const platform::Image* image) {
    auto* fitter = node.GetComponent<platform::AspectRatioFitter>();
    if (fitter == nullptr) {
        fitter = node.AddComponent<platform::AspectRatioFitter>();
    }
    fitter->aspectMode = platform::AspectRatioFitter::AspectMode::EnvelopeParent;
    // The height test prevents a division by zero; without a usable sprite the fitter keeps its
    // ratio.
    if (image != nullptr && image->GetSprite() && image->GetSprite()->Height() > 0) {
        // The casts keep the fraction: 1920 by 1080 gives about 1.78, where integer division would
        // give 1.
        fitter->aspectRatio = static_cast<float>(image->GetSprite()->Width()) /
                              static_cast<float>(image->GetSprite()->Height());
    }
}

}  // namespace

void BackGround::Start() {
    image_ = GetComponent<platform::Image>();
    // Runs before Envelope so that the chosen sprite is already set when its size is read.
    Update();
    Envelope(Owner(), image_);
    if (spImage != nullptr) {
        Envelope(spImage->Owner(), spImage);
    }
}

void BackGround::Update() {
    const bool vertical = orientation == nullptr || orientation->isVertical;
    const int index = GameSettings::Instance().visualPlayBackgroundSet;
    // Goes first because ApplyOverlay reads the appliedVertical_ stored here.
    ApplyBackground(index, vertical);
    ApplyOverlay(index);
    ApplyOverlayAlpha();
}

void BackGround::ApplyBackground(int index, bool vertical) {
    if (index == shownIndex_ && vertical == appliedVertical_) {
        return;
    }
    shownIndex_ = index;
    appliedVertical_ = vertical;
    if (titleInBackGround != nullptr) {
        // The title shows only with background 0, and is switched even when there is no image
        // component.
        titleInBackGround->SetActive(index == 0);
    }
    if (image_ == nullptr) {
        return;
    }
    const auto images = ImageSettings::instance();
    const auto& list = vertical ? images->backgroundPortrait : images->background;
    if (index >= 0 && index < static_cast<int>(list.size())) {
        image_->SetSprite(list[static_cast<size_t>(index)]);
    }
}

void BackGround::ApplyOverlay(int index) {
    if (game == nullptr || spImage == nullptr || index == overlayIndex_) {
        return;
    }
    overlayIndex_ = index;
    const auto images = ImageSettings::instance();
    const auto& data = GameSettings::Instance().adLockData;
    if (!data) {
        return;
    }
    const auto& lock = data->backGroundLockData;
    if (index < 0 || index >= static_cast<int>(lock.size()) || !lock[static_cast<size_t>(index)].IsSp()) {
        return;
    }
    const int sp = lock[static_cast<size_t>(index)].SpIndex();
    const auto& list = appliedVertical_ ? images->spBackGroundPortrait : images->spBackGround;
    if (sp >= 0 && sp < static_cast<int>(list.size())) {
        spImage->SetSprite(list[static_cast<size_t>(sp)]);
    }
}

void BackGround::ApplyOverlayAlpha() {
    if (game == nullptr || spImage == nullptr) {
        return;
    }
    const float alpha = game->OverlayAlpha();
    // appliedAlpha_ starts at -1, so a first alpha of 0 is still applied.
    if (alpha == appliedAlpha_) {
        return;
    }
    appliedAlpha_ = alpha;
    spImage->SetColor({1, 1, 1, alpha});
}
