/*
 * Holds the easing curves of the scroll moves and the field lists of the settings types. `Moving`
 * picks a curve by `type`, and the in-out curves are built from their one-way versions by `InOut`.
 * A curve takes the share of time and returns the share of the way, and it keeps no state between
 * calls. The result is not clamped, so callers have to cope with values outside 0 to 1.
 */
#include "legacy_app/widgets/h_scroll_settings.h"

#include <cmath>

#include "engine/core/type.h"

namespace Tavo::ToolKit::Legacy {

void MovingData::Describe(Type<MovingData>& type) {
    type.Field("type", &MovingData::type)
        .Field("minTime", &MovingData::minTime)
        .Field("maxTime", &MovingData::maxTime)
        .Field("stepTime", &MovingData::stepTime)
        .Field("power", &MovingData::power)
        .Field("amplitude", &MovingData::amplitude)
        .Field("backCoef", &MovingData::backCoef);
}

float MovingData::Moving(float t) const {
    switch (type) {
        case TypeMoving::Power: return MovingPow(t);
        case TypeMoving::Sin: return MovingSin(t);
        case TypeMoving::CircIn: return MovingCircIn(t);
        case TypeMoving::CircOut: return MovingCircOut(t);
        case TypeMoving::CircInOut: return MovingCircInOut(t);
        case TypeMoving::SineIn: return MovingSineIn(t);
        case TypeMoving::SineOut: return MovingSineOut(t);
        case TypeMoving::SineInOut: return MovingSineInOut(t);
        case TypeMoving::BackIn: return MovingBackIn(t);
        case TypeMoving::BackOut: return MovingBackOut(t);
        case TypeMoving::BackInOut: return MovingBackInOut(t);
        // Takes `PowerInOut` and also any stored number that has no case, such as 3 to 6.
        default: return MovingPowInOut(t);
    }
}

// With the default power of 0.5 the move starts fast: a quarter of the time covers half the way.
float MovingData::MovingPow(float t) const { return std::pow(t, power); }
// Swings out to `amplitude` at half time and is back at 0 when `t` is 1.
float MovingData::MovingSin(float t) const { return amplitude * std::sin(Pi * t); }
// A quarter circle, 1 - sqrt(1 - t * t): 0.6 gives 1 - 0.8 = 0.2. Beyond 1 the arc cosine has no
// value and the result is not a number.
float MovingData::MovingCircIn(float t) const { return 1 - std::sin(std::acos(t)); }
// The same arc turned round, fast at first: 0.4 gives 0.8.
float MovingData::MovingCircOut(float t) const { return std::sin(std::acos(1 - t)); }
float MovingData::MovingSineIn(float t) const { return 1 - std::sin((1 - t) * Pi / 2); }
float MovingData::MovingSineOut(float t) const { return std::sin(t * Pi / 2); }
// With `backCoef` at 1.5 it runs from -1.5 at 0 to 1 at 1, and is back at the starting point at
// about 0.84.
float MovingData::MovingBackIn(float t) const { return (backCoef + 1) * t * t * t - backCoef; }

// Each half runs `in` at double speed over half the way, and they meet at 0.5 as long as `in`
// gives 1 at 1. With `MovingCircIn`, 0.3 gives 0.2 / 2 = 0.1 and 0.7 gives 1 - 0.1 = 0.9.
float MovingData::InOut(Easing in, float t) const {
    return t < 0.5f ? (this->*in)(2 * t) / 2 : 1 - (this->*in)(2 * (1 - t)) / 2;
}

void TapData::Describe(Type<TapData>& type) {
    type.Field("tapLeft", &TapData::tapLeft)
        .Field("tapCenter", &TapData::tapCenter)
        .Field("tapRight", &TapData::tapRight);
}

void BoundFrameData::Describe(Type<BoundFrameData>& type) {
    type.Field("toPanFrame", &BoundFrameData::toPanFrame).Field("toTapFrame", &BoundFrameData::toTapFrame);
}

// The quoted names are separate from the members and can differ, as `_itemDistance` does, so
// renaming a member does not call for a new quoted name.
void HScrollSettings::Describe(Type<HScrollSettings>& type) {
    type.Field("visualScriptUsingMyltiplyItemsInEventPaterns",
               &HScrollSettings::visualScriptUsingMyltiplyItemsInEventPaterns)
        .Field("visualScriptTapEventPatern", &HScrollSettings::visualScriptTapEventPatern)
        .Field("visualScriptMoveItemsEventPatern", &HScrollSettings::visualScriptMoveItemsEventPatern)
        .Field("visualScriptMoveFinishedEvent", &HScrollSettings::visualScriptMoveFinishedEvent)
        .Field("sendMoveFinishedEvent", &HScrollSettings::sendMoveFinishedEvent)
        .Field("moving", &HScrollSettings::moving)
        .Field("tapObjects", &HScrollSettings::tapObjects)
        .Field("boundFrameData", &HScrollSettings::boundFrameData)
        .Field("gestureIgnoreBounds", &HScrollSettings::gestureIgnoreBounds)
        .Field("thresholdShortPush", &HScrollSettings::thresholdShortPush)
        .Field("scaleSwipeVelocity", &HScrollSettings::scaleSwipeVelocity)
        .Field("timeSwipeReaction", &HScrollSettings::timeSwipeReaction)
        .Field("durationLongTap", &HScrollSettings::durationLongTap)
        .Field("scaleLongTapVelocity", &HScrollSettings::scaleLongTapVelocity)
        .Field("itemWidth", &HScrollSettings::itemWidth)
        .Field("_itemDistanceByAspect", &HScrollSettings::itemDistanceByAspect)
        .Field("_itemDistance", &HScrollSettings::itemDistance);
}

}  // namespace Tavo::ToolKit::Legacy
