#pragma once

#include <optional>
#include <vector>

#include "engine/render/skinned_mesh_renderer.h"
#include "foundation/collections/sequence.h"

/// Where a skinned mesh's vertices stand in the present pose of its bones. `matrix` takes the world to the space of
/// the result, and a negative `maxBones` is the renderer's own limit.
namespace Tavo::ToolKit::SkinnedMeshHelper {

/// Empty without a mesh, bind poses, weights or bones. A vertex without weights goes through `matrix` alone.
/// Throws std::out_of_range on reaching a bone without a bind pose, a vertex without a record or a bad bone index.
Sequence<Vector3> IterateSkinnedVertices(const Ref<SkinnedMeshRenderer>& skin, const Matrix4& matrix,
                                         int maxBones = -1);

/// None without a renderer or a mesh; zeros where the sequence above is empty.
std::optional<std::vector<Vector3>> GetSkinnedVertices(const Ref<SkinnedMeshRenderer>& skin, const Matrix4& matrix,
                                                       int maxBones = -1);

// How many bones may move one vertex. The setting "unlimited" gives 0.
int GetMaxBoneCount(const Ref<SkinnedMeshRenderer>& skin = nullptr);
int GetMaxBoneCount(SkinQuality quality);
int GetMaxBoneCount(BonesPerVertex setting);

}  // namespace Tavo::ToolKit::SkinnedMeshHelper
