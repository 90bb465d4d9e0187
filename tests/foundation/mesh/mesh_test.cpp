/*
 * Builds tiny meshes in code and checks what the mesh helpers make of them: the order of a quad's
 * corners, texture bounds, the bounds of a subtree, and vertices posed by bones. The quads come
 * from MeshSpriteHelper and are then measured through MeshUtils or TransformExtensions, so a
 * change to the corner layout shows up in several tests. Missing parts, such as a renderer without
 * a mesh or a null bone, are given on purpose and have defined results.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "foundation/mesh/bone_weight_extensions.h"
#include "foundation/mesh/mesh_sprite_helper.h"
#include "foundation/mesh/mesh_utils.h"
#include "foundation/mesh/skinned_mesh_helper.h"
#include "foundation/scene/component_extensions.h"
#include "foundation/scene/transform_extensions.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using testing::ElementsAre;

TEST(MeshSpriteHelper, StartsTheCornersAtAnyIndex) {
    const Rect rect{0, 0, 2, 1};
    // The flag lays the quad flat: the rectangle's y becomes the vertex's z.
    const auto mesh = MeshSpriteHelper::SpriteMesh(rect, true);
    EXPECT_THAT(mesh->Vertices(), ElementsAre(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(2, 0, 1), Vector3(2, 0, 0)));

    // The index turns the corner order in steps modulo 4, so 5 starts where 1 does and -1 turns
    // the other way.
    const struct {
        int index;
        Vector3 first;
    } cases[] = {{0, {0, 0, 0}}, {1, {2, 0, 0}}, {-1, {0, 1, 0}}, {5, {2, 0, 0}}};
    for (const auto& [index, first] : cases) {
        // The matrix moves by 9 on each axis, yet the expected corners are unmoved: its
        // translation must not reach the vertices.
        MeshSpriteHelper::SetSpriteMesh(*mesh, TranslationMatrix(Vector3(9)), rect, index, {}, 0, rect);
        EXPECT_EQ(mesh->Vertices().front(), first) << index;
    }
    EXPECT_EQ(MeshUtils::CalculateUVBounds(*mesh, 0), (Rect{0, 0, 1, 1}));
    EXPECT_EQ(MeshUtils::CalculateUVBounds(*mesh, 1), rect);
    // A channel without coordinates measures as an empty rectangle.
    EXPECT_EQ(MeshUtils::CalculateUVBounds(*mesh, 4), Rect());
    // The pixel region is scaled to the rectangle: 64 / 256 * 10 = 2.5 for x and width, 128 / 256
    // * 10 = 5 for height.
    EXPECT_EQ(MeshSpriteHelper::SpriteSubregion(Rect{0, 0, 10, 10}, {64, 0, 64, 128}, {256, 256}),
              (Rect{2.5f, 0, 2.5f, 5}));
}

TEST(MeshUtils, ExtendsAMeshToItsWholeTexture) {
    const auto mesh = New<Mesh>();
    MeshSpriteHelper::SetSpriteMesh(*mesh, {}, {0, 0, 2, 1}, 0, Rect{0.25f, 0.25f, 0.5f, 0.5f});
    mesh->SetIndices(1, {0, 1, 2, 3}, MeshTopology::Quads);
    const auto copy = New<Mesh>();
    MeshUtils::CopyMesh(*mesh, *copy);
    EXPECT_EQ(copy->Topology(1), MeshTopology::Quads);
    // The 2 by 1 quad shows half the texture each way, so the whole is 2 / 0.5 = 4 wide and 1 /
    // 0.5 = 2 high. It starts at 0 - 0.25 * 4 = -1 and 0 - 0.25 * 2 = -0.5.
    EXPECT_EQ(MeshUtils::FullUVRect(copy), (Rect{-1, -0.5f, 4, 2}));

    // Texture coordinates of zero width give no scale to extend by, so the result is empty instead
    // of infinite.
    MeshSpriteHelper::SetSpriteMesh(*mesh, {}, {0, 0, 2, 1}, 0, Rect{0.5f, 0, 0, 1});
    EXPECT_EQ(MeshUtils::FullUVRect(mesh), Rect());
    EXPECT_EQ(MeshUtils::FullUVRect(nullptr), Rect());
}

TEST(MeshUtils, MeasuresASubtreeInItsOwnSpace) {
    Testing::TestHost host;
    Transform& root = MeshSpriteHelper::Sprite(Rect{100, 100, 2, 1})->transform();
    // The offset must not show in the results, since the bounds are in the root's own space.
    root.SetLocalPosition({1000, 0, 0});
    SceneObject::Create("no sprite", root)->AddComponent<SpriteRenderer>();
    const auto bare = SceneObject::Create("no filter")->AddComponent<MeshRenderer>();
    ComponentExtensions::CopyTo(bare, *SceneObject::Create("no mesh", root));

    Bounds box{Vector3(7), Vector3(7)};
    // When nothing is counted, the box handed in keeps its old value.
    EXPECT_EQ(TransformExtensions::UpdateBounds(root, box, false, false), 0);
    EXPECT_EQ(box.center, Vector3(7));
    // The count is the eight corners of the mesh's bounding box; the renderers without a sprite or
    // mesh add none. The old box around 7 is replaced, not grown.
    EXPECT_EQ(TransformExtensions::UpdateBounds(root, box, false), 8);
    EXPECT_EQ(box, Bounds::FromMinMax({100, 100, 0}, {102, 101, 0}));

    const Rect panel = SceneObject::Create("panel", root)->AddComponent<RectTransform>()->LocalRect();
    // By default the sprite's four vertices are counted, and the panel adds its four corners.
    EXPECT_EQ(TransformExtensions::UpdateBounds(root, box), 4 + 4);
    EXPECT_EQ(box, Bounds::FromMinMax({panel.Min(), 0}, {102, 101, 0}));
}

TEST(SkinnedMeshHelper, BlendsTheBonesWithinTheLimit) {
    Testing::TestHost host;
    const auto mesh = New<Mesh>();
    mesh->SetVertices({{1, 0, 0}, {2, 0, 0}});
    mesh->SetBindPoses({TranslationMatrix({0, -2, 0}), Matrix4(1)});
    // The first vertex has weights 3 and 1, which are scaled to a sum of 1. Bone 9 does not exist,
    // but its weight of zero keeps it from being looked up. The second vertex has no weights at
    // all.
    mesh->SetBoneWeights({{.bones = {0, 1, 9, 9}, .weights = {3, 1, 0, 0}}, {}});
    const auto skin = SceneObject::Create()->AddComponent<SkinnedMeshRenderer>();
    skin->transform().SetLocalPosition({0, 0, 4});
    skin->SetSharedMesh(mesh);
    const auto posed = [&](int maxBones) {
        return ComponentExtensions::GetSkinnedVertices(skin, ResultSpace::World, maxBones).value();
    };
    EXPECT_THAT(posed(4), ElementsAre(Vector3(0), Vector3(0))) << "no bones";

    Transform& bone = SceneObject::Create()->transform();
    bone.SetLocalPosition({0, 10, 0});
    skin->SetBones({bone, nullptr});
    // With one bone allowed, bone 0 takes the full weight: the bind pose lowers y by 2 and the
    // bone raises it by 10, giving 8. The vertex without weights stays as stored.
    EXPECT_THAT(posed(1), ElementsAre(Vector3(1, 8, 0), Vector3(2, 0, 0)));
    // The null bone falls back on the renderer's own transform, which gives (1, 0, 4). Blended, y
    // is 0.75 * 8 = 6 and z is 0.25 * 4 = 1.
    EXPECT_THAT(posed(4), ElementsAre(Vector3(1, 6, 1), Vector3(2, 0, 0)));
    Quality::SetSkinBones(BonesPerVertex::Unlimited);
    EXPECT_EQ(posed(-1), mesh->Vertices());

    // Giving the third slot a weight makes bone 9 count, and an index past the bone list throws.
    mesh->SetBoneWeights({BoneWeightExtensions::SetWeight(mesh->BoneWeights()[0], 2, 1), {}});
    EXPECT_THROW(posed(4), std::out_of_range);
}

TEST(BoneWeightExtensions, IgnoresSlotsThatDoNotExist) {
    using namespace BoneWeightExtensions;
    const BoneWeight record{.bones = {5, 6}, .weights = {1, 3}};
    EXPECT_EQ(GetIndex(record, 4), -1);
    EXPECT_EQ(SetWeight(record, -1, 9), record);
    EXPECT_THAT(Normalized(record).weights, ElementsAre(0.25f, 0.75f, 0, 0));
    // A record whose weights sum to zero is returned as it is, not divided by zero.
    EXPECT_EQ(Normalized(BoneWeight()), BoneWeight());
}

}  // namespace
}  // namespace Tavo::ToolKit
