/*
 * Turns a share of elapsed time into a share of change done. Both ends are answered before a curve
 * is chosen, so the curves need not land on them exactly. The longer curves are helpers.
 */
#include "engine/animation/ease.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace Tavo {
namespace {

float InBack(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    // Dips to about -0.1 near t = 0.42 before it rises.
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

/// A fall and three hops, each half as long as the one before.
float OutBounce(float t) {
    constexpr float FallsInAll = 2.75f;
    float time = t * FallsInAll, top = 0, halfHop = 1;
    // Tops lie at 1.5, 2.25 and 2.625. For t = 0.6, time is 1.65 and the result 1 - 0.25 + 0.0225
    // = 0.7725.
    while (time > top + halfHop && halfHop > 0.2f) {
        top += 1.5f * halfHop;
        halfHop /= 2;
    }
    return 1 - halfHop * halfHop + (time - top) * (time - top);
}

float OutElastic(float t) {
    constexpr float Period = 0.3f;
    // At t = 1 this would give about 1.0005, so Eased answers that end itself.
    return 1 - std::exp2(-10 * t) * std::cos(2 * Pi * t / Period);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return OutElastic(t);
    }
    return t;
}

}  // namespace Tavo
