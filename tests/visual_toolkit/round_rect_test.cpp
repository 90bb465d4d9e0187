/*
 * Checks rounded rectangles as mesh and as canvas graphic, mostly by drawing them and sampling
 * single pixels. A RoundRect look is first merged with a source material without drawing, then
 * scenes are spawned from JSON text, stepped, and read back with ScreenPixel. Sample points sit
 * close to edges, so small errors in size, offset or rotation change the colour. Later tests cover
 * fitting to children and a separate shadow object, which takes its place, size and look from its
 * owner and is destroyed with it.
 */
#include <gtest/gtest.h>

#include "support/pixels.h"
#include "support/test_host.h"
#include "visual_toolkit/round_rect/round_rect_graphic.h"
#include "visual_toolkit/round_rect/round_rect_mesh.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;

// Black at alpha 0x80 over the white background; drawing the same shadow twice would give about a
// quarter instead.
constexpr Color HalfShade{0.5f, 0.5f, 0.5f};

TEST(RoundRect, TakesOverriddenValuesFromItselfAndTheRestFromTheSource) {
    TestHost host;
    const Ref<Material> source = Material::Create(RoundRect::ShaderName);
    source->SetFloat("_BorderRadius", 7);
    source->SetVector("_GradientXYWH", {5, 5, 5, 5});
    source->SetColor("_GradientColor1", Colors::Red);
    source->EnableKeyword("_GRADIENT_RADIAL");
    // A single override is set. Radius, type and displacement below differ from the source on
    // purpose, so a value taken from the wrong side is noticed.
    const RoundRect look{.overrides = RoundRect::Overrides::gradientPosition,
                         .gradientType = RoundRect::GradientType::Linear,
                         .gradientPosition = {2, 3},
                         .borderRadius = 1,
                         .displaceConst = 0.5f,
                         .displaceFactor = 4};
    Ref<Material> mat;
    Vector2 size(100, 50);

    look.UpdateMaterial(mat, source, size);
    EXPECT_EQ(mat->GetFloat("_BorderRadius"), 7);
    // The whole vector is replaced by the look's position and size, so none of the fives from the
    // source remain. The radial keyword stays, because the type itself is not overridden.
    EXPECT_EQ(mat->GetVector("_GradientXYWH"), Vector4(2, 3, 1, 1));
    EXPECT_EQ(mat->EnabledKeywords(), Keywords{"_GRADIENT_RADIAL"});
    EXPECT_EQ(size, Vector2(100, 50));

    // This source does not use the round rectangle shader, so there is nothing to inherit and the
    // look supplies all values, whatever the override flags say.
    look.UpdateMaterial(mat, Material::Default(), size);
    EXPECT_EQ(mat->GetFloat("_BorderRadius"), 1);
    EXPECT_EQ(mat->EnabledKeywords(), Keywords{"USE_DISPLACE"}) << "equal colours make no gradient";
    EXPECT_EQ(mat->GetVector("_QuadXYWH"), Vector4(0, 0, 100, 50));
    // Displacement can push the edge out by (1 - 0.5) * 4 = 2 on each side, so the quad grows by 4
    // both ways while _QuadXYWH keeps the undisturbed 100 by 50. Size is passed in and out, which
    // is why the first call had to leave it alone.
    EXPECT_EQ(size, Vector2(104, 54));
}

