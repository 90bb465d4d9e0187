/*
 * Bends a mesh on the processor, moving each vertex by the weighted mean of its bones. Both bounds
 * queries pose the mesh anew and leave the world positions in a shared scratch list. Draw reads
 * that list without filling it, so a bounds query has to come first whenever the mesh or the bones
 * have changed.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

namespace Tavo {
namespace {

BonesPerVertex skinBones = BonesPerVertex::Four;

/// Nothing when none of the first `slotCount` bones pulls at the point.
std::optional<Vector3> Blend(Vector3 point, const BoneWeight& pull, int slotCount, std::span<const Matrix4> matrices) {
    Vector3 sum(0);
    float total = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        const auto bone = static_cast<std::size_t>(pull.bones[slot]);
        if (pull.weights[slot] <= 0 || bone >= matrices.size()) continue;
        sum += MultiplyPoint(matrices[bone], point) * pull.weights[slot];
        total += pull.weights[slot];
    }
    // Dividing by the sum makes up for skipped slots: of the weights 0.5, 0.3 and 0.2 with two
    // slots allowed, the sum is 0.8 and the shares become 0.625 and 0.375.
    return total > 0 ? std::optional(sum / total) : std::nullopt;
}

}  // namespace

BonesPerVertex Quality::SkinBones() { return skinBones; }
void Quality::SetSkinBones(BonesPerVertex value) { skinBones = value; }

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("mesh", &SkinnedMeshRenderer::mesh)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("quality", &SkinnedMeshRenderer::quality)
        .Field("updateOffscreen", &SkinnedMeshRenderer::updateOffscreen);
}

void SkinnedMeshRenderer::Pose() const {
    posed.clear();
    if (!mesh) return;
    const Matrix4 own = transform().LocalToWorld();
    // A bone needs a bind pose and the reverse; weights that point past the shorter list are
    // skipped in Blend.
    boneMatrices.resize(std::min(bones.size(), mesh->BindPoses().size()));
    for (std::size_t i = 0; i < boneMatrices.size(); ++i) {
        // The bind pose takes a point from the mesh into the bone's space, and the bone takes it
        // on to the world.
        boneMatrices[i] = bones[i] ? bones[i]->LocalToWorld() * mesh->BindPoses()[i] : own;
    }

    const int limit = quality == SkinQuality::Auto ? static_cast<int>(skinBones) : static_cast<int>(quality);
    // Unlimited is 255, more than a vertex has slots.
    const int slotCount = std::min(limit, BoneWeight::SlotCount);
    const std::vector<BoneWeight>& weights = mesh->BoneWeights();
    for (const Vector3& point : mesh->Vertices()) {
        const std::size_t i = posed.size();
        const auto blended = i < weights.size() ? Blend(point, weights[i], slotCount, boneMatrices) : std::nullopt;
        posed.push_back(blended ? *blended : MultiplyPoint(own, point));
    }
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    Pose();
    std::vector<Vector3> local = posed;
    const Matrix4 worldToLocal = transform().WorldToLocal();
    for (Vector3& point : local) point = MultiplyPoint(worldToLocal, point);
    return BoundsOf(local);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Pose();
    return posed.empty() ? Bounds{transform().Position()} : BoundsOf(posed);
}

void SkinnedMeshRenderer::Draw(const Camera&) {
    if (!mesh) return;
    // Placing this renderer has just posed it.
    vertices.resize(posed.size());
    mesh->FillAttributes(vertices);
    for (std::size_t i = 0; i < posed.size(); ++i) vertices[i].position = posed[i];
    ForEachSubMesh(mesh->SubMeshCount(), [&](const DrawStyle& style, int subMesh) {
        // No matrix is passed, as the positions are in the world already.
        Immediate::Triangles(style, vertices, mesh->Triangles(subMesh));
    });
}

}  // namespace Tavo
