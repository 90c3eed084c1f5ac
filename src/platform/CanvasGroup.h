#pragma once

#include "platform/Component.h"

namespace platform {

// Opacity and input for a node and its subtree: alpha multiplies into every graphic below;
// interactable false disables the buttons below; blocksRaycasts false lets pointer hits pass through
// the graphics below. Nested groups multiply unless ignoreParentGroups.
class CanvasGroup : public Component {
public:
    uint32_t EngineRoles() const override { return kRoleCanvasGroup; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform
