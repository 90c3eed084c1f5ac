/*
 * Fits root canvases to the screen and derives their scale factor. CanvasScaler computes a factor
 * from the screen size and hands it to the Canvas on its node, whose Fit writes the rectangle. The
 * scaler's setters, OnEnable and Update all end in Apply, so a new screen size is picked up by the
 * next Update.
 */
#include "platform/Canvas.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

#include <cmath>

namespace platform {

void Canvas::SetSortingOrder(int order) {
    if (sortingOrder_ != order) {
        sortingOrder_ = order;
        GameObject::NoteChange();
    }
}

void Canvas::SetScaleFactor(float factor) {
    if (factor <= 0) {
        return;
    }
    scaleFactor_ = factor;
    Fit();
}

bool Canvas::IsRootCanvas() const {
    return Owner().Parent() == nullptr;
}

void Canvas::Fit() {
    if (!IsRootCanvas()) {
        return;
    }
    RectTransform& rt = Transform();
    Vector2 screen = Screen::Size();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition(screen / 2);
    // Size and scale cancel out: on a 1600 x 1200 screen with factor 2 the rectangle is 800 x 600
    // units, scaled by 2 back to the full screen.
    rt.SetSizeDelta(screen / scaleFactor_);
    rt.SetLocalScale({scaleFactor_, scaleFactor_, 1});
    rt.SetLocalEulerZ(0);
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    Apply();
}
void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    referenceResolution_ = resolution;
    Apply();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    Apply();
}
void CanvasScaler::SetScaleFactor(float factor) {
    scaleFactor_ = factor;
    Apply();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) {
        return scaleFactor_;
    }
    // Guards the divisions and logarithms below, which need positive sizes.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        return 1;
    }
    float logWidth = std::log2(screen.x / referenceResolution_.x);
    float logHeight = std::log2(screen.y / referenceResolution_.y);
    // For reference 800 x 600, screen 1600 x 600 and match 0.5, the logarithms are 1 and 0, their
    // blend is 0.5 and the factor is about 1.41.
    return std::pow(2.0f, Mathf::LerpUnclamped(logWidth, logHeight, match_));
}

void CanvasScaler::Apply() {
    if (auto* canvas = GetComponent<Canvas>()) {
        float factor = ComputeScaleFactor(Screen::Size());
        // SetScaleFactor fits as well, so the canvas follows the screen even when the factor stays
        // the same, as with match 0 when only the height changes.
        if (factor > 0 && canvas->ScaleFactor() != factor) {
            canvas->SetScaleFactor(factor);
        } else {
            canvas->Fit();
        }
    }
}

}  // namespace platform
