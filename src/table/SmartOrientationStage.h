#pragma once

#include <vector>

#include "orientation/CanvasSmartOrientation.h"

namespace platform {
class RectTransform;
}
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

    void OnDeviceOrientationChanged(bool vertical) override;
    void ToggleBottomPanel();

private:
    platform::Routine PlaceLater(SmartTransformHand hand, bool vertical);
};
