#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/enum_info.h"
#include "interaction/animation/animation_component.h"

namespace Tavo {
class RectTransform;
}

namespace Tavo::ToolKit {

/// Moves a UI element, by default its own object. The moves of its sequence run together, and each reports.
class UIMoveTweenAnimation : public AnimationComponent {
public:
    /// Where a point is: at the element, at another one, beside the element, or at coordinates.
    enum class PointType { Current, Object, Offset, Relative };
    /// Any but `Center` shifts the point by the element's size, away from that side, and keeps the other axis as it is.
    enum class AnchorType { Center, Left, Right, Top, Bottom };
    enum class MoveType { Horizontal, Vertical, All };

    /// An anchored position, worked out when the animation is played.
    struct PointData {
        static void Describe(Type<PointData>& type);

        PointType pointType = PointType::Current;
        AnchorType anchorType = AnchorType::Center;
        Ref<RectTransform> targetObject;
        Vector3 offset{0};
        Vector3 coordinates{0};
    };

    /// One move.
    struct SequenceElement {
        static void Describe(Type<SequenceElement>& type);

        PointData targetPoint;
        MoveType moveType = MoveType::Horizontal;
        float duration = 0;
    };

    static void Describe(Type<UIMoveTweenAnimation>& type);

    void Play(Action done) override;

private:
    void WhenDestroyed() override { activeTween.Kill(); }

    Ref<RectTransform> animatingObject;
    PointData startPoint;
    std::vector<SequenceElement> sequence;
    Tween activeTween;
};

TAVO_ENUM(UIMoveTweenAnimation::PointType, Current, Object, Offset, Relative)
TAVO_ENUM(UIMoveTweenAnimation::AnchorType, Center, Left, Right, Top, Bottom)
TAVO_ENUM(UIMoveTweenAnimation::MoveType, Horizontal, Vertical, All)

}  // namespace Tavo::ToolKit
