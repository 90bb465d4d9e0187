/*
 * Turns described points into anchored positions and moves a UI element to them. Play first puts
 * the element at its start point, then starts all moves of the sequence at once. TargetOf finds
 * the raw point, PositionOf shifts it by the element's size, and StartMove makes the tween.
 * Targets are worked out as the tweens are made, so they build on the start point and not on where
 * another move ends.
 */
#include "interaction/animation/ui_move_tween_animation.h"

#include "engine/core/type.h"
#include "engine/ui/rect_transform.h"

namespace Tavo::ToolKit {
namespace {

using Move = UIMoveTweenAnimation;

Vector3 TargetOf(const Move::PointData& point, const RectTransform& element) {
    switch (point.pointType) {
        // Counted from the centre of the element's own rectangle: with the centre at (20, -10),
        // coordinates (100, 0, 0) give (120, -10, 0).
        case Move::PointType::Relative: return point.coordinates + Vector3(element.LocalRect().Center(), 0);
        case Move::PointType::Offset: return element.AnchoredPosition3D() + point.offset;
        // This kind of point needs `targetObject` to be set.
        case Move::PointType::Object: return point.targetObject->AnchoredPosition3D();
        case Move::PointType::Current: break;
    }
    return element.AnchoredPosition3D();
}

Vector2 PositionOf(const Move::PointData& point, const RectTransform& element) {
    const Vector2 target = TargetOf(point, element);
    const Vector2 present = element.AnchoredPosition();
    const Vector2 size = element.Size();
    switch (point.anchorType) {
        case Move::AnchorType::Center: return target;
        // For a target x of 100 and a width of 40, `Left` gives 140 and `Right` gives 60, both at
        // the present y.
        case Move::AnchorType::Left: return {target.x + size.x, present.y};
        case Move::AnchorType::Right: return {target.x - size.x, present.y};
        case Move::AnchorType::Top: return {present.x, target.y - size.y};
        case Move::AnchorType::Bottom: return {present.x, target.y + size.y};
    }
    return Vector2(0);
}

/// Writes only the axes that it moves, so that a horizontal and a vertical move can run together.
Tween StartMove(RectTransform& element, const Move::SequenceElement& move) {
    const auto place = [type = move.moveType](RectTransform& moved, Vector2 position) {
        // The other axis is read anew at each step, so whatever a parallel move has written there
        // is kept.
        if (type == Move::MoveType::Horizontal) position.y = moved.AnchoredPosition().y;
        if (type == Move::MoveType::Vertical) position.x = moved.AnchoredPosition().x;
        moved.SetAnchoredPosition(position);
    };
    return Tweens::To(element, &RectTransform::AnchoredPosition, place, PositionOf(move.targetPoint, element),
                      move.duration);
}

}  // namespace

void UIMoveTweenAnimation::PointData::Describe(Type<PointData>& type) {
    type.Field("pointType", &PointData::pointType)
        .Field("anchorType", &PointData::anchorType)
        .Field("targetObject", &PointData::targetObject)
        .Field("offset", &PointData::offset)
        .Field("coordinates", &PointData::coordinates);
}

void UIMoveTweenAnimation::SequenceElement::Describe(Type<SequenceElement>& type) {
    type.Field("targetPoint", &SequenceElement::targetPoint)
        .Field("moveType", &SequenceElement::moveType)
        .Field("duration", &SequenceElement::duration);
}

void UIMoveTweenAnimation::Describe(Type<UIMoveTweenAnimation>& type) {
    type.Base<AnimationComponent>()
        .Field("animatingObject", &UIMoveTweenAnimation::animatingObject)
        .Field("startPoint", &UIMoveTweenAnimation::startPoint)
        .Field("sequence", &UIMoveTweenAnimation::sequence);
}

void UIMoveTweenAnimation::Play(Action done) {
    if (!animatingObject) animatingObject = GetComponent<RectTransform>();
    RectTransform& element = *animatingObject;
    // A `Current` start point leaves the element untouched, whatever its anchor type says; any
    // other kind also sets z to 0.
    if (startPoint.pointType != PointType::Current) element.SetAnchoredPosition3D({PositionOf(startPoint, element), 0});
    // Each tween gets its own copy of `done`, so two moves call it twice, and an empty sequence
    // doesn't call it. Offsets (50, 0) and (0, 20) from (10, 10), moved horizontally and
    // vertically, end together at (60, 30).
    for (const SequenceElement& move : sequence) activeTween = StartMove(element, move).OnComplete(done);
}

}  // namespace Tavo::ToolKit
