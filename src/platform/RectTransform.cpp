/*
 * Turns anchors, pivot, offsets, rotation and scale into a rectangle and a world matrix, computed
 * on the first read after a change and then cached. The setters store a changed value and mark the
 * node and its subtree stale; GetRect, LocalPosition and LocalToWorld recompute a stale node,
 * which first reads its parent, so stale ancestors are brought up to date from the top down.
 * Offsets, world position and world rotation are not stored: setting one converts it to the stored
 * fields and goes through the same setters.
 */
#include "platform/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace platform {
namespace {
// Each axis has its own fraction, since a pivot may lie at a different share across than up.
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

void RectTransform::MarkDirty() {
    // A dirty node's subtree is dirty already: a node only becomes clean after its parent.
    if (dirty_) {
        return;
    }
    dirty_ = true;
    GameObject& owner = Owner();
    for (int i = 0; i < owner.ChildCount(); ++i) {
        owner.Child(i)->Transform().MarkDirty();
    }
}

void RectTransform::Changed() {
    MarkDirty();
    GameObject::NoteChange();
}

Rect RectTransform::ParentRect() const {
    GameObject* parent = Owner().Parent();
    if (parent) {
        return parent->Transform().GetRect();
    }
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void RectTransform::Recompute() const {
    // Reading the parent's rectangle makes a stale parent compute itself first. MarkDirty relies
    // on this when it stops at a node already dirty.
    Rect parentRect = ParentRect();
    Vector2 parentSize = parentRect.Size();
    Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
    // The parent's rectangle starts at minus its pivot share, not at 0. With a parent 200 wide and
    // x = -100, anchors 0 to 1, pivot 0.5 and sizeDelta -20, the width is 180, the reference point
    // is -100 + 0.5 * 200 = 0, and rect_ starts at x = -90.
    Vector2 anchorRef = parentRect.Min() + Vector2::Scale(Lerp2(anchorMin_, anchorMax_, pivot_), parentSize);
    localPosition_ = anchorRef + anchoredPosition_;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    Affine2D local = Affine2D::Compose(localPosition_, localEulerZ_, {localScale_.x, localScale_.y});
    GameObject* parent = Owner().Parent();
    // The parent's matrix stands on the left, so a point passes through this node's own placement
    // before its ancestors'.
    localToWorld_ = parent ? parent->Transform().LocalToWorld() * local : local;
    dirty_ = false;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (anchorMin_ != v) {
        anchorMin_ = v;
        Changed();
    }
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (anchorMax_ != v) {
        anchorMax_ = v;
        Changed();
    }
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(Vector2 v) {
    if (pivot_ != v) {
        pivot_ = v;
        Changed();
    }
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (anchoredPosition_ != v) {
        anchoredPosition_ = v;
        Changed();
    }
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (sizeDelta_ != v) {
        sizeDelta_ = v;
        Changed();
    }
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}
Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    SetSizeDelta(sizeDelta_ - offset);
    // Moves the pivot by the share of the change that leaves the upper-right corner in place. With
    // position 10, size 100 and pivot 0.5 the corners are -40 and 60; setting the lower one to -20
    // gives size 80 and position 20, so the upper one is still 60.
    SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(offset, Vector2::One() - pivot_));
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parentSize = ParentRect().Size();
    Vector2 delta = sizeDelta_;
    if (axis == 0) {
        // Solves the size formula for sizeDelta: for a width of 150 with anchors 0.25 to 0.75 in a
        // parent 200 wide, 150 - 100 = 50. An axis other than 0 is taken as y.
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(delta);
}

Rect RectTransform::GetRect() const {
    if (dirty_) {
        Recompute();
    }
    return rect_;
}

// Takes scale and position into account but not rotation, so for a turned node it is not the box
// around it. A negative scale gives a negative width or height.
Rect RectTransform::RectInParent() const {
    Rect r = GetRect();
    Vector3 p = LocalPosition();
    return {r.x * localScale_.x + p.x, r.y * localScale_.y + p.y, r.width * localScale_.x,
            r.height * localScale_.y};
}

Vector3 RectTransform::LocalPosition() const {
    if (dirty_) {
        Recompute();
    }
    return {localPosition_.x, localPosition_.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector2 current = LocalPosition();
    // z is in neither cached value, so a change of z alone leaves the node clean.
    localZ_ = p.z;
    // The anchor reference does not depend on the anchored position, so shifting the latter by the
    // difference lands the pivot exactly on p.
    SetAnchoredPosition(anchoredPosition_ + (Vector2(p) - current));
}

void RectTransform::SetLocalScale(Vector3 s) {
    if (localScale_ != s) {
        localScale_ = s;
        Changed();
    }
}

void RectTransform::SetLocalEulerZ(float degrees) {
    if (localEulerZ_ != degrees) {
        localEulerZ_ = degrees;
        Changed();
    }
}

const Affine2D& RectTransform::LocalToWorld() const {
    if (dirty_) {
        Recompute();
    }
    return localToWorld_;
}

Vector3 RectTransform::Position() const {
    Vector2 p = LocalToWorld().Apply({0, 0});
    float z = localZ_;
    // Depth is a plain sum along the ancestors; their scale and rotation do not touch it.
    for (GameObject* parent = Owner().Parent(); parent; parent = parent->Parent()) {
        z += parent->Transform().localZ_;
    }
    return {p.x, p.y, z};
}

void RectTransform::SetPosition(Vector3 world) {
    GameObject* parent = Owner().Parent();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    Vector2 local = parent->Transform().InverseTransformPoint(world);
    SetLocalPosition({local.x, local.y, world.z - parent->Transform().Position().z});
}

// Angles are added without wrapping, so the result can pass 360 degrees.
float RectTransform::EulerZ() const {
    float z = localEulerZ_;
    for (GameObject* parent = Owner().Parent(); parent; parent = parent->Parent()) {
        z += parent->Transform().localEulerZ_;
    }
    return z;
}

void RectTransform::SetEulerZ(float degrees) {
    GameObject* parent = Owner().Parent();
    SetLocalEulerZ(parent ? degrees - parent->Transform().EulerZ() : degrees);
}

// Multiplies the scales axis by axis and ignores rotation, so it cannot express the shear that a
// turned node gets under an unevenly scaled ancestor.
Vector3 RectTransform::LossyScale() const {
    Vector3 s = localScale_;
    for (GameObject* parent = Owner().Parent(); parent; parent = parent->Parent()) {
        Vector3 p = parent->Transform().localScale_;
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
    Rect r = GetRect();
    const Affine2D& m = LocalToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    const Affine2D& m = LocalToWorld();
    // A node scaled to zero on an axis has no inverse matrix and contains no point.
    if (m.Determinant() == 0) {
        return false;
    }
    return GetRect().Contains(m.Inverse().Apply(world));
}

RectTransform::WorldPlacement RectTransform::CaptureWorld() const {
    Vector3 s = LossyScale();
    return {Vector2(Position()), EulerZ(), {s.x, s.y}};
}

// Expects the new parent to be in place already, while CaptureWorld must run under the old one.
void RectTransform::RestoreWorld(const WorldPlacement& placement) {
    GameObject* parent = Owner().Parent();
    Vector3 parentScale = parent ? parent->Transform().LossyScale() : Vector3::One();
    float parentRotation = parent ? parent->Transform().EulerZ() : 0;
    Vector3 scale = localScale_;
    // Under a parent scaled to zero no local scale can give the wanted one, so the world scale is
    // kept as the local value instead of dividing by zero.
    scale.x = parentScale.x != 0 ? placement.scale.x / parentScale.x : placement.scale.x;
    scale.y = parentScale.y != 0 ? placement.scale.y / parentScale.y : placement.scale.y;
    SetLocalScale(scale);
    SetLocalEulerZ(placement.rotation - parentRotation);
    // The placement carries no depth. Reading z under the new parent and passing it back leaves
    // the local z as it was.
    SetPosition({placement.position.x, placement.position.y, Position().z});
}

}  // namespace platform
