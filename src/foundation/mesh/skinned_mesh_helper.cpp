/*
 * Poses a skinned mesh on the CPU: each bone's present matrix is joined with its bind pose, and a
 * vertex becomes the weighted mean of the places its bones take it to. The walk is lazy, so the
 * renderer, mesh and bones are read when the sequence is iterated, not when it is asked for. The
 * matrices are built once for each walk and then used for its vertices. The list version copies
 * such a walk into a vector. A negative bone limit is resolved from the renderer's quality, which
 * may defer to the global setting.
 */
#include "foundation/mesh/skinned_mesh_helper.h"

#include <algorithm>
#include <utility>

namespace Tavo::ToolKit::SkinnedMeshHelper {
namespace {

/// One skinning matrix for each bone. It borrows the thread's storage, so only walks that overlap allocate.
class BoneBuffer {
public:
    BoneBuffer(const SkinnedMeshRenderer& skin, const Matrix4& matrix) : matrices(std::exchange(spare, {})) {
        // Keeps the capacity but drops the old matrices. The size must start at zero, since the
        // loop uses it as the index of the next bind pose.
        matrices.clear();
        for (const Ref<Transform>& bone : skin.Bones()) {
            // A missing bone follows the renderer's own transform. Its slot must still be filled,
            // or the bone indices after it would point at the wrong matrices.
            const Matrix4& pose = (bone ? *bone : skin.transform()).LocalToWorld();
            // Applies from right to left: from the mesh to the bone, to the world, and to the
            // space of the result.
            matrices.push_back(matrix * (pose * skin.SharedMesh()->BindPoses().at(matrices.size())));
        }
    }
    BoneBuffer(const BoneBuffer&) = delete;
    BoneBuffer& operator=(const BoneBuffer&) = delete;
    ~BoneBuffer() { spare = std::move(matrices); }

    /// Nothing when no slot within the limit has a weight.
    std::optional<Vector3> Blend(Vector3 vertex, const BoneWeight& record, int maxBones) const {
        Vector3 sum(0);
        float total = 0;
        for (int slot = 0; slot < std::min(maxBones, BoneWeight::SlotCount); ++slot) {
            if (const float weight = record.weights[slot]; weight > 0) {
                sum += MultiplyPoint(matrices.at(record.bones[slot]), vertex) * weight;
                total += weight;
            }
        }
        // Dividing by the sum makes up for slots that the limit cut off. With weights 0.6, 0.3 and
        // 0.1 and a limit of 2, the total is 0.9, and without the division the vertex would be
        // drawn toward the origin.
        return total > 0 ? std::optional(sum / total) : std::nullopt;
    }

private:
    static inline thread_local std::vector<Matrix4> spare;
    std::vector<Matrix4> matrices;
};

}  // namespace

Sequence<Vector3> IterateSkinnedVertices(const Ref<SkinnedMeshRenderer>& skin, const Matrix4& matrix, int maxBones) {
    // NOLINTNEXTLINE(*-capturing-lambda-coroutines): a sequence keeps its recipe alive.
    return Sequence<Vector3>([=]() -> Generator<Vector3> {
        const Ref<Mesh> mesh = skin ? skin->SharedMesh() : nullptr;
        if (!mesh || mesh->BindPoses().empty() || mesh->BoneWeights().empty() || skin->Bones().empty()) co_return;

        // Comes after the checks above, because the constructor dereferences both the renderer and
        // its mesh.
        const BoneBuffer bones(*skin, matrix);
        const int limit = maxBones < 0 ? GetMaxBoneCount(skin) : maxBones;
        for (int i = 0; i < mesh->VertexCount(); ++i) {
            const Vector3 vertex = mesh->Vertices()[i];
            const std::optional<Vector3> posed = bones.Blend(vertex, mesh->BoneWeights().at(i), limit);
            co_yield posed ? *posed : MultiplyPoint(matrix, vertex);
        }
    });
}

std::optional<std::vector<Vector3>> GetSkinnedVertices(const Ref<SkinnedMeshRenderer>& skin, const Matrix4& matrix,
                                                       int maxBones) {
    if (!skin || !skin->SharedMesh()) return std::nullopt;
    std::vector<Vector3> vertices(skin->SharedMesh()->VertexCount());
    // A completed walk yields either one value for each vertex or none, so the copy fits the
    // vector as sized.
    std::ranges::copy(IterateSkinnedVertices(skin, matrix, maxBones), vertices.begin());
    return vertices;
}

int GetMaxBoneCount(const Ref<SkinnedMeshRenderer>& skin) {
    return GetMaxBoneCount(skin ? skin->GetQuality() : SkinQuality::Auto);
}

int GetMaxBoneCount(SkinQuality quality) {
    switch (quality) {
        case SkinQuality::OneBone: return 1;
        case SkinQuality::TwoBones: return 2;
        case SkinQuality::FourBones: return 4;
        default: return GetMaxBoneCount(Quality::SkinBones());
    }
}

int GetMaxBoneCount(BonesPerVertex setting) {
    switch (setting) {
        case BonesPerVertex::One: return 1;
        case BonesPerVertex::Two: return 2;
        case BonesPerVertex::Four: return 4;
        default: return 0;
    }
}

}  // namespace Tavo::ToolKit::SkinnedMeshHelper