TEST(RoundRectMesh, DrawsCornersBorderGradientsDisplacementAndShadow) {
    TestHost host({.graphics = true, .width = 720, .height = 200});
    AddPixelCamera(Colors::White);
    const auto add = [&](int x, const char* pose, const char* fields) {
        return host
            .Spawn(fmt::format(R"({{"position": [{}, 100], {} "components": {{"RoundRectMesh": {{ {} }}}}}})", x, pose,
                               fields))
            ->GetComponent<RoundRectMesh>();
    };
    const auto plain = add(80, "", R"("color": "#ff0000", "roundRect": {"borderRadius": 30, "borderSize": 6,
        "borderColor": "#0000ff", "shadowColor": "#00000080", "shadowPosition": [16, -16], "shadowDeltaBlur": 6})");
    add(220, "", R"("roundRect": {"gradientType": "Linear", "gradientRelative": true, "gradientAngle": 90,
        "gradientColor0": "#000000", "gradientColor1": "#00ff00"})");
    add(340, "", R"("roundRect": {"gradientType": "Radial", "gradientSize": 80, "borderRadius": 99,
        "gradientColor0": "#ffff00", "gradientColor1": "#ff0000"})");
    add(470, R"("rotation": 90, "scale": 2,)", R"("size": 40, "color": "#00ffff", "roundRect": {"borderRadius": 8,
        "shadowColor": "#00000080", "shadowPosition": [15, 0], "shadowDeltaSize": 0.25})");
    const auto rough = add(620, "", R"("color": "#ff00ff", "roundRect": {"displaceConst": 0.5, "displaceFactor": 20})");
    // One black and one white texel give offsets of (0 - 0.5) * 20 = -10 and (1 - 0.5) * 20 = 10,
    // so the left edge moves in to 580 and the right edge out to 680.
    Picture map(2, 1);
    map.At(1, 0) = {255, 255, 255, 255};
    rough->roundRect.displaceTexture = New<Texture2D>(map);
    host.Step();
    Screenshot("round_rects");

    // The first shape covers 30 to 130 across and 50 to 150 up. Its corner circle is centred at
    // (60, 120), so (34, 146) is about 37 away and lies outside the radius of 30. The radial
    // gradient ends 40 from its centre, and the middle of pixel 359 is 19.5 away, which leaves a
    // green of about 0.51. The turned shape's shadow offset (15, 0) becomes 30 upwards through the
    // rotation by 90 and the scale of 2.
    const struct {
        const char* what;
        int x, y;
        Color color;
    } cases[] = {
        {"fill", 80, 100, Colors::Red},
        {"border, crisp at the edge", 30, 100, Colors::Blue},
        {"beside the edge", 29, 100, Colors::White},
        {"cut corner", 34, 146, Colors::White},
        {"shadow", 100, 43, HalfShade},
        {"linear, a quarter up", 200, 75, {0, 0.255f, 0}},
        {"radial, half way out", 359, 100, {1, 0.51f, 0}},
        {"radial, beyond its end", 385, 100, Colors::Red},
        {"turned and grown shadow", 517, 160, HalfShade},
        {"no shadow below", 470, 55, Colors::White},
        {"edge pushed out", 677, 100, Colors::Magenta},
        {"edge pulled in", 577, 100, Colors::White},
    };
    for (const auto& [what, x, y, color] : cases) EXPECT_TRUE(LooksLike(ScreenPixel(x, y), color)) << what;

    plain->color = {0, 1, 0, 0.5f};
    host.Step();
    // The shape's alpha multiplies the shadow's, so 0.5 * 0.5 = 0.25 of black is left over white.
    EXPECT_TRUE(LooksLike(ScreenPixel(100, 43), {0.75f, 0.75f, 0.75f})) << "the shadow fades with the shape";
    EXPECT_TRUE(LooksLike(ScreenPixel(42, 100), {0.5f, 1, 0.5f}));
}

TEST(RoundRectMesh, FitsItsChildrenAndShapesItsCollider) {
    TestHost host({.graphics = true, .width = 64, .height = 64});
    AddPixelCamera();
    const auto object = host.Spawn(R"({"scale": [2, 1, 1], "components": {"RoundRectMesh": {"roundRect": {
        "borderRadius": 10, "fitToChildren": true, "fitMargin": [30, 40]}}},
        "children": [{"position": [10, 0], "components": {"MeshRenderer": {}, "MeshFilter": {"mesh": {"type": "Mesh",
        "vertices": [[-20, -10], [-20, 10], [20, 10]], "triangles": [0, 1, 2]}}}}]})");
    host.Step(2);
    const Rect rect = object->GetComponent<RoundRectMesh>()->GetRect();
    // The child spans 40 by 20 around (10, 0) and the margin counts on both sides: 40 + 2 * 30 and
    // 20 + 2 * 40. The parent's scale does not enter, since the rectangle is in local units.
    EXPECT_TRUE(Approximately(rect.Size(), Vector2(100, 100)));
    EXPECT_TRUE(Approximately(rect.Center(), Vector2(10, 0)));
    const Ref<RectCollider> collider = object->GetComponent<RectCollider>();
    EXPECT_TRUE(Approximately(collider->size, Vector2(90, 60)));
    EXPECT_EQ(collider->edgeRadius, 10);
}

TEST(RoundRectGraphic, FitsItsChildrenWithAMargin) {
    TestHost host({.graphics = true, .width = 200, .height = 200});
    const Ref<SceneObject> canvas = host.Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"RoundRectGraphic": {"roundRect": {"fitToChildren": true, "fitMargin": [5, 10]}}},
         "children": [{"components": {"RectTransform": {"sizeDelta": [40, 20]}}}]}]})");
    host.Step(3);
    // The margin is added on both sides here too: 40 + 2 * 5 and 20 + 2 * 10.
    EXPECT_EQ(canvas->transform().Child(0).GetComponent<RectTransform>()->Size(), Vector2(50, 40));
}

