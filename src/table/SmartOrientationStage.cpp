/*
 * Places the table's piles for the current orientation and hand, and keeps the table and HUD clear
 * of the ad banner. A turn of the device moves the piles through delayed routines, while ApplyHand
 * moves them at once. Update works out the height the banner needs and calls Lift when it changes.
 * Lift starts from the geometry recorded when it first runs, and OnDestroy uses the same records
 * to put back the rectangles of the other canvas.
 */
#include "table/SmartOrientationStage.h"

#include <cmath>

#include "ads/AdsController.h"
#include "platform/AdsSdk.h"
#include "platform/GameObject.h"

#include "persistence/GameSettings.h"
#include "platform/RectTransform.h"
#include "table/ITableHud.h"
#include "table/SolitaireStageViewHelperClass.h"

void SmartOrientationStage::OnDeviceOrientationChanged(bool vertical) {
    for (auto* list : {&stackTransforms, &foundationTransforms, &tableuSmartHandTransforms}) {
        for (const SmartTransformHand& hand : *list) {
            StartRoutine(PlaceLater(hand, vertical));
        }
    }
}

// The entry is taken by value so that the routine owns its copy across the wait; a reference into
// the list could dangle.
platform::Routine SmartOrientationStage::PlaceLater(SmartTransformHand hand, bool vertical) {
    bool leftHand = GameSettings::Instance().isHandSet;
    co_await platform::WaitSeconds(1.0f);
    Place(hand, vertical, leftHand);
    if (tableView != nullptr) {
        tableView->ScaleCard(vertical);
        tableView->SetDistanceBetweenCard(true);
    }
}

void SmartOrientationStage::Place(const SmartTransformHand& hand, bool vertical, bool leftHand) {
    platform::RectTransform* place = vertical ? (leftHand ? hand.portraitLeft : hand.portraitRight)
                                              : (leftHand ? hand.landscapeLeft : hand.landscapeRight);
    // An entry with no target, or no place for this layout, leaves its pile where it is.
    if (hand.target != nullptr && place != nullptr) {
        hand.target->SetPosition(place->Position());
    }
}

void SmartOrientationStage::ApplyHand() {
    const bool vertical = tableView == nullptr || tableView->IsVertical();
    const bool leftHand = GameSettings::Instance().isHandSet;
    for (auto* list : {&stackTransforms, &foundationTransforms, &tableuSmartHandTransforms}) {
        for (const SmartTransformHand& hand : *list) {
            Place(hand, vertical, leftHand);
        }
    }
    if (tableView != nullptr) {
        tableView->SetDistanceBetweenCard(true);
    }
}

void SmartOrientationStage::Update() {
    const bool vertical = tableView == nullptr || tableView->IsVertical();
    // A banner made again after its page closed shows by default, so the orientation is kept here.
    if (ads != nullptr && AdsController::bannerView) {
        const bool show = vertical && ads->showBanner;
        // Comparing first means the banner is switched only when its state differs, not at every
        // update.
        if (AdsController::bannerView->IsVisible() != show) {
            ads->VisbileBanner(show);
        }
    }
    // Turns banner pixels into this canvas's units: 100 pixels at a scale of 2 give a lift of 50.
    const float pixelsPerUnit = Owner().Transform().LossyScale().y;
    const float lift =
        ads != nullptr && vertical && pixelsPerUnit > 0 ? ads->BannerHeightPixels() / pixelsPerUnit : 0.0f;
    // Changes of half a unit or less are ignored, so rounding does not lay the table out again.
    if (std::abs(lift - lift_) > 0.5f) {
        Lift(lift);
    }
}

void SmartOrientationStage::Lift(float units) {
    // Recorded once, before anything is raised. Later lifts are measured from here, so 50 followed
    // by 30 ends at 30, not 80.
    if (raised_.empty()) {
        for (platform::RectTransform* rect : raisedWithBanner) {
            if (rect != nullptr) {
                raised_.push_back({rect, rect->AnchoredPosition(), rect->SizeDelta(), false, {}});
            }
        }
        for (platform::RectTransform* rect : raisedWithBannerElsewhere) {
            if (rect != nullptr) {
                raised_.push_back({rect, rect->AnchoredPosition(), rect->SizeDelta(), true, &rect->Owner()});
            }
        }
    }
    const float stagePixelsPerUnit = Owner().Transform().LossyScale().y;
    for (const Raised& r : raised_) {
        // Once the owner is gone the raw rect pointer is dangling, so the owner is checked first.
        if (r.elsewhere && !r.owner) {
            continue;
        }
        float by = units;
        if (r.elsewhere) {
            // The banner's height in pixels, in the units of that rectangle's own canvas.
            const platform::GameObject* parent = r.rect->Owner().Parent();
            // 50 stage units at 2 pixels each are 100 pixels, or 25 units on a canvas of 4 pixels
            // per unit.
            const float pixelsPerUnit = parent != nullptr ? parent->Transform().LossyScale().y : 0.0f;
            by = pixelsPerUnit > 0 ? units * stagePixelsPerUnit / pixelsPerUnit : 0.0f;
        }
        // Differing vertical anchors mean a stretched rectangle: it shrinks and shifts so that its
        // top edge stays put. With pivot 0.5 and a lift of 50, the height loses 50 and the centre
        // rises 25.
        if (r.rect->AnchorMin().y != r.rect->AnchorMax().y) {
            r.rect->SetSizeDelta({r.size.x, r.size.y - by});
            r.rect->SetAnchoredPosition({r.position.x, r.position.y + by * (1 - r.rect->Pivot().y)});
        } else {
            r.rect->SetAnchoredPosition({r.position.x, r.position.y + by});
        }
    }
    lift_ = units;
    if (tableView == nullptr) {
        return;
    }
    if (platform::RectTransform* floor = tableView->tableFloor) {
        // Negative means not measured yet; the height is kept from before the first lift so that
        // lifts do not add up.
        if (floorHeight_ < 0) {
            floorHeight_ = floor->SizeDelta().y;
        }
        floor->SetSizeDelta({floor->SizeDelta().x, floorHeight_ + units});
    }
    // The columns end above the floor, so they are spaced again after its height changes.
    tableView->SetDistanceBetweenCard(true);
}

void SmartOrientationStage::OnDestroy() {
    CanvasSmartOrientation::OnDestroy();
    // The next stage finds the windows where they were built, not raised for this one's banner.
    for (const Raised& r : raised_) {
        if (r.elsewhere && r.owner) {
            r.rect->SetSizeDelta(r.size);
            r.rect->SetAnchoredPosition(r.position);
        }
    }
}

void SmartOrientationStage::ToggleBottomPanel() {
    if (hud != nullptr) {
        hud->ToggleBottomPanel();
    }
}
