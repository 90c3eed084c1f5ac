/*
 * Switches a built window between its portrait and landscape arrangements by writing back stored
 * places, sprites and button skins, then keeps the landscape panel fitted to the room left for it.
 * Place and Repaint record the portrait values by reading the nodes, so they must run before
 * landscape is first applied. Arrange runs on enabling and at every LateUpdate: it applies a
 * change of orientation, sizes choice buttons that were added since, and in landscape fits the
 * panel again. The panel position taken at the first Apply serves both as the portrait place and
 * as the base of the landscape offset.
 */
#include "content/windows/WindowArrangement.h"

#include <algorithm>
#include <cmath>

#include "content/windows/LandscapeWindowsLayout.h"
#include "content/windows/WindowArt.h"
#include "content/windows/WindowsLayout.h"
#include "orientation/DeviceOrientationHandler.h"
#include "orientation/ScreenShapes.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "screens/ResultButtonIniter.h"

namespace LL = landscape_layout;
using namespace platform;

namespace {

// Taking the least and greatest of the corners makes their order irrelevant and keeps width and
// height from coming out negative.
Rect WorldRect(const RectTransform& rt) {
    Vector2 c[4];
    rt.GetWorldCorners(c);
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

float WindowArrangement::PortraitPixelsPerUnit() {
    const Vector2 screen = Screen::Size();
    const float shorter = std::min(screen.x, screen.y);
    const float longer = std::max(screen.x, screen.y);
    const Vector2 reference = windows_layout::ReferenceResolution;
    if (shorter <= 0 || reference.x <= 0 || reference.y <= 0) {
        return 1;
    }
    // As the pop-up canvas scales an upright screen: by both sides on one taller than its reference, by
    // the width on a squarer one, so that the window keeps to the screen's width.
    const float byWidth = shorter / reference.x;
    // Working in logarithms blends the two ratios by multiplication: with a match of 0.5, ratios
    // of 1 and 4 would give 2, not 2.5. Ratios of 2 and 0.5 would give 1, and the max below then
    // keeps 2.
    const float bySides =
        std::pow(2.0f, std::log2(byWidth) + (std::log2(longer / reference.y) - std::log2(byWidth)) *
                                                windows_layout::MatchWidthOrHeight);
    return std::max(byWidth, bySides);
}

void WindowArrangement::Place(RectTransform* rect, Vector2 position, Vector2 size) {
    if (rect != nullptr) {
        placed_.push_back({rect, rect->AnchoredPosition(), rect->SizeDelta(), position, size});
    }
}

void WindowArrangement::Repaint(Image* image, SpritePtr landscape) {
    if (image != nullptr) {
        painted_.push_back({image, image->GetSprite(), std::move(landscape)});
    }
}

int WindowArrangement::ButtonCount() const {
    int count = 0;
    for (const RectTransform* row : buttonRows) {
        if (row != nullptr) {
            count += static_cast<int>(row->Owner().Children().size());
        }
    }
    return count;
}

void WindowArrangement::Arrange() {
    const bool landscape = !IsVerticalLayout();
    // landscape_ starts at -1, which equals neither orientation, so the first call always applies
    // one.
    if (static_cast<int>(landscape) != landscape_) {
        Apply(landscape);
    }
    // Apply has already refreshed buttons_, so this catches only rows whose number of children
    // changed while the orientation stayed the same.
    if (ButtonCount() != buttons_) {
        SizeButtons(landscape);
    }
    // Repeated each frame because the holder, the safe area or the canvas scale can change without
    // a turn of the screen.
    if (landscape) {
        FitLandscape();
    }
}

void WindowArrangement::Apply(bool landscape) {
    // Taken once, before FitLandscape can move the panel; reading it later could store a landscape
    // place as the portrait one.
    if (landscape_ < 0 && panel != nullptr) {
        panelPortraitPosition_ = panel->AnchoredPosition();
    }
    landscape_ = landscape ? 1 : 0;
    for (const Placed& p : placed_) {
        p.rect->SetAnchoredPosition(landscape ? p.position : p.portraitPosition);
        p.rect->SetSizeDelta(landscape ? p.size : p.portraitSize);
    }
    for (const Painted& p : painted_) {
        p.image->SetSprite(landscape ? p.landscape : p.portrait);
    }
    for (GameObject* node : portraitOnly) {
        node->SetActive(!landscape);
    }
    for (GameObject* node : landscapeOnly) {
        node->SetActive(landscape);
    }
    SizeButtons(landscape);
    if (panel != nullptr && !landscape) {
        panel->SetAnchoredPosition(panelPortraitPosition_);
        panel->SetLocalScale({1, 1, 1});
    }
    // The fitting runs only after the panel is back at its portrait position and at scale 1, and
    // at once, so it starts from the built state.
    if (portraitFit != nullptr) {
        portraitFit->SetEnabled(!landscape);
        if (!landscape) {
            portraitFit->Update();
        }
    }
    // Called last, so the callback finds the nodes placed and the buttons sized; in landscape the
    // panel's own fit follows after it returns.
    if (arranged) {
        arranged(landscape);
    }
}

void WindowArrangement::SizeButtons(bool landscape) {
    buttons_ = ButtonCount();
    for (RectTransform* row : buttonRows) {
        if (row == nullptr) {
            continue;
        }
        for (GameObject* button : row->Owner().Children()) {
            auto* initer = button->GetComponent<ResultButtonIniter>();
            auto* element = button->GetComponent<LayoutElement>();
            if (initer == nullptr || element == nullptr) {
                continue;
            }
            // A button's own skin and preferred size are stored the first time it is met, before
            // anything here alters them. A button first seen in landscape therefore still has its
            // portrait values to return to.
            auto kept = std::find_if(sized_.begin(), sized_.end(),
                                     [button](const Sized& s) { return s.button == button; });
            if (kept == sized_.end()) {
                sized_.push_back({button, initer->skin, {element->preferredWidth, element->preferredHeight}});
                kept = sized_.end() - 1;
            }
            const Vector2 size = landscape ? Vector2{kept->preferred.x, LL::TouchHeight} : kept->preferred;
            // Equal height means the button already has this arrangement's size, so its skin is
            // not repainted.
            if (element->preferredHeight == size.y) {
                continue;
            }
            element->preferredHeight = size.y;
            initer->skin = landscape ? window_art::ButtonSkins(size) : kept->skin;
            initer->Show();
        }
    }
}

void WindowArrangement::FitLandscape() {
    GameObject* window = panel != nullptr ? panel->Owner().Parent() : nullptr;
    GameObject* holder = window != nullptr ? window->Parent() : nullptr;
    if (holder == nullptr || landscapeSize.x <= 0 || landscapeSize.y <= 0) {
        return;
    }
    // The window's scale is used, not the panel's, so the scale set below does not feed back into
    // the next frame's result. Zero would break the divisions that follow.
    const float canvasPixels = window->Transform().LossyScale().y;
    if (canvasPixels <= 0) {
        return;
    }
    // The room: the holder (which gives way to a banner) within the safe area.
    const Rect box = WorldRect(holder->Transform());
    const Rect safe = Screen::SafeArea();
    const float x0 = std::max(box.x, safe.x);
    const float y0 = std::max(box.y, safe.y);
    const float x1 = std::min(box.x + box.width, safe.x + safe.width);
    const float y1 = std::min(box.y + box.height, safe.y + safe.height);
    const float portrait = PortraitPixelsPerUnit();
    const float margin = 2 * LL::SafeMargin * portrait;
    // Without room beyond the margins the portrait size stands, which keeps the scale above zero.
    float pixels = portrait;
    if (x1 - x0 > margin && y1 - y0 > margin) {
        pixels =
            std::min({portrait, (x1 - x0 - margin) / landscapeSize.x, (y1 - y0 - margin) / landscapeSize.y});
    }
    // Converts pixels per unit into a local scale. With a portrait size of 1, a margin of 40, a
    // room of 2040 by 840 and a landscape size of 2000 by 1000, pixels is min(1, 1, 0.8) = 0.8; at
    // 0.5 canvas pixels per unit the scale is 1.6.
    const float scale = pixels / canvasPixels;
    if (std::abs(panel->LocalScale().x - scale) > 1e-4f) {
        panel->SetLocalScale({scale, scale, 1});
    }
    // Centred in the room, and moving with the window as it slides in.
    const Vector2 offset{((x0 + x1) / 2 - (box.x + box.width / 2)) / canvasPixels,
                         ((y0 + y1) / 2 - (box.y + box.height / 2)) / canvasPixels};
    // The offset runs from the holder's centre to the room's: a holder spanning 0 to 2000 with a
    // safe area from 100 gives centres 1000 and 1050, so 50 pixels, or 100 units at 0.5 pixels per
    // unit.
    const Vector2 at = panelPortraitPosition_ + offset;
    if (std::abs(panel->AnchoredPosition().x - at.x) > 0.01f ||
        std::abs(panel->AnchoredPosition().y - at.y) > 0.01f) {
        panel->SetAnchoredPosition(at);
    }
}
