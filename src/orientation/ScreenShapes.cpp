/*
 * Fits canvases, layout elements and touch rectangles to the current window size and layout
 * orientation. ScreenAspectRatio feeds ClassifyAspect, whose class picks the value set in
 * LayoutSupportDisplay and the divisor in PointPixels, which MinimumTouchSize uses to size its
 * touch child. ResolutionTablet works from the same ratio and asks IsVerticalLayout which
 * reference applies. The components read the screen again whenever they run, mostly in Update,
 * while OrientationLayoutScaler measures only in Start. ResolutionTablet and MinimumTouchSize set
 * in Start the pointer that their Update tests, so an Update before that does nothing.
 */
#include "orientation/ScreenShapes.h"

#include <algorithm>
#include <cmath>

#include "orientation/DeviceOrientationHandler.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/PointerEvents.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

float ScreenAspectRatio() {
    const float w = static_cast<float>(platform::Screen::Width());
    const float h = static_cast<float>(platform::Screen::Height());
    const float shorter = std::min(w, h);
    // A window with a side of 0 counts as square, which avoids the division; 1.0 then classifies
    // as Tablet.
    return shorter > 0 ? std::max(w, h) / shorter : 1.0f;
}

AspectClass ClassifyAspect(float ratio) {
    if (ratio > 2.0f) {
        return AspectClass::Large2;
    }
    // Ratios above 2 have already returned, so truncating to 2 here means exactly 2.0. Placed
    // before the test above, it would also catch 2.22.
    if (static_cast<int>(ratio) == 2) {
        return AspectClass::Equal2;
    }
    return ratio <= ResolutionTablet::TabletRatio ? AspectClass::Tablet : AspectClass::Normal;
}

void LayoutSupportDisplay::Update() {
    if (reapplyEachFrame) {
        Apply();
    }
}

void LayoutSupportDisplay::Apply() {
    chosen_ = ClassifyAspect(ScreenAspectRatio());
    if (layoutSupportType == LayoutSupportType::HorizontalOrVerticalLayoutGroup) {
        const HorizontalOrVerticalLayoutValue& set = chosen_ == AspectClass::Large2   ? layoutGroupLarge2Ratio
                                                     : chosen_ == AspectClass::Equal2 ? layoutGroupEqual2Ratio
                                                     : chosen_ == AspectClass::Tablet ? layoutGroupTabletRatio
                                                                                      : layoutGroupNormalRatio;
        auto* group = GetComponent<platform::HorizontalOrVerticalLayoutGroup>();
        // useDefaultValue starts out true, so a class whose set was never filled in leaves the
        // group's padding and spacing as they are.
        if (set.useDefaultValue || group == nullptr) {
            return;
        }
        group->padding = {static_cast<float>(set.left), static_cast<float>(set.right),
                          static_cast<float>(set.top), static_cast<float>(set.bottom)};
        group->spacing = set.spacing;
        return;
    }
    const LayoutValue& set = chosen_ == AspectClass::Large2   ? layoutLarge2Ratio
                             : chosen_ == AspectClass::Equal2 ? layoutEqual2Ratio
                             : chosen_ == AspectClass::Tablet ? layoutTabletRatio
                                                              : layoutNormalRatio;
    auto* element = GetComponent<platform::LayoutElement>();
    if (set.useDefaultValue || element == nullptr) {
        return;
    }
    if (!set.useRateRect) {
        element->minHeight = set.minHeight;
        element->minWidth = set.minWidth;
        return;
    }
    // The result depends on the target's size, which may change later, so Update has to repeat the
    // work from now on. The flag is raised before the null test, so a target assigned afterwards
    // is still picked up.
    reapplyEachFrame = true;
    if (rectTarget == nullptr) {
        return;
    }
    // A share of the target's size; a zero share means the whole of it, never a division by zero.
    const platform::Vector2 size = rectTarget->Size();
    // The set's minHeight and minWidth are divisors here, not pixels: a minHeight of 3 on a target
    // 600 high gives 200.
    element->minHeight = size.y / (set.minHeight != 0 ? set.minHeight : size.y != 0 ? size.y : 1.0f);
    element->minWidth = size.x / (set.minWidth != 0 ? set.minWidth : size.x != 0 ? size.x : 1.0f);
}

