#pragma once

#include <span>

#include "engine/math/bounds.h"
#include "engine/math/vector.h"

namespace Tavo {
class Transform;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Angles are in degrees, and turns anticlockwise unless they are called "Clock".
namespace Math {

/// The direction of a point, from 0 to 360; 0 for the origin.
float AnglePointRight(Vector2 point);
/// Take off whole turns until the angle is in range; both ends of the range stay as they are.
float AngleClamp180(float angle);
float AngleClamp360(float angle);

Vector2 SinCosVector(float angle);
Vector2 RotateV2(Vector2 point, float angle);
Vector2 RotateV2Clock(Vector2 point, float angle);
Vector3 RotateV3(Vector3 point, float angle);
Vector3 RotateV3Clock(Vector3 point, float angle);
Vector3 RotateVector3UpClock(float size, float angle);

/// Inverts the matrix whose columns are the two vectors.
void Inverse2x2AsMatrix(Vector2& right, Vector2& up);
void ShuffleRandomizeArray(std::span<int> array);

/// The box round what is drawn at and below the transform. The first renderer starts it, shown or not, and only shown
/// ones add to it; it is the transform's position when there is no renderer.
Bounds GetBounds(const Transform& transform);
Bounds Add(Bounds first, const Bounds& second);

}  // namespace Math

}  // namespace Tavo::Plimsy
