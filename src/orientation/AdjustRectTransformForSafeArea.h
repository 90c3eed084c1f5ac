#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

// Keeps its rectangle clear of the screen's unsafe border (a notch, rounded corners) and, when asked,
// of the banner along the foot of the screen. Margins are in layout units: pixels divided by ratio.
class AdjustRectTransformForSafeArea : public platform::Component {
public:
    bool adjustForBannerAd = false;
    float bannerHeightMobile = 100;
    float bannerHeightLarge2 = 100;
    float bannerHeightTable = 100;
    float ratio = 2.0f;
    platform::Vector2 originOffSetMax;
    platform::Vector2 originOffSetMin;
    float addWidthScreenNormal = 0;
    float addHeightScreenNormal = 0;
    float addWidthScreenRatioLarge2 = 0;
    float addHeightcreenRatioLarge2 = 0;
    platform::Vector2 addOffSetMaxLarge2;
    platform::Vector2 addOffSetMinLarge2;
    float addWidthScreenRatioEqual2 = 0;
    float addHeightcreenRatioEqual2 = 0;
    platform::Vector2 addOffSetMaxEqual2;
    platform::Vector2 addOffSetMinEqual2;
    float addWidthScreenRatioTablet = 0;
    float addHeightcreenRatioTablet = 0;
    platform::Vector2 addOffSetMaxTablet;
    platform::Vector2 addOffSetMinTablet;
    int resolution = -1;
    // The divisor is taken from the canvas's scale each time, so the margins are exact on any screen.
    bool ratioFromCanvas = false;

    float widthScreenSafe = 0;
    float heightScreenSafe = 0;
    float extraWidth = 0;
    float extraHeight = 0;
    float bannerHeight = 0;
    float tabletRatio = 1.5f;
    platform::Vector2 offsetMaxBase;
    platform::Vector2 offsetMinBase;

    void Start() override;
    void Update() override { Apply(); }
    // Measures the screen and its safe area again (a desktop window changes its shape).
    void Measure();
    void Apply();

private:
    int measuredWidth_ = -1;
    int measuredHeight_ = -1;
    platform::Rect measuredSafe_;
    // What the rectangle was last set from: a frame with the same screen and scale sets nothing.
    float appliedRatio_ = -1;
    int appliedWidth_ = -1;
    int appliedHeight_ = -1;
    platform::Rect appliedSafe_;
};