void ResolutionTablet::Start() {
    scaler_ = GetComponent<platform::CanvasScaler>();
    if (scaler_ == nullptr) {
        return;
    }
    // Taken before either call below replaces it, because Update puts this value back whenever an
    // onlyLandscape canvas is in the portrait layout.
    originalReference_ = scaler_->ReferenceResolution();
    const float longer = static_cast<float>(std::max(platform::Screen::Width(), platform::Screen::Height()));
    ratioResolution_ = ScreenAspectRatio();
    if (longer >= 1500 && !onlyLandscape) {
        scaler_->SetReferenceResolution(resolution);
    }
    // Comes after the big-screen case so that it wins when both hold: 2048x1536 passes the 1500
    // test, but its ratio of 1.33 ends with resolutionTablet.
    if (ratioResolution_ <= TabletRatio && !onlyLandscape) {
        scaler_->SetReferenceResolution(resolutionTablet);
    }
    Update();
}

void AddLandscapeReference(platform::GameObject* canvas, platform::Vector2 landscape,
                           platform::Vector2 tablet) {
    auto* reference = canvas->AddComponent<ResolutionTablet>();
    // Start reads onlyLandscape to leave the portrait reference untouched, so these fields must be
    // filled in before it runs.
    reference->onlyLandscape = true;
    reference->fitOtherShape = true;
    reference->resolution = landscape;
    reference->resolutionTablet = tablet;
}

void ResolutionTablet::Update() {
    if (scaler_ == nullptr) {
        return;
    }
    // A desktop window changes its shape at any time.
    ratioResolution_ = ScreenAspectRatio();
    const bool vertical = IsVerticalLayout();
    // Chosen again on every Update, so a turned layout or a reshaped window gets its reference
    // without any event.
    if (onlyLandscape) {
        scaler_->SetReferenceResolution(vertical                              ? originalReference_
                                        : ratioResolution_ <= TabletRatio ? resolutionTablet
                                                                              : resolution);
    }
    if (!fitOtherShape) {
        return;
    }
    const platform::Vector2 screen = platform::Screen::Size();
    const platform::Vector2 reference = scaler_->ReferenceResolution();
    const bool portraitWindow = screen.y >= screen.x;
    // With layout and window both portrait, the match value belongs to the switcher and is written
    // here only once, to undo an earlier fit.
    if (vertical && portraitWindow) {
        // The switcher's own matching: the width, so cards keep their size on tall phones. A window of
        // the other shape before had this set another; the switcher sets it only when the layout turns.
        if (fittedOtherShape_) {
            scaler_->SetMatchWidthOrHeight(0.0f);
            fittedOtherShape_ = false;
        }
        return;
    }
    // Both sides are divisors below. For a 1920x1080 window and a 1080x1920 reference the
    // quotients are 1.78 and 0.56, so the height is matched; the reference is then about 607
    // pixels wide and fits.
    if (reference.x <= 0 || reference.y <= 0) {
        return;
    }
    // Follow the side that leaves the whole reference on screen.
    scaler_->SetMatchWidthOrHeight(screen.x / reference.x < screen.y / reference.y ? 0.0f : 1.0f);
    // A portrait layout gets this far only in a landscape window, so vertical alone tells whether
    // there is a fit to undo later.
    fittedOtherShape_ = vertical;
}

void OrientationLayoutScaler::Start() {
    screenWidth_ = static_cast<float>(platform::Screen::Width());
    screenHeight_ = static_cast<float>(platform::Screen::Height());
    const float longer = std::max(screenWidth_, screenHeight_);
    if (longer <= 0) {
        return;
    }
    // Shorter over longer, at most 1, so dividing by k stretches a short side to the screen's long
    // one. On 1080x1920 k is 0.5625: a port 1080 wide is placed at y 960, half of 1920, and a land
    // 1080 high becomes 1920 wide.
    const float k = std::min(screenWidth_, screenHeight_) / longer;
    if (port != nullptr) {
        port->SetAnchoredPosition({0, port->SizeDelta().x / k * 0.5f});
    }
    if (land != nullptr) {
        land->SetSizeDelta({land->SizeDelta().y / k, land->SizeDelta().y});
    }
}

void LayoutResolution::Update() {
    if (auto* element = GetComponent<platform::LayoutElement>()) {
        element->minWidth = IsVerticalLayout() ? PortraitWidth : LandscapeWidth;
    }
}

