#pragma once

#include <algorithm>

#include "engine/math/bounds.h"
#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

/// Small conveniences on vectors, rectangles, boxes and matrices. Those that take transforms are in
/// foundation/scene/transform_spaces.h.
namespace Tavo::ToolKit::VectorExtensions {

template <glm::length_t N>
VectorOf<N> Absolute(const VectorOf<N>& vector) {
    return glm::abs(vector);
}

/// The factor is a float or a vector of the same width.
template <glm::length_t N, class Factor>
VectorOf<N> Multiply(const VectorOf<N>& vector, const Factor& factor) {
    return vector * VectorOf<N>(factor);
}

template <glm::length_t N, class Factor>
VectorOf<N> Divide(const VectorOf<N>& vector, const Factor& factor) {
    return vector / VectorOf<N>(factor);
}

// The smallest and the largest component.
inline float Min(Vector2 v) { return std::min(v.x, v.y); }
inline float Min(Vector3 v) { return std::min({v.x, v.y, v.z}); }
inline float Min(Vector4 v) { return std::min({v.x, v.y, v.z, v.w}); }
inline float Max(Vector2 v) { return std::max(v.x, v.y); }
inline float Max(Vector3 v) { return std::max({v.x, v.y, v.z}); }
inline float Max(Vector4 v) { return std::max({v.x, v.y, v.z, v.w}); }

inline Vector2 To2D(Vector3 v) { return {v.x, v.y}; }
inline Vector2 To2D(Vector4 v) { return {v.x, v.y}; }
inline Vector3 To3D(Vector2 v, float z = 0) { return {v, z}; }
inline Vector3 To3D(Vector4 v) { return {v.x, v.y, v.z}; }
inline Vector4 To4D(Vector2 v, float z = 0, float w = 0) { return {v, z, w}; }
inline Vector4 To4D(Vector3 v, float w = 0) { return {v, w}; }

inline Vector2 Min(const Rect& rect) { return rect.Min(); }
inline Vector2 Max(const Rect& rect) { return rect.Max(); }
inline Vector2 Size(const Rect& rect) { return rect.Size(); }
inline Vector2 Extents(const Rect& rect) { return rect.Size() * 0.5f; }

Rect Encapsulate(Rect rect, const Rect& other);
inline Rect Encapsulate(const Rect& rect, float x, float y) { return Encapsulate(rect, Rect{x, y, 0, 0}); }
inline Rect Encapsulate(const Rect& rect, Vector2 point) { return Encapsulate(rect, point.x, point.y); }

/// Moves every edge outwards.
Rect Expand(const Rect& rect, float x, float y);
inline Rect Expand(const Rect& rect, Vector2 value) { return Expand(rect, value.x, value.y); }
inline Rect Expand(const Rect& rect, float value) { return Expand(rect, value, value); }

/// A corner: on each axis the maximum for an index above 0, else the minimum.
Vector2 GetVertex(const Rect& rect, int indexX, int indexY);
Vector3 GetVertex(const Bounds& bounds, int indexX, int indexY, int indexZ);

Bounds ToBounds(const Rect& rect, float centerZ = 0, float sizeZ = 0);
Rect ToRect(const Bounds& bounds);

inline Vector3 ExtractPosition(const Matrix4& matrix) { return To3D(matrix[3]); }
Quaternion ExtractRotation(const Matrix4& matrix);
Vector3 ExtractScale(const Matrix4& matrix);

}  // namespace Tavo::ToolKit::VectorExtensions
