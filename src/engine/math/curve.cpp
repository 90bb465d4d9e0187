/*
 * Keeps keyframes in order of time and blends neighbouring ones with a cubic Hermite piece. The
 * constructor sorts what it is given and AddKey inserts in place, because Evaluate finds the
 * surrounding keys by binary search. Times outside the keys are settled in Evaluate, so the
 * division in Hermite meets only keys of different times.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tavo {
namespace {

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;

    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    const float leaving = from.outTangent * span;
    const float arriving = to.inTangent * span;
    // The nested form gives `from.value` at t = 0 and `to.value` at t = 1. With level tangents,
    // going from 0 to 10 at t = 0.25 gives 0.25 * 0.25 * (30 - 5) = 1.5625.
    return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    // An insertion sort, so that keys of equal time keep their order.
    for (auto key = this->keys.begin(); key != this->keys.end(); ++key) {
        // `this->` matters: the parameter hides the member and has been moved from.
        std::rotate(std::ranges::upper_bound(this->keys.begin(), key, key->time, {}, &Keyframe::time), key, key + 1);
    }
}

Curve Curve::Constant(float startTime, float endTime, float value) { return Eased(startTime, value, endTime, value); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

Curve Curve::Eased(float startTime, float startValue, float endTime, float endValue) {
    return {Keyframe{startTime, startValue}, Keyframe{endTime, endValue}};
}

int Curve::AddKey(const Keyframe& key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    if (place != keys.end() && place->time == key.time) return -1;
    // Taken before the insertion, which may invalidate `place`.
    const auto index = static_cast<int>(place - keys.begin());
    keys.insert(place, key);
    return index;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Strictly later, so at a time that several keys share the last of them counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(*(next - 1), *next, time);
}

}  // namespace Tavo
