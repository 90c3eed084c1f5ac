#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// The placement of a node in its parent's rectangle, as the UI toolkit defines it. World space is
// screen pixels with the origin at the lower left and y upwards; a root node's parent rectangle is
// the screen. The node's own origin is its pivot; its rectangle is
// size = (anchorMax - anchorMin) * parent size + sizeDelta, placed with the pivot at
// lerp(anchorMin, anchorMax, pivot) of the parent rectangle + anchoredPosition.
class RectTransform final : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Changes the pivot; the anchored position stays, so the rectangle moves around the pivot.
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Sets the size of one axis relative to the anchors (0 = x, 1 = y), keeping the pivot in place.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in this node's own space (its origin at the pivot).
    Rect GetRect() const;
    // The rectangle in the parent's space.
    Rect RectInParent() const;
    Vector2 Size() const { return GetRect().Size(); }

    // The pivot in the parent's space; z is kept but does not affect drawing.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    float LocalEulerZ() const { return localEulerZ_; }
    void SetLocalEulerZ(float degrees);

    // The pivot in world space.
    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    float EulerZ() const;
    void SetEulerZ(float degrees);
    Vector3 LossyScale() const;

    const Affine2D& LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocal().Apply(world); }
    // The four corners in world space: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector2 out[4]) const;
    bool ContainsWorldPoint(Vector2 world) const;

    // Re-parenting helpers used by GameObject::SetParent.
    struct WorldPlacement {
        Vector2 position;
        float rotation;
        Vector2 scale;
    };
    WorldPlacement CaptureWorld() const;
    void RestoreWorld(const WorldPlacement& placement);

    // Marks the cached placement of this node and its subtree stale; the engine calls it on resize.
    void MarkDirty();

private:
    Rect ParentRect() const;
    void Recompute() const;
    void Changed();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    float localZ_ = 0;
    Vector3 localScale_{1, 1, 1};
    float localEulerZ_ = 0;

    mutable bool dirty_ = true;
    mutable Rect rect_;
    mutable Vector2 localPosition_;
    mutable Affine2D localToWorld_;
};

}  // namespace platform
