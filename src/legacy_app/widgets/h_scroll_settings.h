#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "legacy_app/widgets/aspect_tables.h"

namespace Tavo::ToolKit::Legacy {

/// The easings of a scroll widget's moves. Scenes store the numbers.
enum class TypeMoving {
    Power = 0,
    PowerInOut = 1,
    Sin = 2,
    CircIn = 7,
    CircOut = 8,
    CircInOut = 9,
    SineIn = 10,
    SineOut = 11,
    SineInOut = 12,
    BackIn = 13,
    BackOut = 14,
    BackInOut = 15
};
TAVO_ENUM(TypeMoving, Power, PowerInOut, Sin, CircIn, CircOut, CircInOut, SineIn, SineOut, SineInOut, BackIn, BackOut,
          BackInOut)

/// How long a move takes, and how it is eased. An easing gives the share of the way that is covered at the share `t`
/// of the time.
struct MovingData {
    static void Describe(Type<MovingData>& type);

    bool isPower() const { return type < TypeMoving::Sin; }
    bool isSin() const { return type == TypeMoving::Sin; }
    bool isBack() const { return type >= TypeMoving::BackIn && type <= TypeMoving::BackInOut; }

    /// The easing that `type` chooses.
    float Moving(float t) const;

    float MovingPow(float t) const;
    float MovingSin(float t) const;
    float MovingCircIn(float t) const;
    float MovingCircOut(float t) const;
    float MovingSineIn(float t) const;
    float MovingSineOut(float t) const;
    /// Starts with a jump backwards, by `backCoef` times the way.
    float MovingBackIn(float t) const;
    float MovingBackOut(float t) const { return 1 - MovingBackIn(1 - t); }
    float MovingPowInOut(float t) const { return InOut(&MovingData::MovingPow, t); }
    float MovingCircInOut(float t) const { return InOut(&MovingData::MovingCircIn, t); }
    float MovingSineInOut(float t) const { return InOut(&MovingData::MovingSineIn, t); }
    float MovingBackInOut(float t) const { return InOut(&MovingData::MovingBackIn, t); }
    float MovingForLongTap(float t) const { return t; }
    float MovingForLongTapEnd(float t) const { return 1 - (1 - t) * (1 - t); }

    using Easing = float (MovingData::*)(float t) const;

    TypeMoving type = TypeMoving::CircOut;
    /// In seconds; `stepTime` is added for each item.
    float minTime = 0.4f;
    float maxTime = 0.8f;
    float stepTime = 0.1f;
    float power = 0.5f;
    float amplitude = 1;
    float backCoef = 1.5f;

private:
    /// The easing in the first half, and its mirror image in the second.
    float InOut(Easing in, float t) const;
};

/// The objects whose colliders are the areas that can be tapped.
struct TapData {
    static void Describe(Type<TapData>& type);

    std::vector<Ref<SceneObject>> tapLeft;
    /// Without this list, even an empty one, taps do nothing at all.
    std::optional<std::vector<Ref<SceneObject>>> tapCenter;
    std::vector<Ref<SceneObject>> tapRight;
};

/// Where in the world gestures may begin. Bounds of no size mean the whole screen.
struct BoundFrameData {
    static void Describe(Type<BoundFrameData>& type);

    VornAppAspectRatioAndBoundsDictionary toPanFrame;
    VornAppAspectRatioAndBoundsDictionary toTapFrame;
};

/// All that a scene sets on a scroll widget.
struct HScrollSettings {
    static void Describe(Type<HScrollSettings>& type);

    /// The gap between two items.
    float ItemDistanceByAspect(VornAppAspectRatio aspect) const {
        return ForAspect(itemDistanceByAspect, aspect, itemDistance);
    }

    // Event names for a visual script. There is none, so they are never sent.
    static constexpr bool usingVisualScript = false;
    bool sendMoveFinishedEventVisualScript() const { return usingVisualScript; }
    bool visualScriptUsingMyltiplyItemsInEventPaterns = true;
    std::string visualScriptTapEventPatern = "UI_SP_TAP_ACTIVE_OBJECT_";
    std::string visualScriptMoveItemsEventPatern = "UI_SP_MoveItems_";
    std::string visualScriptMoveFinishedEvent = "UI_SP_MoveFinished";

    bool sendMoveFinishedEvent = false;
    MovingData moving;
    TapData tapObjects;
    BoundFrameData boundFrameData;
    /// No drag goes over their colliders. Without any, those of the objects tagged "GestureIgnoreBound".
    std::vector<Ref<SceneObject>> gestureIgnoreBounds;
    /// The pixels from which a drag steps on by an item.
    float thresholdShortPush = 12;
    float scaleSwipeVelocity = 0.5f;
    /// The seconds for which a swipe adds its speed to a drag that ends.
    float timeSwipeReaction = 0.25f;
    float durationLongTap = 0.5f;
    float scaleLongTapVelocity = 2;
    float itemWidth = 600;
    AspectTable<float> itemDistanceByAspect;
    float itemDistance = 0;
};

}  // namespace Tavo::ToolKit::Legacy
