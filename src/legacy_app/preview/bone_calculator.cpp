/*
 * Recomputes a skinned mesh's vertex positions on the CPU and shows them as spheres. SetUp reads
 * the mesh and bones and makes one marker per vertex; each frame then rebuilds the bone matrices
 * before blending, because Blend reads them.
 */
#include "legacy_app/preview/bone_calculator.h"

#include "engine/core/type.h"
#include "engine/render/mesh_renderer.h"

namespace Tavo::Plimsy {
namespace {

constexpr float MarkerSize = 5;

}  // namespace

void BoneCalculator::Describe(Type<BoneCalculator>& type) { type.Method("test", &BoneCalculator::test); }

void BoneCalculator::test() {
    SetUp();
    CalculateVertexPoses();
}

void BoneCalculator::SetUp() {
    const auto renderer = GetComponent<SkinnedMeshRenderer>();
    mesh = renderer->SharedMesh();
    bones = renderer->Bones();
    // SetUp can run again through test, so the earlier markers go first.
    Destroy(markerRoot);
    markerRoot = SceneObject::Create("test");
    markers.clear();
    for (const Vector3& vertex : mesh->Vertices()) {
        Transform& marker = CreatePrimitive(Primitive::Sphere)->transform();
        marker.SetLocalScale(Vector3(MarkerSize));
        marker.SetPosition(vertex);
        marker.SetParent(markerRoot->transform());
        markers.emplace_back(marker);
    }
}

void BoneCalculator::CalculateVertexPoses() {
    boneMatrices.clear();
    // The bind pose takes a mesh-space vertex into the bone's space, and LocalToWorld takes it on
    // into the world. Both lists share the bone's index.
    for (size_t i = 0; i < bones.size(); ++i)
        boneMatrices.push_back(bones[i]->LocalToWorld() * mesh->BindPoses().at(i));
    for (int vertex = 0; vertex < std::ssize(markers); ++vertex)
        markers[vertex]->SetPosition(CalculateVertexPos(vertex));
}

Vector3 BoneCalculator::Blend(int vertex, bool stopsAtZero) const {
    const BoneWeight& skin = mesh->BoneWeights().at(vertex);
    Vector3 position(0);
    for (int slot = 0; slot < BoneWeight::SlotCount; ++slot) {
        // Weights 0.75, 0.25, 0, 0 stop at slot 2. Slot 0 is added even at 0.
        if (stopsAtZero && slot > 0 && skin.weights[slot] == 0) break;
        position += MultiplyPoint(boneMatrices.at(skin.bones[slot]), mesh->Vertices().at(vertex)) * skin.weights[slot];
    }
    return position;
}

}  // namespace Tavo::Plimsy
