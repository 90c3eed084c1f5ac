/*
 * Sizes and positions UI nodes by writing anchors, size deltas and anchored positions into their
 * rects. ApplyLayouts walks the tree and runs the fitter or group on each node; a group collects
 * the children that take part, measures them through ChildSizes, which can recurse into nested
 * groups, and places them through SetChildAlongAxis. Separately, each settings source registers
 * itself in a shared list on construction, and LayoutSettingsSignature folds their fields into one
 * number. Axis 0 is x and axis 1 is y throughout, and group positions along y are distances down
 * from the top edge.
 */
#include "platform/Layout.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// Returns the children that take part in layout, in sibling order, which the groups turn directly
// into placement order. Measuring and placing both go through here, so they agree on which
// children count.
std::vector<GameObject*> LayoutChildren(const GameObject& node) {
    std::vector<GameObject*> out;
    for (int i = 0; i < node.ChildCount(); ++i) {
        GameObject* child = node.Child(i);
        if (!child->ActiveSelf()) {
            continue;
        }
        auto* element = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement has no say, so its ignoreLayout flag does not take the child
        // out of the group.
        if (element && element->IsActiveAndEnabled() && element->ignoreLayout) {
            continue;
        }
        out.push_back(child);
    }
    return out;
}

// Places the child from the left (axis 0) or top (axis 1) edge of its parent, optionally sizing it.
void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) {
    Vector2 amin = rect.AnchorMin(), amax = rect.AnchorMax(), delta = rect.SizeDelta(),
            anchored = rect.AnchoredPosition();
    // Both anchors go to the same edge, 0 for left or 1 for top, so the size delta below is the
    // child's whole size on this axis and not an addition to a stretched one.
    float anchorValue = axis == 0 ? 0.0f : 1.0f;
    SetAxis(amin, axis, anchorValue);
    SetAxis(amax, axis, anchorValue);
    SetAxis(delta, axis, size);
    float pivot = Axis(rect.Pivot(), axis);
    // The anchored position refers to the pivot, so the pivot's share of the size is added to the
    // edge distance. With pos 10, size 40 and pivot 0.5, x becomes 30 and y becomes -30, negative
    // because y grows upwards while pos counts down from the top.
    SetAxis(anchored, axis, axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot));
    rect.SetAnchors(amin, amax);
    rect.SetSizeDelta(delta);
    rect.SetAnchoredPosition(anchored);
}
// Moves the child without resizing it: the current size delta is passed back in as the size.
void SetChildAlongAxis(RectTransform& rect, int axis, float pos) {
    SetChildAlongAxis(rect, axis, pos, Axis(rect.SizeDelta(), axis));
}

float AlignmentOnAxis(TextAnchor anchor, int axis) {
    int i = static_cast<int>(anchor);
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}
}  // namespace

