/*
 * Checks the helpers that animation events and keyed values drive: texture swapping, alpha, pose
 * resets, copying parts between hierarchies and a mesh overlay. Most tests spawn a small tree from
 * JSON, change a field or send an event, and step the host where a component acts on its frame
 * update. Results are read back from materials, transforms or, for the overlay, from screen
 * pixels.
 */
#include <gtest/gtest.h>

#include "engine/core/event_bus.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "interaction/animation/alpha_controller.h"
#include "interaction/animation/controller_reseter.h"
#include "interaction/animation/hierarchy_tools.h"
#include "interaction/animation/mesh_debugger.h"
#include "interaction/animation/tv_anim_replace_textures.h"
#include "support/pixels.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using namespace Testing;

TEST(AnimatorTools, TexturesFollowTheIndexAndEvents) {
    TestHost host;
    const auto root = host.Spawn(R"({"components": {"TvAnimEventDecorator": {}}, "children": [{"name": "Eyes"}]})");
    SceneObject& eyes = root->transform().Child(0).sceneObject();
    const auto renderer = eyes.AddComponent<MeshRenderer>();
    renderer->OwnMaterial()->SetMainTexture(Texture2D::White());
    renderer->SetEnabled(false);
    const auto swapper = eyes.AddComponent<TvAnimReplaceTextures>();
    swapper->textures = {Texture2D::Black(), Texture2D::Clear()};
    const auto shows = [&](const Ref<Texture>& texture) {
        return renderer->SharedMaterial()->MainTexture() == texture;
    };

    // Cutting -0.5 towards zero gives index 0, where rounding down would give -1. Showing a
    // texture also switches on the renderer that was disabled above.
    swapper->activeTextureIndex = -0.5f;
    host.Step();
    EXPECT_TRUE(shows(Texture2D::Black()) && renderer->Enabled());
    SendAnimationEvent(*root, {.method = "ReplaceTexture", .text = "Eyes", .integer = 1});
    // This event names the root, which has no swapper, so the eyes must keep texture 1 from the
    // event before.
    SendAnimationEvent(*root, {.method = "ReplaceTexture", .text = root->Name(), .integer = 0});
    host.Step();
    EXPECT_TRUE(shows(Texture2D::Clear()));
    // False means that nothing changed: texture 1 is already shown.
    EXPECT_FALSE(swapper->ReplaceTexture(1));

    // Going inactive gives the material its first texture back, and waking restores the chosen
    // index.
    eyes.SetActive(false);
    EXPECT_TRUE(shows(Texture2D::White()));
    eyes.SetActive(true);
    EXPECT_TRUE(shows(Texture2D::Clear()));
    // Index 2 is past the two textures, which brings back the original one and hides the renderer.
    SendAnimationEvent(eyes, {.method = "ReplaceTexture", .integer = 2});
    EXPECT_TRUE(shows(Texture2D::White()) && !renderer->Enabled());
    swapper->activeTextureIndex = 1.99f;
    host.Step();
    EXPECT_TRUE(shows(Texture2D::Clear()) && renderer->Enabled()) << "a keyed index is cut, not rounded";

    float alpha = 0;
    // The decorator passes the event on under its method name with "AE_" in front, published on
    // the root although the text names the child.
    EventBus::Subscribe<AnimationEvent>("AE_TransparentEffect", root.Get(),
                                        [&](const AnimationEvent& event) { alpha = event.number; });
    SendAnimationEvent(*root, {.method = "TransparentEffect", .text = "Eyes", .number = 0.5f});
    EXPECT_EQ(alpha, 0.5f);

    host.ExpectError("no access to renderer!");
    EXPECT_FALSE(root->AddComponent<TvAnimReplaceTextures>()->ReplaceTexture(0));
}

