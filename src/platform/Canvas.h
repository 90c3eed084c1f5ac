#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// A root of drawn UI. A canvas on a root node covers the screen: the engine sizes its rectangle to
// the screen divided by the scale factor and scales it by that factor, so its children are laid out
// in reference units while world space stays screen pixels. Root canvases draw in ascending
// sortingOrder (scene order among equals); a canvas below another node is just a node.
class Canvas : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);  // a CanvasScaler sets it for you
    bool IsRootCanvas() const;
    // Places the canvas over the screen with its current scale factor.
    void Fit();

    void OnEnable() override { Fit(); }

private:
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

// Scales the canvas on the same node from a reference resolution: the scale factor is
// 2^lerp(log2(width / refWidth), log2(height / refHeight), match), so match 0 follows the
// screen width and 1 the height. In ConstantPixelSize mode the factor is scaleFactor.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    // The factor for a screen of that size.
    float ComputeScaleFactor(Vector2 screenSize) const;
    // Applies the factor to the canvas now; the engine does it every frame as well.
    void Apply();

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{800, 600};
    float match_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace platform
