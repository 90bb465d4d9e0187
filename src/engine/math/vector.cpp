/*
 * Measures and turns angles, and moves vectors by a spring step that the 2D and 3D versions of
 * SmoothDamp share. The caller keeps `velocity` between steps, since each step reads and rewrites
 * it.
 */
#include "engine/math/vector.h"

namespace Tavo {
namespace {

// From 10 towards 0, starting at rest with smoothTime 1 and deltaTime 0.1: x is 0.2, decay 0.819,
// pull 2, next 12 * 0.819 = 9.83 and velocity -3.28.
template <class Vector>
Vector SpringStep(Vector current, Vector target, Vector& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the frequency finite for a smoothTime of zero or less.
    constexpr float ShortestSmoothTime = 1e-4f;
    smoothTime = std::max(smoothTime, ShortestSmoothTime);
    const float frequency = 2 / smoothTime;
    const float x = frequency * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // close to exp(-x)

    // A shorter offset caps the speed: the spring then aims at current - offset instead of the
    // target.
    const Vector offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector pull = (velocity + frequency * offset) * deltaTime;
    velocity = (velocity - frequency * pull) * decay;
    const Vector next = (current - offset) + (offset + pull) * decay;

    // Positive when `next` lies beyond the target as seen from `current`.
    const bool overshot = Dot(target - current, next - target) > 0;
    if (!overshot) return next;
    velocity = Vector(0);
    return target;
}

}  // namespace

Vector2 Rotated(Vector2 vector, float degrees) {
    return vector * std::cos(ToRadians(degrees)) + Perpendicular(vector) * std::sin(ToRadians(degrees));
}

float Angle(Vector2 from, Vector2 to) { return Angle(Vector3(from, 0), Vector3(to, 0)); }

float Angle(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(SquaredLength(from) * SquaredLength(to));
    // Rounding can push the cosine just past 1, where acos gives not-a-number.
    return lengths < 1e-15f ? 0 : ToDegrees(std::acos(Clamp(Dot(from, to) / lengths, -1, 1)));
}

float SignedAngle(Vector2 from, Vector2 to) { return Angle(from, to) * Sign(Cross(from, to)); }

// `axis` decides only the sign, so its length does not matter.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    return SpringStep(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    return SpringStep(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace Tavo
