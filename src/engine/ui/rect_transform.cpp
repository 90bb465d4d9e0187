/*
 * Computes a rectangle from the parent's rectangle and writes the position of its pivot to the
 * transform. A change first takes in whatever move was made on the transform directly, then stores
 * the new value, then runs Update, which goes on to the children if the rectangle came out
 * different. The link between the two is placedAt, the local position last written: its distance
 * from the present one is added to anchoredPosition. Update overwrites the transform, so a move
 * that has not been adopted by then is lost.
 */
#include "engine/ui/rect_transform.h"

namespace Tavo {
namespace {

// The first nine anchors are read as a grid of three rows from the top, so their order in the enum
// matters. Right is 5, which is row 1 and column 2, and gives the point (1, 0.5).
Rect SpanOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill: return {0, 0, 1, 1};
        case Anchor::TopEdge: return {0, 1, 1, 0};
        case Anchor::BottomEdge: return {0, 0, 1, 0};
        case Anchor::LeftEdge: return {0, 0, 0, 1};
        case Anchor::RightEdge: return {1, 0, 0, 1};
        default: break;
    }
    const auto [row, column] = std::div(static_cast<int>(anchor), 3);
    return Rect::FromPositionSize(Vector2(column, 2 - row) / 2.0f, {});
}

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    // The shorthands come first, so that in a copy the five values behind them have the last word.
    type.Property(
            "anchor", [](const RectTransform&) { return Anchor::Center; }, &RectTransform::SetAnchor)
        .Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .AfterRead(&RectTransform::WhenCreated);
}

void RectTransform::WhenCreated() {
    AdoptTransformMove();
    // Update goes down to the children only when the rectangle differs from the one before. One
    // that comes out at the default 100 by 100 would pass them by, hence the separate call.
    Update();
    UpdateChildren();
}

void RectTransform::SetAnchor(Anchor anchor) {
    AdoptTransformMove();
    const Rect span = SpanOf(anchor);
    anchorMin = span.Min();
    anchorMax = span.Max();
    for (int axis = 0; axis < 2; ++axis) {
        // TopEdge spans the width only, so the extra width is dropped and the height stays as it
        // was.
        if (span.Size()[axis] > 0) sizeDelta[axis] = 0;
    }
    Update();
}

Vector2 RectTransform::AnchoredPosition() const {
    // Counts a move that has not been adopted yet: stored 3, placed at 10 and now found at 15
    // gives 8.
    return anchoredPosition + (Vector2(transform().LocalPosition()) - placedAt);
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    SetAnchoredPosition(value);
    // Update has just set placedAt, so x and y are written back unchanged and only z is new.
    transform().SetLocalPosition({placedAt, value.z});
}

void RectTransform::SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan().Size()); }

void RectTransform::SetRectInParent(const Rect& area) {
    const Rect span = AnchorSpan();
    SetOffsets(area.Min() - span.Min(), area.Max() - span.Max());
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const auto corner = [&](float x, float y) { return transform().TransformPoint({x, y, 0}); };
    return {corner(rect.x, rect.y), corner(rect.x, rect.YMax()), corner(rect.XMax(), rect.YMax()),
            corner(rect.XMax(), rect.y)};
}

Rect RectTransform::WorldRect() const {
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (const Vector2 corner : WorldCorners()) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::FromMinMax(min, max);
}

// Solved in the plane, so that a z scale of 0 does no harm, while an object scaled to nothing contains nothing.
bool RectTransform::ContainsWorldPoint(Vector3 point) const {
    const Matrix4& toWorld = transform().LocalToWorld();
    const Vector2 right = toWorld[0];
    const Vector2 up = toWorld[1];
    const Vector2 offset = Vector2(point) - Vector2(toWorld[3]);
    const float area = Cross(right, up);
    // Solves offset = x * right + y * up by Cramer's rule. With right (2, 0), up (0, 2) and offset
    // (2, 4) the area is 4, and the point is (4, 8) / 4 = (1, 2) in the rectangle's space.
    return area != 0 && rect.Contains(Vector2(Cross(offset, up), Cross(right, offset)) / area);
}

void RectTransform::PlaceInNewParent(Keep keep) {
    AdoptTransformMove();
    if (keep == Keep::WorldPose) {
        const Rect span = AnchorSpan();
        // The placing formula of Update turned round, so that the pivot lands on the same local
        // position under the new anchors. Otherwise the distance from the anchors is what is kept.
        anchoredPosition = placedAt - (span.Min() + span.Size() * pivot);
    }
    Update();
}

Rect RectTransform::AnchorSpan() const {
    const Ref<Transform> parent = transform().Parent();
    const Ref<RectTransform> outer = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!outer) return {};
    return Rect::FromPositionSize(outer->rect.Min() + outer->Size() * anchorMin,
                                  outer->Size() * (anchorMax - anchorMin));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Stored directly, because the call below runs the one Update that serves both values. Offsets
    // of 10 and -10 give a delta of -20 and, with the pivot at 0.5, a position of 0.
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        return EngineLog::Error("A measure given to the rectangle of \"" + Name() + "\" is not finite");
    }
    // Must come before the assignment: the field may be anchoredPosition itself, and a pending
    // move would then be added to the new value.
    AdoptTransformMove();
    field = value;
    Update();
}

void RectTransform::AdoptTransformMove() {
    // Reads the old placedAt, so it has to run before the next line. After both, a second call
    // adds nothing.
    anchoredPosition = AnchoredPosition();
    placedAt = transform().LocalPosition();
}

void RectTransform::Update() {
    const Rect span = AnchorSpan();
    transform().SetLocalPosition({span.Min() + span.Size() * pivot + anchoredPosition, transform().LocalPosition().z});
    placedAt = transform().LocalPosition();

    const Vector2 size = span.Size() + sizeDelta;
    const Rect placed = Rect::FromPositionSize(-pivot * size, size);
    // The new rectangle is stored before the children read it. A mere move ends here, since their
    // local positions are measured from this pivot.
    if (std::exchange(rect, placed) != placed) UpdateChildren();
}

void RectTransform::UpdateChildren() {
    for (int i = 0; i < transform().ChildCount(); ++i) {
        if (const auto child = transform().Child(i).GetComponent<RectTransform>()) {
            child->AdoptTransformMove();
            child->Update();
        }
    }
}

}  // namespace Tavo
