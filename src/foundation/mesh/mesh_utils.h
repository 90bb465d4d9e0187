#pragma once

#include <span>

#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "foundation/collections/sequence.h"

namespace Tavo {
class Mesh;
class MeshFilter;
class RectTransform;
class SkinnedMeshRenderer;
class SpriteRenderer;
}  // namespace Tavo

/// Measures meshes and what shows them. `matrix` always takes the world to the space of the result.
namespace Tavo::ToolKit::MeshUtils {

// Without points these are empty, at the origin.
Bounds CalculateBounds(std::span<const Vector3> vertices);
Bounds CalculateBounds(const Mesh& mesh);
Rect CalculateUVBounds(std::span<const Vector2> uv);
Rect CalculateUVBounds(const Mesh& mesh, int uvSet = 0);

/// Where in the mesh's space the whole texture would lie; empty without a mesh, or when its UVs cover no area.
Rect FullUVRect(const Ref<Mesh>& mesh);

void CopyMesh(const Mesh& source, Mesh& destination);

// These add vertices, or the corners of their box, to a box that holds `count` points. The first point of all replaces
// the box. A missing mesh or sprite has no points.
void UpdateBounds(SkinnedMeshRenderer& skin, const Matrix4& matrix, Bounds& bounds, int& count, bool useVertices = true,
                  int maxBones = -1);
void UpdateBounds(MeshFilter& filter, const Matrix4& matrix, Bounds& bounds, int& count, bool useVertices = true);
void UpdateBounds(SpriteRenderer& renderer, const Matrix4& matrix, Bounds& bounds, int& count, bool useVertices = true);
void UpdateBounds(RectTransform& rectangle, const Matrix4& matrix, Bounds& bounds, int& count);

// The last axis changes fastest. The box and the pose are read in the call.
Sequence<Vector3> IterateTransformedBoundingBoxCorners(const Bounds& bounds, const Matrix4& matrix);
Sequence<Vector3> IterateTransformedBoundingBoxCorners(const Rect& rect, const Matrix4& matrix);
Sequence<Vector3> IterateTransformedBoundingBoxCorners(SkinnedMeshRenderer& skin, const Matrix4& matrix);
Sequence<Vector3> IterateTransformedBoundingBoxCorners(MeshFilter& filter, const Matrix4& matrix);
Sequence<Vector3> IterateTransformedBoundingBoxCorners(SpriteRenderer& renderer, const Matrix4& matrix);
Sequence<Vector3> IterateTransformedBoundingBoxCorners(RectTransform& rectangle, const Matrix4& matrix);

// The mesh and the pose are read when a walk begins.
Sequence<Vector3> IterateTransformedVertices(MeshFilter& filter, const Matrix4& matrix);
Sequence<Vector3> IterateTransformedVertices(SpriteRenderer& renderer, const Matrix4& matrix);

}  // namespace Tavo::ToolKit::MeshUtils