TEST(AnimatorTools, AlphaGoesToOneRendererOnly) {
    TestHost host;
    const auto quad = CreatePrimitive(Primitive::Quad);
    const auto renderer = quad->GetComponent<Renderer>();
    renderer->OwnMaterial()->SetColor(Colors::Red);
    quad->AddComponent<AlphaController>()->alpha = 0.5f;
    host.Step();
    // The alpha goes into the renderer's own properties, so other users of the shared material
    // keep their opaque red.
    EXPECT_EQ(renderer->Properties().GetColor("_Color"), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(renderer->SharedMaterial()->GetColor(), Colors::Red);
}

TEST(AnimatorTools, AControllerTakesTheWholePoseOfItsTextOrNothing) {
    constexpr const char* Untouched = "Hips:p=0,0,0;r=0,0,0,1;s=1,1,1;";
    // Blanks, unknown parts and a missing last semicolon are tolerated, and parts not given stay
    // as they are. "Hipster" must not match by its first four letters. In the last case the scale
    // has two numbers, so the valid position before it is dropped as well.
    const struct {
        const char *text, *pose;
    } cases[] = {
        {"Hips: p = 0, 1.5 ,0;junk;q=1;s=2,2,2", "Hips:p=0,1.5,0;r=0,0,0,1;s=2,2,2;"},
        {"Hips:r=0,0,1,0;", "Hips:p=0,0,0;r=0,0,1,0;s=1,1,1;"},
        {"Hipster:p=1,1,1;", Untouched},
        {"Hips:p=1,1,1;s=1,1;", Untouched},
    };
    TestHost host;
    host.ExpectError("is not 3 numbers");
    for (const auto& [text, pose] : cases) {
        Transform& hips =
            host.Spawn(R"({"name": "Hips", "children": [{"components": {"ControllerReseter": {}}}]})")->transform();
        // The reseter sits on a child, while the text names its parent, whose pose is reset. The
        // events are listed out of order, and the search has to return the one at time 0. It goes
        // by the name alone, so the text with the bad scale is found too.
        const AnimationEvent events[] = {{1, "ResetController", text}, {0, "ResetController", text}};
        SendAnimationEvent(hips.Child(0).sceneObject(), events[0]);
        EXPECT_EQ(ControllerReseter::MakeParameters(hips, true, true, true), pose);
        EXPECT_EQ(ControllerReseter::FindResetEvent(events, hips), text[4] == ':' ? &events[1] : nullptr);
    }
}

TEST(AnimatorTools, CopiesTakeTheTargetsPlacesAndBones) {
    TestHost host;
    const auto root = host.Spawn(R"({"components": {"SceneObject_Rename": {"from": "a", "to": "aa"},
        "CopyObjectsInHierarhyTools": {"example": "@A", "objects": ["@A/Head/Hat"], "targets": ["@B"]}}, "children": [
        {"name": "A", "children": [{"name": "Head", "children": [
            {"name": "Hat", "position": [0, 5], "components": {"SkinnedMeshRenderer": {"bones": ["@A/Head"]}}}]}]},
        {"name": "B", "rotation": 90, "children": [{"name": "Head"}]}]})");
    root->GetComponent<CopyObjectsInHierarhyTools>()->CopyMany();
    root->GetComponent<SceneObject_Rename>()->rename();
    // Each "a" of the old name is doubled once and the added letters aren't replaced again: Head
    // becomes Heaad, Hat becomes Haat.
    const Ref<Transform> hat = root->transform().Find("B/Heaad/Haat");
    // The copy keeps its local position but takes its world rotation from the source, even though
    // its new parent is turned by 90 degrees. Its bone is now the head in B, not the one in A.
    EXPECT_EQ(hat->LocalPosition(), Vector3(0, 5, 0));
    EXPECT_LT(Angle(hat->Rotation(), NoRotation), 0.1f);
    EXPECT_EQ(hat->GetComponent<SkinnedMeshRenderer>()->Bones().at(0), hat->Parent());
}

TEST(AnimatorTools, MeshDebuggerShadesAndMarksVertices) {
    TestHost host({.graphics = true, .development = true});
    AddPixelCamera();
    const auto object = host.Spawn(R"({"position": [100.5, 100.5], "scale": 100, "components": {"MeshFilter": {},
        "Mesh_Debugger": {"HighlightIndex": 2, "debugSize": 20}}})");
    object->GetComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad({0, 0}, {1, 1}));
    const auto debugger = object->GetComponent<Mesh_Debugger>();
    debugger->ColorAlongX();
    debugger->ReadMesh();
    EXPECT_EQ(debugger->colors.at(0), ToColor32(Colors::Red));
    EXPECT_EQ(debugger->colors.at(2), ToColor32(Colors::Blue));
    host.Step();
    // The quad spans 100.5 to 200.5, so red at 210 can come only from the marker of size 20 around
    // vertex 2. Vertex 0 near (110, 110) isn't highlighted and leaves no red.
    EXPECT_GT(ScreenPixel(210, 210).r, 150);
    EXPECT_EQ(ScreenPixel(110, 110).r, 0);
}

}  // namespace
}  // namespace Tavo::ToolKit
