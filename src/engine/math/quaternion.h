#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace Tavo {

/// Starts as no rotation. The constructor takes w first; `rotation * vector` turns a vector.
using Quaternion = glm::quat;

inline constexpr Quaternion NoRotation{1, 0, 0, 0};

/// Turns about z, then x, then y. A positive z is anticlockwise on the screen.
Quaternion FromEuler(Vector3 degrees);
inline Quaternion FromEuler(float x, float y, float z) { return FromEuler(Vector3(x, y, z)); }

/// The reverse of FromEuler, each angle from 0 to below 360.
Vector3 ToEuler(const Quaternion& rotation);

Quaternion FromAngleAxis(float degrees, Vector3 axis);

/// The shortest turn that takes one direction to the other.
Quaternion RotationBetween(Vector3 from, Vector3 to);

/// Points +z along `forward`, and +y as near to `up` as that allows.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);

inline Quaternion Inverse(const Quaternion& rotation) { return glm::conjugate(rotation); }
inline Quaternion Normalized(const Quaternion& rotation) { return glm::normalize(rotation); }

/// In degrees, 0..180.
float Angle(const Quaternion& from, const Quaternion& to);

// These take the shorter way round.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

}  // namespace Tavo