// Measures one child for its parent group. The result keeps preferred at or above min, which the
// interpolation in ApplyAxis relies on.
LayoutSizes LayoutGroup::ChildSizes(const GameObject& child, int axis, bool controlSize) {
    LayoutSizes sizes;
    auto* element = child.GetComponent<LayoutElement>();
    if (element && !element->IsActiveAndEnabled()) {
        element = nullptr;
    }
    // A group that does not control the size takes the child as it stands, so min and preferred
    // are equal and it can neither shrink nor grow; the element's flexible value still counts, and
    // widens the child's cell.
    if (!controlSize) {
        sizes.min = sizes.preferred = Axis(child.Transform().SizeDelta(), axis);
    } else {
        float natural = 0;
        // A nested group is asked first, which recurses through its own children; a graphic on the
        // same node is then not consulted.
        if (auto* group = child.GetComponent<LayoutGroup>()) {
            natural = group->GroupSizes(axis).preferred;
        } else if (auto* graphic = child.GetComponent<Graphic>()) {
            natural = Axis(graphic->PreferredSize(), axis);
        }
        float min = element ? (axis == 0 ? element->minWidth : element->minHeight) : -1;
        float preferred = element ? (axis == 0 ? element->preferredWidth : element->preferredHeight) : -1;
        sizes.min = std::max(0.0f, min);
        // The test is >= 0 so that an explicit preferred size of 0 overrides the natural one. With
        // min 50, no preferred size and a natural size of 30, the result is 50.
        sizes.preferred = std::max(sizes.min, preferred >= 0 ? preferred : natural);
    }
    float flexible = element ? (axis == 0 ? element->flexibleWidth : element->flexibleHeight) : -1;
    sizes.flexible = std::max(0.0f, flexible);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::GroupSizes(int axis) const {
    // True when the axis is the one the children are lined up on: x for a row, y for a column.
    // Sizes add up along it, while across it the largest child decides.
    bool alongMain = (axis == 1) == vertical_;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    LayoutSizes total;
    auto children = LayoutChildren(Owner());
    for (GameObject* child : children) {
        LayoutSizes s = ChildSizes(*child, axis, control);
        // Forced expansion gives each child at least one share of the surplus; a larger flexible
        // value of its own is kept.
        if (expand) {
            s.flexible = std::max(s.flexible, 1.0f);
        }
        if (alongMain) {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // The loop added a gap after each child, one too many. Three children of 40 with spacing 10
    // sum to 150 and end at 140; with no children there is no gap to take back.
    if (alongMain && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.min += pad;
    total.preferred += pad;
    return total;
}

// Widths are written before the y axis is measured, so heights are read with the new widths
// already in place.
void HorizontalOrVerticalLayoutGroup::Apply() {
    ApplyAxis(0);
    ApplyAxis(1);
}

void HorizontalOrVerticalLayoutGroup::ApplyAxis(int axis) {
    Rect rect = Transform().GetRect();
    float size = Axis(rect.Size(), axis);
    bool alongOther = (axis == 1) != vertical_;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float padStart = axis == 0 ? padding.left : padding.top;
    float padTotal = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float alignment = AlignmentOnAxis(childAlignment, axis);
    // Gives the distance from the start edge to content of the given size, splitting the free
    // space by the alignment. The argument must exclude padding, which is added here.
    auto startOffset = [&](float requiredWithoutPadding) {
        return padStart + (size - (requiredWithoutPadding + padTotal)) * alignment;
    };
    auto children = LayoutChildren(Owner());
    if (alongOther) {
        float inner = size - padTotal;
        for (GameObject* child : children) {
            LayoutSizes s = ChildSizes(*child, axis, control);
            if (expand) {
                s.flexible = std::max(s.flexible, 1.0f);
            }
            // Across the main axis each child is fitted on its own. With size 200, padding 20 in
            // total and a preferred size of 50, an inflexible child gets 50, while a flexible one
            // fills the inner 180.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = startOffset(required);
            if (control) {
                SetChildAlongAxis(child->Transform(), axis, start, required);
            } else {
                // The child keeps its size, so it is aligned within the cell it was allotted
                // instead of filling it.
                float offsetInCell = (required - Axis(child->Transform().SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child->Transform(), axis, start + offsetInCell);
            }
        }
        return;
    }
    LayoutSizes total = GroupSizes(axis);
    float pos = padStart;
    float flexibleMultiplier = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0) {
            // With nothing flexible to absorb the surplus, the children move as one block. The
            // total already contains the padding, which startOffset adds again, so it is taken off
            // first.
            pos = startOffset(total.preferred - padTotal);
        } else {
            // Surplus per unit of flexibility: size 300, preferred 200 and a flexible total of 2
            // give 50, so a child with flexible 1 grows by 50.
            flexibleMultiplier = surplus / total.flexible;
        }
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero; as no child prefers less than its min, 0 then gives the
    // same sizes as 1. Otherwise size 150 between min 100 and preferred 200 gives 0.5, and each
    // child lands halfway. Below the min total the factor stays 0, so children keep their min and
    // overflow.
    if (total.min != total.preferred) {
        minMaxLerp = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    }
    for (GameObject* child : children) {
        LayoutSizes s = ChildSizes(*child, axis, control);
        if (expand) {
            s.flexible = std::max(s.flexible, 1.0f);
        }
        float childSize =
            Mathf::LerpUnclamped(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child->Transform(), axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - Axis(child->Transform().SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child->Transform(), axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child smaller than
        // its cell does not pull the next one closer.
        pos += childSize + spacing;
    }
}

LayoutSizes GridLayoutGroup::GroupSizes(int axis) const {
    int n = static_cast<int>(LayoutChildren(Owner()).size());
    int cols = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        // Integer division rounded up, so a partly filled last row counts: 7 children in 3 columns
        // need 3 rows.
        rows = (n + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = (n + rows - 1) / rows;
    } else {
        // With no fixed count the size is that of a roughly square grid, computed from the number
        // of children and not from the current rect.
        cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        rows = (n + cols - 1) / cols;
    }
    LayoutSizes s;
    if (axis == 0) {
        s.min = s.preferred = padding.left + padding.right + cols * cellSize.x + (cols - 1) * spacing.x;
    } else {
        s.min = s.preferred = padding.top + padding.bottom + rows * cellSize.y + (rows - 1) * spacing.y;
    }
    return s;
}

void GridLayoutGroup::Apply() {
    auto children = LayoutChildren(Owner());
    int n = static_cast<int>(children.size());
    // Also keeps the clamps below valid, as their upper bounds are at least 1 only when there is a
    // child.
    if (n == 0) {
        return;
    }
    Rect rect = Transform().GetRect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = std::max(1, constraintCount);
        cellCountY = (n + cellCountX - 1) / cellCountX;
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = std::max(1, constraintCount);
        cellCountX = (n + cellCountY - 1) / cellCountY;
    } else {
        float w = rect.width - padding.left - padding.right;
        float h = rect.height - padding.top - padding.bottom;
        // One spacing is added to the width because the last cell has no gap after it: width 320,
        // cells of 100 and spacing 10 give 330 / 110 = 3. The small tolerance keeps an exact fit
        // from rounding down to one cell fewer. A step of zero or less cannot be divided by, so
        // all n cells are allowed.
        cellCountX =
            cellSize.x + spacing.x <= 0
                ? n
                : std::max(1,
                           static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        cellCountY =
            cellSize.y + spacing.y <= 0
                ? n
                : std::max(1,
                           static_cast<int>(std::floor((h + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
    }
    // Splits the corner's enum value into right (1) and lower (1) flags, so the order of the
    // Corner values matters here.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the cells in use, so that alignment applies to the occupied block. Five children
        // with room for 3 by 4 cells occupy 3 by 2.
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
    }
    float requiredX = actualX * cellSize.x + (actualX - 1) * spacing.x;
    float requiredY = actualY * cellSize.y + (actualY - 1) * spacing.y;
    float startX = padding.left + (rect.width - (requiredX + padding.left + padding.right)) *
                                      AlignmentOnAxis(childAlignment, 0);
    float startY = padding.top + (rect.height - (requiredY + padding.top + padding.bottom)) *
                                     AlignmentOnAxis(childAlignment, 1);
    for (int i = 0; i < n; ++i) {
        int posX, posY;
        if (startAxis == Axis::Horizontal) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        if (cornerX == 1) {
            // Mirrors within the occupied columns: with 3 of them, the first child of a row goes
            // to column 2.
            posX = actualX - 1 - posX;
        }
        if (cornerY == 1) {
            posY = actualY - 1 - posY;
        }
        SetChildAlongAxis(children[i]->Transform(), 0, startX + (cellSize.x + spacing.x) * posX, cellSize.x);
        SetChildAlongAxis(children[i]->Transform(), 1, startY + (cellSize.y + spacing.y) * posY, cellSize.y);
    }
}

void AspectRatioFitter::Apply() {
    // A ratio of zero or less has no usable shape and would break the divisions below, so the rect
    // is left as it is.
    if (!IsActiveAndEnabled() || aspectRatio <= 0) {
        return;
    }
    RectTransform& rt = Transform();
    switch (aspectMode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            rt.SetSizeWithCurrentAnchors(1, rt.GetRect().width / aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            rt.SetSizeWithCurrentAnchors(0, rt.GetRect().height * aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            GameObject* parent = Owner().Parent();
            if (!parent) {
                return;
            }
            Vector2 parentSize = parent->Transform().GetRect().Size();
            // With anchors stretched over the parent, the size delta is the difference from the
            // parent's size, so just one side needs correcting.
            rt.SetAnchors({0, 0}, {1, 1});
            rt.SetAnchoredPosition({0, 0});
            Vector2 delta{0, 0};
            // Picks the side to change. For a 200 by 100 parent and ratio 1, fitting sets delta.x
            // to -100 and gives 100 by 100, while enveloping sets delta.y to 100 and gives 200 by
            // 200.
            if ((parentSize.y * aspectRatio < parentSize.x) != (aspectMode == AspectMode::FitInParent)) {
                delta.y = parentSize.x / aspectRatio - parentSize.y;
            } else {
                delta.x = parentSize.y * aspectRatio - parentSize.x;
            }
            rt.SetSizeDelta(delta);
            return;
        }
    }
}

namespace {
std::vector<const LayoutSettingsSource*>& LiveSources() {
    // Built on first use, so a source constructed during static initialization elsewhere still
    // finds a ready list.
    static std::vector<const LayoutSettingsSource*> live;
    return live;
}
// Depends on the order of the calls as well as on the values, so each HashSettings must mix its
// fields in a fixed order.
void Mix(uint64_t& h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
}
void Mix(uint64_t& h, float f) {
    uint32_t bits = 0;
    // Hashes the exact bits, so even the smallest change to a field is noticed. The cast below
    // selects the integer overload; a bare uint32_t would be ambiguous between the two.
    std::memcpy(&bits, &f, sizeof bits);
    Mix(h, uint64_t{bits});
}
template <class E>
void MixEnum(uint64_t& h, E e) {
    Mix(h, static_cast<uint64_t>(e));
}
}  // namespace

LayoutSettingsSource::LayoutSettingsSource() {
    LiveSources().push_back(this);
}

// Fills the gap with the last entry instead of shifting the rest. This reorders the list, which is
// harmless to the signature's purpose, since a removal changes the count anyway.
LayoutSettingsSource::~LayoutSettingsSource() {
    auto& live = LiveSources();
    auto it = std::find(live.begin(), live.end(), this);
    if (it != live.end()) {
        *it = live.back();
        live.pop_back();
    }
}

uint64_t LayoutSettingsSignature() {
    uint64_t h = LiveSources().size();
    for (const LayoutSettingsSource* source : LiveSources()) {
        // The address ties the settings to their component, so two components swapping values also
        // alters the mix.
        Mix(h, reinterpret_cast<uintptr_t>(source));
        source->HashSettings(h);
    }
    return h;
}

// A new field that affects layout has to be mixed in here too, or changing it would leave the
// signature as it was.
void LayoutElement::HashSettings(uint64_t& h) const {
    Mix(h, uint64_t{ignoreLayout});
    for (float v : {minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight}) {
        Mix(h, v);
    }
}

void LayoutGroup::HashSettings(uint64_t& h) const {
    for (float v : {padding.left, padding.right, padding.top, padding.bottom}) {
        Mix(h, v);
    }
    MixEnum(h, childAlignment);
}

void HorizontalOrVerticalLayoutGroup::HashSettings(uint64_t& h) const {
    LayoutGroup::HashSettings(h);
    Mix(h, spacing);
    // Packs one flag per bit: controlled width and expanded height give 1 | 8 = 9.
    Mix(h, uint64_t{childControlWidth} | uint64_t{childControlHeight} << 1 | uint64_t{childForceExpandWidth} << 2 |
               uint64_t{childForceExpandHeight} << 3);
}

void GridLayoutGroup::HashSettings(uint64_t& h) const {
    LayoutGroup::HashSettings(h);
    for (float v : {cellSize.x, cellSize.y, spacing.x, spacing.y}) {
        Mix(h, v);
    }
    MixEnum(h, startCorner);
    MixEnum(h, startAxis);
    MixEnum(h, constraint);
    Mix(h, static_cast<uint64_t>(constraintCount));
}

void AspectRatioFitter::HashSettings(uint64_t& h) const {
    MixEnum(h, aspectMode);
    Mix(h, aspectRatio);
}

void ApplyLayouts(GameObject& node) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    for (auto& c : node.Components()) {
        // The role bit weeds out other components before the dynamic casts.
        if (!(c->EngineRoles() & Component::kRoleLayout) || !c->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* fitter = dynamic_cast<AspectRatioFitter*>(c.get())) {
            fitter->Apply();
        } else if (auto* group = dynamic_cast<LayoutGroup*>(c.get())) {
            group->Apply();
        }
    }
    // Children come last because a child group measures its own rect, which this node's group may
    // just have resized.
    for (int i = 0; i < node.ChildCount(); ++i) {
        ApplyLayouts(*node.Child(i));
    }
}

}  // namespace platform
