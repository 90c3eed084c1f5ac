#include "table/SmartOrientationStage.h"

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

platform::Routine SmartOrientationStage::PlaceLater(SmartTransformHand hand, bool vertical) {
    bool leftHand = GameSettings::Instance().isHandSet;
    co_await platform::WaitSeconds(1.0f);
    platform::RectTransform* place = vertical ? (leftHand ? hand.portraitLeft : hand.portraitRight)
                                              : (leftHand ? hand.landscapeLeft : hand.landscapeRight);
    if (hand.target != nullptr && place != nullptr) {
        hand.target->SetPosition(place->Position());
    }
    if (tableView != nullptr) {
        tableView->ScaleCard(vertical);
        tableView->SetDistanceBetweenCard(true);
    }
}

void SmartOrientationStage::ToggleBottomPanel() {
    if (hud != nullptr) {
        hud->ToggleBottomPanel();
    }
}
