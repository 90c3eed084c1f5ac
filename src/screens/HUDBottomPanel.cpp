/*
 * Slides the panel a step per frame toward the anchor that isShown picks. ShowPanel sets the
 * target and starts the move, Update carries it out and ends it at an anchor, and OnEnable drops
 * an unfinished move in favour of a jump to the right place. Presses follow the target, not the
 * position, so they switch as the move starts.
 */
#include "screens/HUDBottomPanel.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "table/SolitaireStageViewHelperClass.h"

void HideBottomPanelAnim::ShowPanel(bool show) {
    if (show && tableView != nullptr) {
        tableView->UpdateViewSettings();
    }
    isShown = show;
    TakePresses(show);
    // While the object is inactive only isShown and the press state change; OnEnable later snaps
    // the panel into place.
    if (Owner().ActiveInHierarchy()) {
        isMoving = true;
    }
}

void HideBottomPanelAnim::TakePresses(bool on) {
    // A panel on its way out or away lets taps through to the table; its buttons wake with it.
    if (targetPanel == nullptr) {
        return;
    }
    platform::GameObject& panel = targetPanel->Owner();
    auto* group = panel.GetComponent<platform::CanvasGroup>();
    if (group == nullptr) {
        group = panel.AddComponent<platform::CanvasGroup>();
    }
    group->SetBlocksRaycasts(on);
    group->SetInteractable(on);
}

void HideBottomPanelAnim::ShowSolutionControlls(bool on) {
    if (mainButtonsContainer != nullptr) {
        mainButtonsContainer->SetActive(!on);
    }
    if (solutionButtonsContainer != nullptr) {
        solutionButtonsContainer->SetActive(on);
    }
}

void HideBottomPanelAnim::OnEnable() {
    isMoving = false;
    StartRoutine(SnapLater());
}

platform::Routine HideBottomPanelAnim::SnapLater() {
    // isShown is read after the wait, so a ShowPanel call meanwhile still counts.
    co_await platform::WaitSeconds(0.02f);
    Snap();
}

void HideBottomPanelAnim::Snap() {
    TakePresses(isShown);
    platform::RectTransform* anchor = isShown ? openedAnchor : closedAnchor;
    if (targetPanel != nullptr && anchor != nullptr) {
        targetPanel->SetPosition(anchor->Position());
    }
}

void HideBottomPanelAnim::Update() {
    if (!isMoving || targetPanel == nullptr || openedAnchor == nullptr || closedAnchor == nullptr) {
        return;
    }
    platform::Vector3 position = targetPanel->Position();
    float direction = isShown ? 1.0f : -1.0f;
    // Two screen heights a second: at height 1000 a frame of 0.02 s moves 40 units.
    position.y +=
        platform::Time::DeltaTime() * direction * 2.0f * static_cast<float>(platform::Screen::Height());
    position.z = 0;
    targetPanel->SetPosition(position);
    // A step may overshoot, so the panel is put exactly on the anchor; this needs closedAnchor
    // below openedAnchor.
    if (position.y < closedAnchor->Position().y) {
        targetPanel->SetPosition(closedAnchor->Position());
        isMoving = false;
    } else if (position.y > openedAnchor->Position().y) {
        targetPanel->SetPosition(openedAnchor->Position());
        isMoving = false;
    }
}
