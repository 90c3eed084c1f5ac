/*
 * Insets a rectangle by the pixels the safe area takes off the screen's longer side, plus
 * additions chosen by the screen's shape. Measure works out pixel margins, base offsets and a
 * banner height; Apply, run at start and on every update, divides the margins by ratio and writes
 * the offsets. Apply measures again when the size of the screen or safe area changes, and sets
 * nothing while its inputs stay the same.
 */
#include "orientation/AdjustRectTransformForSafeArea.h"

#include <algorithm>

#include "orientation/ScreenShapes.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

void AdjustRectTransformForSafeArea::Start() {
    Measure();
    Apply();
}

void AdjustRectTransformForSafeArea::Measure() {
    measuredWidth_ = platform::Screen::Width();
    measuredHeight_ = platform::Screen::Height();
    const platform::Rect safe = platform::Screen::SafeArea();
    measuredSafe_ = safe;
    const int longer = std::max(measuredWidth_, measuredHeight_);
    const int safeLonger = std::max(static_cast<int>(safe.width), static_cast<int>(safe.height));
    // Comparing longer sides makes the result independent of orientation: a 2400 by 1080 screen
    // with a 2300 by 1080 safe area gives 100 either way up. The floor of 0 keeps this part from
    // going negative.
    widthScreenSafe = heightScreenSafe = static_cast<float>(std::max(0, longer - safeLonger));
    const float r = ScreenAspectRatio();
    // tabletRatio is tested first and overrides ClassifyAspect; at its default, a ratio of exactly
    // 1.5 is still a tablet.
    const AspectClass aspect = r <= tabletRatio ? AspectClass::Tablet : ClassifyAspect(r);
    float addWidth = 0;
    float addHeight = 0;
    platform::Vector2 addMax;
    platform::Vector2 addMin;
    switch (aspect) {
        case AspectClass::Tablet:
            bannerHeight = bannerHeightTable;
            addWidth = addWidthScreenRatioTablet;
            addHeight = addHeightcreenRatioTablet;
            addMax = addOffSetMaxTablet;
            addMin = addOffSetMinTablet;
            break;
        case AspectClass::Large2:
            bannerHeight = bannerHeightLarge2;
            addWidth = addWidthScreenRatioLarge2;
            addHeight = addHeightcreenRatioLarge2;
            addMax = addOffSetMaxLarge2;
            addMin = addOffSetMinLarge2;
            break;
        case AspectClass::Equal2:
            bannerHeight = bannerHeightLarge2;
            addWidth = addWidthScreenRatioEqual2;
            addHeight = addHeightcreenRatioEqual2;
            addMax = addOffSetMaxEqual2;
            addMin = addOffSetMinEqual2;
            break;
        case AspectClass::Normal:
            bannerHeight = bannerHeightMobile;
            addWidth = addWidthScreenNormal * r;
            addHeight = addHeightScreenNormal * r;
            break;
    }
    extraWidth = widthScreenSafe + addWidth;
    extraHeight = heightScreenSafe + addHeight;
    offsetMaxBase = {originOffSetMax.x + addMax.x, originOffSetMax.y + addMax.y};
    offsetMinBase = {originOffSetMin.x + addMin.x, originOffSetMin.y + addMin.y};
    if (!adjustForBannerAd) {
        bannerHeight = 0;
    }
}

void AdjustRectTransformForSafeArea::Apply() {
    if (ratioFromCanvas) {
        ratio = Owner().Transform().LossyScale().y;
    }
    // The margins are divided by ratio below. Leaving before the applied values are stored lets a
    // later update try again.
    if (ratio <= 0) {
        return;
    }
    const platform::Rect safe = platform::Screen::SafeArea();
    const int width = platform::Screen::Width();
    const int height = platform::Screen::Height();
    if (ratio == appliedRatio_ && width == appliedWidth_ && height == appliedHeight_ && safe.x == appliedSafe_.x &&
        safe.y == appliedSafe_.y && safe.width == appliedSafe_.width && safe.height == appliedSafe_.height) {
        return;
    }
    // Measure uses only the safe area's size, so one that merely moved is applied again without
    // measuring.
    if (measuredWidth_ != width || measuredHeight_ != height || safe.width != measuredSafe_.width ||
        safe.height != measuredSafe_.height) {
        Measure();
    }
    appliedRatio_ = ratio;
    appliedWidth_ = width;
    appliedHeight_ = height;
    appliedSafe_ = safe;
    platform::RectTransform& rt = Owner().Transform();
    // The margins go on the long axis: right and left in landscape, top and bottom in portrait.
    // With ratio 2, an extraWidth of 100 pixels becomes 50 units. bannerHeight is added undivided,
    // so it must already be in layout units.
    if (platform::Screen::Width() > platform::Screen::Height()) {
        rt.SetOffsetMax({-extraWidth / ratio, offsetMaxBase.y});
        rt.SetOffsetMin({extraHeight / ratio, offsetMinBase.y + bannerHeight});
    } else {
        rt.SetOffsetMax({offsetMaxBase.x, -extraWidth / ratio});
        rt.SetOffsetMin({offsetMinBase.x, extraHeight / ratio + bannerHeight});
    }
}
