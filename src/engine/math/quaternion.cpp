/*
 * Converts between quaternions and angles, axes or directions, and blends rotations. Directions
 * too short to use lead to NoRotation instead of not-a-numbers. A quaternion and its negative are
 * the same rotation, which Angle and the blends have to allow for.
 */
#include "engine/math/quaternion.h"

namespace Tavo {
namespace {

/// Rounding noise just below zero reads as 0, not as a full turn.
float ToPositiveDegrees(double radians) {
    // Wide enough that 360 - 1e-4 still stays below 360 as a float.
    constexpr double Noise = 1e-4;
    const double degrees = radians * 180 / std::numbers::pi;
    return static_cast<float>(degrees < -Noise ? degrees + 360 : std::max(0.0, degrees));
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
    return FromAngleAxis(degrees.y, Axis::Up) * FromAngleAxis(degrees.x, Axis::Right) *
           FromAngleAxis(degrees.z, Axis::Forward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // `m[2]` is where +z ends up. cosX is never negative, so x reads as 0..90 or from 270 up:
    // FromEuler(100, 0, 0) comes back as (80, 180, 180).
    const double cosX = std::hypot(m[2].x, m[2].z);
    const float x = ToPositiveDegrees(std::atan2(-m[2].y, cosX));

    // Looking straight up or down, y and z turn about the same line, and y takes all of it.
    if (cosX < 1e-5) return {x, ToPositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {x, ToPositiveDegrees(std::atan2(m[2].x, m[2].z)), ToPositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion FromAngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? NoRotation : glm::angleAxis(ToRadians(degrees), unit);
}

Quaternion RotationBetween(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    return from == Vector3(0) || to == Vector3(0) ? NoRotation : Quaternion(from, to);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    const Vector3 right = Normalized(Cross(Normalized(up), forward));
    // Reached when `up` runs along `forward` or either is too short.
    if (right == Vector3(0)) return RotationBetween(Axis::Forward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

float Angle(const Quaternion& from, const Quaternion& to) {
    const Quaternion turn = Inverse(from) * to;
    // The absolute w picks the shorter turn: w = -0.5 gives 120 degrees, not 240.
    return ToDegrees(2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
    // The sign flips `to` onto the half nearer `from`; blending changes the length, hence
    // Normalized.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) { return glm::slerp(from, to, Clamp01(t)); }

}  // namespace Tavo
