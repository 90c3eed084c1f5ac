#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Text.h"

namespace platform {

// Layout components are set through plain fields, which note no change: the engine reads every live
// one's fields each frame (LayoutSettingsSignature) to see whether it must lay out again.
class LayoutSettingsSource {
public:
    LayoutSettingsSource();
    virtual ~LayoutSettingsSource();
    LayoutSettingsSource(const LayoutSettingsSource&) = delete;
    LayoutSettingsSource& operator=(const LayoutSettingsSource&) = delete;
    // Mixes the fields that decide the layout into h.
    virtual void HashSettings(uint64_t& h) const = 0;
};

// A hash of the fields of every layout component alive.
uint64_t LayoutSettingsSignature();

// Overrides what a layout group reads of a child. A negative value means "not set".
class LayoutElement : public Component, public LayoutSettingsSource {
public:
    void HashSettings(uint64_t& h) const override;
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// What a layout group sees of one child along an axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// Arranges the active children of its node. The engine applies every layout group after LateUpdate
// and before input and drawing; Apply does it at once.
class LayoutGroup : public Component, public LayoutSettingsSource {
public:
    uint32_t EngineRoles() const override { return kRoleLayout; }
    void HashSettings(uint64_t& h) const override;
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    virtual void Apply() = 0;
    // The group's own minimum/preferred size along an axis (0 = x, 1 = y), padding included.
    virtual LayoutSizes GroupSizes(int axis) const = 0;
    static LayoutSizes ChildSizes(const GameObject& child, int axis, bool controlSize);
};

// A row (horizontal) or column (vertical), children in sibling order, top to bottom for a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    void Apply() override;
    void HashSettings(uint64_t& h) const override;
    LayoutSizes GroupSizes(int axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void ApplyAxis(int axis);
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of a fixed size in rows (or columns), from the upper left by default.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void Apply() override;
    void HashSettings(uint64_t& h) const override;
    LayoutSizes GroupSizes(int axis) const override;
};

// Keeps the node at an aspect ratio (width / height), sized from its parent or from one of its sides.
class AspectRatioFitter : public Component, public LayoutSettingsSource {
public:
    uint32_t EngineRoles() const override { return kRoleLayout; }
    void HashSettings(uint64_t& h) const override;
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;
    void Apply();
    void OnEnable() override { Apply(); }
};

// Applies every layout group and fitter under the node, parents before children.
void ApplyLayouts(GameObject& root);

}  // namespace platform
