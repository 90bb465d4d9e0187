/*
 * Tests what sprites, meshes, skinned meshes and lines put on the screen, and how few draw calls
 * they need. A typical test builds a small scene on the fixture, steps the host once and probes
 * pixels chosen just inside and outside an expected edge. Materials are shared until OwnMaterial()
 * is called, so tests that change one renderer's look take its own copy first. The last test
 * leaves the fixture aside, because it needs a host without graphics.
 */
#include "engine/render/gpu/device.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "render_fixture.h"

namespace Tavo::Testing {
namespace {

using namespace Colors;
using Renderers = RenderFixture;

TEST_F(Renderers, AreOrderedByQueueThenSortingOrderThenDistanceAcrossKinds) {
    const auto sprite = AddBox(All, Red);
    const auto mesh = CreatePrimitive(Primitive::Quad)->GetComponent<MeshRenderer>();
    // The quad spans -100 to 100 on both axes and so covers the whole screen, like the sprite. The
    // colour at any pixel then tells which was drawn last.
    mesh->transform().SetLocalScale(Vector3(200));
    mesh->OwnMaterial()->SetColor(Green);

    // Each case lets a stronger rule beat the weaker ones. Queue 2999 puts the mesh underneath
    // although it is nearer and has the higher order, and behind the camera even queue 4000 does
    // not bring it into view.
    const struct {
        const char* rule;
        float meshZ;
        int meshOrder, meshQueue;
        Color top;
    } cases[] = {
        {"the newer of equals", 0, 0, 3000, Green}, {"the nearer", 5, 0, 3000, Red},
        {"the higher order", 5, 1, 3000, Green},    {"the higher queue", -5, 1, 2999, Red},
        {"behind the camera", -200, 0, 4000, Red},
    };
    for (const auto& [rule, meshZ, meshOrder, meshQueue, top] : cases) {
        mesh->transform().SetPosition({0, 0, meshZ});
        mesh->SetSortingOrder(meshOrder);
        mesh->OwnMaterial()->SetRenderQueue(meshQueue);
        host.Step();
        EXPECT_TRUE(Shows(10, 10, top)) << rule;
    }
}

TEST_F(Renderers, BlendAndLeaveWhenSwitchedOffOrDestroyed) {
    const auto back = AddBox(All, Blue, 1);
    const auto glass = AddBox({0, 0, 32, 32}, Red.WithAlpha(0.5f));
    const auto light = AddBox({32, 0, 32, 32}, Red.WithAlpha(0.5f));
    light->SetSharedMaterial(Material::Create("Sprites/Additive"));
    host.Step();
    // The default blend gives half red plus half of the blue behind it, while the additive one
    // keeps the blue whole.
    EXPECT_TRUE(Shows(10, 10, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(40, 10, {0.5f, 0, 1}));

    // Three ways to leave the picture: a disabled component, an inactive object and a destroyed
    // one. Any left behind would colour one of the two pixels.
    glass->SetEnabled(false);
    light->sceneObject().SetActive(false);
    Destroy(back->sceneObject());
    host.Step();
    EXPECT_TRUE(Shows(10, 10, Black));
    EXPECT_TRUE(Shows(40, 10, Black));
}

TEST_F(Renderers, ShareADrawCallWhileTheyLookAlike) {
    std::vector<Ref<SpriteRenderer>> boxes;
    for (float x = 0; x < 64; x += 4) boxes.push_back(AddBox({x, 0, 4, 32}, x < 32 ? Red : White));
    // An own material that still equals the shared one must not split the batch.
    boxes[3]->OwnMaterial();
    // A different material would cost a second draw call, but this box lies outside the view and
    // must be culled before it counts.
    AddBox({500, 0, 4, 4}, Red)->OwnMaterial()->SetColor(Blue);
    Gpu::Counts() = {};
    host.Step();
    EXPECT_EQ(Gpu::Counts().drawCalls, 1);
    // Sixteen boxes of two triangles each. Red and white share the call because the colour is set
    // on the renderer, not on the material.
    EXPECT_EQ(Gpu::Counts().triangles, 32);

    // Box 10 covers x 40 to 44. Its property must colour it alone and leave boxes 9 and 11, probed
    // at 38 and 46, white.
    boxes[10]->Properties().SetColor("_Color", Green);
    host.Step();
    EXPECT_TRUE(Shows(38, 5, White));
    EXPECT_TRUE(Shows(42, 5, Green));
    EXPECT_TRUE(Shows(46, 5, White));
}

TEST_F(Renderers, CopyASharedMaterialOnceAndNeverChangeTheOriginalsFromAClone) {
    const auto original = AddBox(All, White);
    const Ref<Material> own = original->OwnMaterial();
    EXPECT_NE(own, Material::Default());
    // Only the first call copies; asking again returns the same material.
    EXPECT_EQ(original->OwnMaterial(), own);

    const auto clone = Instantiate(original);
    EXPECT_EQ(clone->SharedMaterial(), own);
    // The clone starts out sharing the original's own copy, so it must make another before
    // changing anything.
    EXPECT_NE(clone->OwnMaterial(), own);
}

TEST_F(Renderers, SpritesFlipAboutTheirPivotAndKeepTheirBorderWhenSliced) {
    Picture frame(6, 6, ToColor32(Red));
    frame.Paste(Picture(2, 2, ToColor32(Green)), 2, 2);
    const auto renderer = AddSprite(Texture2D::White(), {32, 0});
    // Pivot (0, 0) puts the sprite's lower left corner at x 32, and the flip about that point
    // makes it reach left to x 2.
    renderer->SetSprite(New<Sprite>(New<Texture2D>(frame), Rect(), Vector2(0), 1.0f, Vector4(2)));
    renderer->GetSprite()->GetTexture()->SetFilter(FilterMode::Point);
    renderer->SetMode(SpriteMode::Sliced);
    renderer->SetSize({30, 20});
    renderer->SetFlipX(true);
    host.Step();

    EXPECT_EQ(renderer->WorldBounds(), Bounds::FromMinMax({2, 0, 0}, {32, 20, 0}));
    // The two-pixel border keeps its width while the middle stretches: red at x 2 to 3 and 30 to
    // 31, green from 4 to 29. Upwards, green ends at 17 and red fills 18 and 19.
    const struct {
        int x, y;
        Color color;
    } pixels[] = {{1, 10, Black}, {3, 10, Red},  {4, 10, Green}, {29, 17, Green},
                  {30, 17, Red},  {29, 18, Red}, {32, 10, Black}};
    for (const auto& [x, y, color] : pixels) EXPECT_TRUE(Shows(x, y, color)) << x << ", " << y;
}

TEST_F(Renderers, SubMeshesTakeTheirMaterialsAndVertexColours) {
    const Ref<SceneObject> object = CreatePrimitive(Primitive::Quad);
    const Ref<Mesh> mesh = Mesh::Quad({0, 0}, {32, 32});
    mesh->SetColors32(std::vector(4, ToColor32(Yellow)));
    mesh->SetIndices(0, {0, 1, 2});
    mesh->SetIndices(1, {0, 2, 3});
    // The quad has vertices 0 to 3, so index 4 is refused. The green pixel below shows that the
    // earlier triangle survived the failed call.
    EXPECT_THROW(mesh->SetIndices(1, {0, 2, 4}), std::out_of_range);
    object->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    const Ref<Material> cyan = Material::Default()->Copy();
    cyan->SetColor(Cyan);
    object->GetComponent<Renderer>()->SetSharedMaterials({Material::Default(), cyan});
    host.Step();
    EXPECT_TRUE(Shows(4, 28, Yellow));
    // Vertex colour and material colour multiply: yellow (1, 1, 0) times cyan (0, 1, 1) is green.
    EXPECT_TRUE(Shows(28, 4, Green));

    host.ExpectError("names no vertex");
    // Now the stored indices point past the two vertices left. That ends in a reported error, not
    // an exception.
    mesh->SetVertices({{0, 0, 0}, {9, 9, 0}});
    host.Step();
}

TEST_F(Renderers, SkinnedMeshesFollowTheirBones) {
    const Ref<SceneObject> arm = host.Spawn(R"({"position": [4, 4], "children": [{"name": "A"}, {"name": "B"}],
        "components": {"SkinnedMeshRenderer": {"bones": ["@A", "@B"],
            "material": {"type": "Material", "shader": "Sprites/Default", "values": {"_Color": "#00ff00"}},
            "mesh": {"type": "Mesh", "triangles": [0, 1, 2, 0, 2, 3], "vertices": [[0, 0], [0, 8], [10, 8], [10, 0]],
                "bindPoses": [[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1], [1,0,0,0, 0,1,0,0, 0,0,1,0, -10,0,0,1]],
                "boneWeights": [{"weights": [1, 0, 0, 0]}, {},
                                {"bones": [0, 1, 0, 0], "weights": [0.5, 0.5, 0, 0]},
                                {"bones": [0, 1, 0, 0], "weights": [0.5, 0.5, 0, 0]}]}}}})");
    const auto skin = arm->GetComponent<SkinnedMeshRenderer>();
    arm->transform().Find("B")->SetLocalPosition({50, 0, 0});
    host.Step();
    // B's bind pose takes 10 off x, so the right edge lands at 50 under B and at 10 under A. Half
    // of each gives 30, or 34 on screen with the arm at x 4.
    EXPECT_EQ(skin->LocalBounds(), Bounds::FromMinMax({0, 0, 0}, {30, 8, 0}));
    EXPECT_TRUE(Shows(32, 8, Green));
    EXPECT_TRUE(Shows(35, 8, Black));

    // With a single bone the tied weights fall to A, and the edge returns to 10, or 14 on screen.
    skin->SetQuality(SkinQuality::OneBone);
    host.Step();
    EXPECT_TRUE(Shows(12, 8, Green));
    EXPECT_TRUE(Shows(15, 8, Black));
}

TEST_F(Renderers, LinesHaveTheirWidthGradientAndSoftEdges) {
    const auto line = SceneObject::Create()->AddComponent<LineRenderer>();
    // The repeated point makes a segment of no length, which has no direction and must not break
    // the line.
    line->SetPoints({{0, 16, 0}, {20, 16, 0}, {20, 16, 0}, {64, 16, 0}});
    line->SetWidthMultiplier(5);
    line->SetColorGradient(Gradient::Between(Red, Blue));
    host.Step();
    EXPECT_TRUE(Shows(0, 16, Red));
    EXPECT_TRUE(Shows(63, 14, Blue));
    // Width 5 around y 16 reaches from 13.5 to 18.5, so row 18 is half covered.
    EXPECT_TRUE(Shows(63, 18, {0, 0, 0.5f}));
    EXPECT_TRUE(Shows(63, 19, Black));
}

TEST(WithoutAContext, EverythingRunsAndNothingIsDrawn) {
    TestHost host;
    const auto target = New<RenderTexture>(8, 8);
    AddPixelCamera(Red)->SetTargetTexture(target);
    CreatePrimitive(Primitive::Sphere);
    host.Step();
    Immediate::Blit(target, {});
    Immediate::Rectangle({}, {0, 0, 9, 9});
    // The red camera did not touch the target, so the picture reads back as a default colour.
    EXPECT_EQ(PictureOf(target).At(4, 4), Color32());
    EXPECT_EQ(Gpu::Counts().drawCalls, 0);
}

}  // namespace
}  // namespace Tavo::Testing
