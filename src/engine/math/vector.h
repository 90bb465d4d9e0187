#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

namespace Tavo {

// Vectors start as zero, and `==` on them is exact: see Approximately.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

template <glm::length_t N>
using VectorOf = glm::vec<N, float, glm::defaultp>;

/// The unit vectors of space: x right, y up, z away from the viewer.
namespace Axis {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
}  // namespace Axis

/// Anything shorter has no direction, and points closer than this are the same point.
inline constexpr float NegligibleLength = 1e-5f;

template <glm::length_t N>
float Dot(const VectorOf<N>& a, const VectorOf<N>& b) {
    return glm::dot(a, b);
}

inline float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
inline Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }

template <glm::length_t N>
float SquaredLength(const VectorOf<N>& vector) {
    return Dot(vector, vector);
}

template <glm::length_t N>
float Length(const VectorOf<N>& vector) {
    return std::sqrt(SquaredLength(vector));
}

template <glm::length_t N>
float Distance(const VectorOf<N>& a, const VectorOf<N>& b) {
    return Length(a - b);
}

/// Zero for a vector too short to have a direction.
template <glm::length_t N>
VectorOf<N> Normalized(const VectorOf<N>& vector) {
    const float length = Length(vector);
    return length > NegligibleLength ? vector / length : VectorOf<N>(0);
}

template <glm::length_t N>
VectorOf<N> ClampLength(const VectorOf<N>& vector, float maxLength) {
    return SquaredLength(vector) > maxLength * maxLength ? vector / Length(vector) * maxLength : vector;
}

template <glm::length_t N>
bool Approximately(const VectorOf<N>& a, const VectorOf<N>& b) {
    return SquaredLength(a - b) < NegligibleLength * NegligibleLength;
}

template <glm::length_t N>
VectorOf<N> LerpUnclamped(const VectorOf<N>& from, const VectorOf<N>& to, float t) {
    return from + (to - from) * t;
}

template <glm::length_t N>
VectorOf<N> Lerp(const VectorOf<N>& from, const VectorOf<N>& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <glm::length_t N>
VectorOf<N> MoveTowards(const VectorOf<N>& current, const VectorOf<N>& target, float maxStep) {
    const float distance = Distance(current, target);
    return distance == 0 || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}

/// A quarter turn anticlockwise.
inline Vector2 Perpendicular(Vector2 vector) { return {-vector.y, vector.x}; }

/// Turned anticlockwise.
Vector2 Rotated(Vector2 vector, float degrees);

/// In degrees, 0..180; 0 when either has no length.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);

/// In degrees, -180..180; positive is anticlockwise in the plane.
float SignedAngle(Vector2 from, Vector2 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// One step of a critically damped spring that reaches the target in about `smoothTime` and never overshoots.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Infinity);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = Infinity);

}  // namespace Tavo
