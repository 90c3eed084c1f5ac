#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform
class SolitaireStageViewHelperClass;

// The bottom button panel: slides between its open and closed anchors and swaps the main buttons for
// the playback buttons.
class HideBottomPanelAnim : public platform::Component {
public:
    platform::RectTransform* targetPanel = nullptr;
    platform::RectTransform* openedAnchor = nullptr;
    platform::RectTransform* closedAnchor = nullptr;
    platform::GameObject* mainButtonsContainer = nullptr;
    platform::GameObject* solutionButtonsContainer = nullptr;
    bool isMoving = false;
    bool isShown = true;

    // The table whose view settings are applied again before the panel comes out; none leaves them.
    SolitaireStageViewHelperClass* tableView = nullptr;

    void ShowPanel(bool show);
    void ShowSolutionControlls(bool on);

    void OnEnable() override;
    void Update() override;

private:
    platform::Routine SnapLater();
    void Snap();
    void TakePresses(bool on);
};