void ShrinkToFitParent::Update() {
    platform::RectTransform& rt = Owner().Transform();
    platform::GameObject* parent = Owner().Parent();
    if (parent == nullptr) {
        return;
    }
    const platform::Vector2 room = parent->Transform().Size();
    const platform::Vector2 size = rt.Size();
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    // The 1.0 is what prevents growth. In a 1000x600 parent with margin 30, an 800x900 window has
    // the quotients 1.175 and 0.6 and is scaled to 0.6.
    const float s = std::min({1.0f, (room.x - 2 * margin) / size.x, (room.y - 2 * margin) / size.y});
    // A parent narrower or lower than two margins gives a scale of zero or less, and the old scale
    // stays. The tolerance avoids setting an unchanged scale every frame; x stands for y as both
    // are set together.
    if (s > 0 && std::abs(rt.LocalScale().x - s) > 0.001f) {
        rt.SetLocalScale({s, s, 1});
    }
}

float PointPixels() {
    constexpr float PhonePoints = 360;
    constexpr float TabletPoints = 768;
    const float shorter = static_cast<float>(std::min(platform::Screen::Width(), platform::Screen::Height()));
    if (shorter <= 0) {
        return 1;
    }
    // A 1080x1920 phone has 1080 / 360 = 3 pixels to a point, a 1536x2048 tablet 1536 / 768 = 2,
    // so 44 points come to 132 and 88 pixels.
    return shorter /
           (ClassifyAspect(ScreenAspectRatio()) == AspectClass::Tablet ? TabletPoints : PhonePoints);
}

void MinimumTouchSize::Start() {
    platform::GameObject* node = platform::GameObject::Create(AreaName, &Owner());
    node->SetAsFirstSibling();
    platform::RectTransform& rt = node->Transform();
    // With the anchors on the parent's corners, the size delta is what the area adds to the
    // control's own size; that is why Update writes only the growth.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition({0, 0});
    rt.SetSizeDelta({0, 0});
    auto* image = node->AddComponent<platform::Image>();
    image->SetColor({0, 0, 0, 0});
    image->SetTouchPadding(true);
    // Never laid out by a group the control may hold.
    node->AddComponent<platform::LayoutElement>()->ignoreLayout = true;
    area_ = &rt;
    Update();
}

void MinimumTouchSize::Update() {
    if (area_ == nullptr) {
        return;
    }
    const platform::Vector3 scale = Owner().Transform().LossyScale();
    const float sx = std::abs(scale.x);
    const float sy = std::abs(scale.y);
    // A control scaled to nothing would cause a division by zero below; its area keeps the last
    // size until the scale returns.
    if (sx <= 0 || sy <= 0) {
        return;
    }
    const float need = points * PointPixels();
    const platform::Vector2 size = Owner().Transform().Size();
    // Pixels over scale gives local units: 132 pixels at scale 0.5 need 264 units, so a side of
    // 200 grows by 64. A side already long enough grows by 0.
    const platform::Vector2 grow{std::max(0.0f, need / sx - size.x), std::max(0.0f, need / sy - size.y)};
    const platform::Vector2 now = area_->SizeDelta();
    // A slack of a hundredth of a pixel: the pulse of a growing button must not set it every frame for
    // nothing.
    if (std::abs(now.x - grow.x) * sx > 0.01f || std::abs(now.y - grow.y) * sy > 0.01f) {
        area_->SetSizeDelta(grow);
    }
}

namespace {
bool TakesPresses(const platform::GameObject& node) {
    for (const auto& c : node.Components()) {
        if (dynamic_cast<platform::IPointerClickHandler*>(c.get()) != nullptr ||
            dynamic_cast<platform::IPointerDownHandler*>(c.get()) != nullptr) {
            return true;
        }
    }
    return false;
}
}  // namespace

void GiveMinimumTouchSize(platform::GameObject* root) {
    if (root == nullptr) {
        return;
    }
    // The component test makes a second pass over the same tree harmless, and the name test keeps
    // a touch area from getting one of its own.
    if (TakesPresses(*root) && root->GetComponent<MinimumTouchSize>() == nullptr &&
        root->Name() != MinimumTouchSize::AreaName) {
        root->AddComponent<MinimumTouchSize>();
    }
    for (int i = 0; i < root->ChildCount(); ++i) {
        GiveMinimumTouchSize(root->Child(i));
    }
}
