#pragma once

#include <array>

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Tavo {

/// Ready-made anchors: nine points of the parent, all of it, or one of its edges.
enum class Anchor {
    // clang-format off
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    Fill, TopEdge, BottomEdge, LeftEdge, RightEdge,
    // clang-format on
};
TAVO_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill, TopEdge,
          BottomEdge, LeftEdge, RightEdge)

/// Gives its object a rectangle, pinned to its parent's by two anchors. It stands beside the object's transform, whose
/// position is the rectangle's pivot: moving either one moves the other.
class RectTransform : public Component, public IPlacedInParent {
public:
    static void Describe(Type<RectTransform>& type);

    /// Fractions of the parent's rectangle, from its bottom left.
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vector2 value) { Change(anchorMin, value); }
    void SetAnchorMax(Vector2 value) { Change(anchorMax, value); }
    /// Along an axis on which the anchors lie apart, the rectangle then reaches from one to the other.
    void SetAnchor(Anchor anchor);

    /// A fraction of the rectangle itself.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { Change(pivot, value); }

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value) { Change(anchoredPosition, value); }
    /// The same with the transform's local z.
    Vector3 AnchoredPosition3D() const { return {AnchoredPosition(), transform().LocalPosition().z}; }
    void SetAnchoredPosition3D(Vector3 value);

    /// How much larger the rectangle is than the span of its anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { Change(sizeDelta, value); }

    /// From each anchor to its corner. Setting one leaves the opposite corner where it is.
    Vector2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }

    /// In the object's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return rect; }
    Vector2 Size() const { return rect.Size(); }
    void SetSize(Vector2 size);
    /// Moves and sizes it, without regard to its scale or rotation; `area` is in the parent's space.
    void SetRectInParent(const Rect& area);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright rectangle round those corners.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vector3 point) const;

    void PlaceInNewParent(Keep keep) override;

private:
    void WhenCreated() override;

    /// The rectangle between the anchors, in the parent's space.
    Rect AnchorSpan() const;
    void SetOffsets(Vector2 min, Vector2 max);
    void Change(Vector2& field, Vector2 value);
    void AdoptTransformMove();
    void Update();
    void UpdateChildren();

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0};
    Vector2 sizeDelta{100};

    Rect rect{-50, -50, 100, 100};
    /// The local position last given to the transform: whatever it differs by now, someone else has moved it.
    Vector2 placedAt{0};
};

}  // namespace Tavo
