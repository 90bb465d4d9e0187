#pragma once

#include <vector>

#include "app_flow/common/toolkit.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Tavo::Plimsy {

/// Checks the skinning of its object's mesh: it works out every vertex's place by itself, and puts a ball there.
class BoneCalculator : public Component {
public:
    static void Describe(Type<BoneCalculator>& type);

    void CalculateVertexPoses();
    /// In the world. This sum stops at the first weight of 0, and the second takes all four.
    Vector3 CalculateVertexPos(int vertex) const { return Blend(vertex, true); }
    Vector3 CalculateVertexPos2(int vertex) const { return Blend(vertex, false); }
    /// Sets up anew, and calculates once.
    void test();

private:
    void WhenCreated() override { SetUp(); }
    void EachFrame() override { CalculateVertexPoses(); }
    void SetUp();
    Vector3 Blend(int vertex, bool stopsAtZero) const;

    Ref<Mesh> mesh;
    std::vector<Ref<Transform>> bones;
    std::vector<Matrix4> boneMatrices;
    Ref<SceneObject> markerRoot;
    std::vector<Ref<Transform>> markers;
};

}  // namespace Tavo::Plimsy
