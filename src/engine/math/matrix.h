#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace Tavo {

/// Starts as the identity. `matrix[i]` is a column, and the fourth holds the translation.
using Matrix4 = glm::mat4;

/// Scales, then rotates, then moves.
Matrix4 Trs(Vector3 position, const Quaternion& rotation, Vector3 scale);
Matrix4 TranslationMatrix(Vector3 offset);
Matrix4 RotationMatrix(const Quaternion& rotation);
Matrix4 ScaleMatrix(Vector3 scale);

/// Maps a box onto the cube -1..1. As everywhere in the engine the view is along +z: z = `nearZ` becomes -1.
Matrix4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);

/// All zeros for a matrix that flattens space, so that a zero scale never spreads not-a-numbers.
Matrix4 Inverse(const Matrix4& matrix);

/// For affine matrices, which is all that orthographic cameras need.
inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) { return Vector3(matrix * Vector4(point, 1)); }

/// Leaves the translation out.
inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) { return Vector3(matrix * Vector4(vector, 0)); }

}  // namespace Tavo