TEST(RoundRect, AShadowObjectDrawsTheShadowFollowsAndGoesWithItsOwner) {
    // The same checks run for the mesh and the canvas variant. The word LOOK is a placeholder, and
    // each scene must contain it once because only its first occurrence is replaced.
    const char* scenes[] = {
        R"({"children": [
            {"name": "Shadow", "position": [0, 0, 5], "components": {"RoundRectMesh": {}}},
            {"name": "Owner", "position": [100, 100], "components": {"RoundRectMesh": {LOOK}}}]})",
        R"({"components": {"Canvas": {}}, "children": [
            {"name": "Shadow", "components": {"RoundRectGraphic": {}}},
            {"name": "Owner", "components": {"RoundRectGraphic": {LOOK}}}]})",
    };
    TestHost host({.graphics = true, .width = 200, .height = 200});
    AddPixelCamera(Colors::White);
    for (std::string scene : scenes) {
        scene.replace(scene.find("LOOK"), 4, R"("color": "#ff0000", "shadowObject": "@Shadow", "roundRect": {
            "borderRadius": 20, "borderSize": 4, "shadowColor": "#00000080", "shadowPosition": [20, -20]})");
        SCOPED_TRACE(scene);
        const Ref<SceneObject> root = host.Spawn(scene);
        const Ref<Transform> owner = root->transform().Find("Owner");
        // Starting from scale zero and growing back shows that the shadow object keeps following
        // its owner and does not get stuck on a collapsed size.
        owner->SetLocalScale(Vector3(0));
        host.Step(2);
        owner->SetLocalScale(Vector3(1));
        host.Step(2);
        Screenshot("round_rect_shadow_object");
        EXPECT_TRUE(LooksLike(ScreenPixel(100, 100), Colors::Red));
        EXPECT_TRUE(LooksLike(ScreenPixel(52, 148), Colors::White));
        // The owner ends at x = 150 and its shadow, moved by (20, -20), at 170, so this point is
        // covered by shadow alone.
        EXPECT_TRUE(LooksLike(ScreenPixel(160, 80), HalfShade)) << "drawn once, not by both";

        Destroy(owner->sceneObject());
        host.Step(2);
        // The shadow object is a sibling, not a child, so it would survive its owner unless the
        // owner took it along.
        EXPECT_EQ(root->transform().ChildCount(), 0);
    }
}

TEST(RoundRectMesh, DrivesItsShadowObjectInTheFrameThatItChanges) {
    TestHost host({.graphics = true, .width = 200, .height = 200});
    AddPixelCamera(Colors::Blue);
    const Ref<SceneObject> root = host.Spawn(R"({"children": [
        {"name": "Shadow", "position": [0, 0, 5], "components": {"RoundRectMesh": {}}},
        {"name": "Owner", "position": [100, 100], "components": {"RoundRectMesh": {"color": "#ff0000",
         "shadowObject": "@Shadow", "roundRect": {"fitToChildren": true, "shadowColor": "#00000080",
         "shadowPosition": [20, -20]}}},
         "children": [{"name": "Child", "position": [-30, 0], "components": {"MeshRenderer": {}, "MeshFilter": {
             "mesh": {"type": "Mesh", "vertices": [[-20, -20], [-20, 20], [20, 20]], "triangles": [0, 1, 2]}}}}]}]})");
    // Half-transparent black over the blue background.
    constexpr Color Shade{0, 0, 0.5f};
    const Ref<Transform> child = root->transform().Find("Owner/Child");
    const struct {
        float childX;
        Color left, right;
    } frames[] = {{-30, Shade, Colors::Blue}, {30, Colors::Blue, Shade}};
    // With the child at -30 the owner fits to 50 to 90 across and 80 to 120 up, which puts the
    // shadow's lower left corner at (70, 60); at 30 that corner is at (130, 60). A single step is
    // allowed per move, so a shadow object updated one frame late would still be at its old place.
    for (const auto& [childX, left, right] : frames) {
        child->SetLocalPosition({childX, 0, 0});
        host.Step();
        EXPECT_TRUE(LooksLike(ScreenPixel(70, 60), left)) << childX;
        EXPECT_TRUE(LooksLike(ScreenPixel(130, 60), right)) << childX << ", not the shadow object's own look";
    }
}

}  // namespace
}  // namespace Tavo::ToolKit
