#pragma once

#include <vector>

#include "orientation/CanvasSmartOrientation.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {
class RectTransform;
}
class AdsController;
class ITableHud;
class SolitaireStageViewHelperClass;

// The four places of one table transform.
struct SmartTransformHand {
    platform::RectTransform* target = nullptr;
    platform::RectTransform* portraitLeft = nullptr;
    platform::RectTransform* portraitRight = nullptr;
    platform::RectTransform* landscapeLeft = nullptr;
    platform::RectTransform* landscapeRight = nullptr;
};

class SmartOrientationStage : public CanvasSmartOrientation {
public:
    std::vector<SmartTransformHand> stackTransforms;
    std::vector<SmartTransformHand> foundationTransforms;
    std::vector<SmartTransformHand> tableuSmartHandTransforms;

    // The table whose cards are scaled and spaced after a move, and the HUD whose bottom panel it
    // toggles; either may be none.
    SolitaireStageViewHelperClass* tableView = nullptr;
    ITableHud* hud = nullptr;
    // The ads whose banner shows along the foot of the screen in portrait and hides in landscape;
    // none shows no banner.
    AdsController* ads = nullptr;
    // HUD rectangles that rise by the banner's height while it shows, so that it covers none of them:
    // a stretched one gives up its bottom edge, one anchored to a point moves up.
    std::vector<platform::RectTransform*> raisedWithBanner;
    // The same for stretched rectangles of another canvas (the windows' holder), whose units differ.
    std::vector<platform::RectTransform*> raisedWithBannerElsewhere;

    void OnDeviceOrientationChanged(bool vertical) override;
    // Puts the piles at once where the hand setting and the orientation place them.
    void ApplyHand();
    void ToggleBottomPanel();
    // Keeps the banner to the orientation and the table and HUD clear of it.
    void Update() override;
    void OnDestroy() override;
    // How far the table's floor and the HUD are raised for the banner, in canvas units.
    float BannerLift() const { return lift_; }

private:
    struct Raised {
        platform::RectTransform* rect;
        platform::Vector2 position;
        platform::Vector2 size;
        bool elsewhere = false;
        // Outlives this stage: it is put back when the stage goes, and may itself go first.
        platform::Ref<platform::GameObject> owner;
    };
    platform::Routine PlaceLater(SmartTransformHand hand, bool vertical);
    void Place(const SmartTransformHand& hand, bool vertical, bool leftHand);
    void Lift(float units);
    std::vector<Raised> raised_;
    float floorHeight_ = -1;
    float lift_ = 0;
};
