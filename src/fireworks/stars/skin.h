#pragma once

#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"
#include "fireworks/stars/star_weights.h"

namespace Tavo {
class SkinnedMeshRenderer;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Whether the renderer has a mesh whose every vertex is weighted to bones that exist.
bool HasWholeSkin(const SkinnedMeshRenderer& renderer);

/// The mesh's vertices, moved into the world as if it were rigid.
std::vector<Vector3> WorldVertices(const Mesh& mesh, const Transform& part);
/// Bind poses for points that are given in the world, where the part is now.
std::vector<Matrix4> WorldBindPoses(const Mesh& mesh, const Transform& part);
/// Writes, for each bone, the map from the bind pose to where the bone is now.
void PoseBones(const std::vector<Ref<Transform>>& bones, const std::vector<Matrix4>& bindPoses,
               std::vector<Matrix4>& frameMatrix);

/// In x and y; the first of equally near ones.
std::size_t NearestVertex(std::span<const Vector3> vertices, Vector2 point);

/// For each point in the world, the blended weights of the first triangle under it, or else those of the nearest
/// vertex. `bounds` is the mesh's box in the world.
std::vector<StarBW> WeightsUnder(std::span<const Vector3> points, const Mesh& mesh, const Transform& part,
                                 const Bounds& bounds);

}  // namespace Tavo::Plimsy
