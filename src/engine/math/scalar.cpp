/*
 * Damps scalars through the vector spring, and does integer division and rounding up to powers of
 * two without undefined results.
 */
#include "engine/math/scalar.h"

#include <bit>
#include <stdexcept>

#include "engine/math/vector.h"

namespace Tavo {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vector3 speed(velocity, 0, 0);
    const Vector3 next =
        SmoothDamp(Vector3(current, 0, 0), Vector3(target, 0, 0), speed, smoothTime, deltaTime, maxSpeed);
    velocity = speed.x;
    return next.x;
}

int WrappingDivide(int dividend, int divisor) {
    if (divisor == 0) throw std::domain_error("Division by zero");
    // The lowest int divided by -1 does not fit an int; WrappingNegate gives the lowest int again.
    return divisor == -1 ? WrappingNegate(dividend) : dividend / divisor;
}

int WrappingRemainder(int dividend, int divisor) {
    if (divisor == 0) throw std::domain_error("Division by zero");
    // The same pair is undefined for % too, though the remainder is 0.
    return divisor == -1 ? 0 : dividend % divisor;
}

int NextPowerOfTwo(int value) {
    // The largest power of two an int holds.
    constexpr int Largest = 1 << 30;
    return value <= 0 || value > Largest ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

}  // namespace Tavo
