/*
 * Renders a small scene and compares single pixels, texture sizes and object state with values
 * worked out by hand. The fixture builds camera, plane, manager and casters; a test then changes
 * their fields, calls host.Step() and reads the result, so pixel checks follow a step. Without a
 * light, the expected shadow is the caster's square moved by DistanceToPlane along both x and y.
 * At 30, the squares spanning x 80..120 and 100..140, y 80..120, throw shadows on x 110..150 and
 * 130..170, y 110..150.
 */
#include <gtest/gtest.h>

#include "engine/scene/search.h"
#include "support/pixels.h"
#include "support/test_host.h"
#include "visual_toolkit/shadows/shadow_caster.h"
#include "visual_toolkit/shadows/shadow_manager.h"
#include "visual_toolkit/shadows/shadow_plane.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D {
namespace {

using namespace Testing;

/// White under the plane's half-transparent blue.
constexpr Color Shade{0.5f, 0.5f, 1};

/// Two overlapping red squares of 40 at (100, 100) and (120, 100), 30 above a plane at z = 20, before a white ground.
class Shadows : public testing::Test {
protected:
    Shadows() {
        for (const int x : {100, 120}) {
            const Ref<SceneObject> square = CreatePrimitive(Primitive::Quad);
            square->transform().SetPosition({x, 100, 0});
            square->transform().SetLocalScale({40, 40, 1});
            square->GetComponent<Renderer>()->OwnMaterial()->SetColor(Colors::Red);
            casters.emplace_back(square->AddComponent<Shadow2DCaster>())->DistanceToPlane = 30;
        }
    }

    Vector2 TextureSize() const { return plane->GetComponent<Renderer>()->SharedMaterial()->MainTexture()->Size(); }

    // Members are built in this order and destroyed in reverse, so the host exists before the
    // objects that need it and outlives the references to them.
    TestHost host{{.graphics = true, .width = 320, .height = 200}};
    Ref<Camera> camera = AddPixelCamera(Colors::White);
    // The alpha 0x80 is about 0.5, which turns white into Shade. The empty second child gives the
    // plane a sibling, so that a change in the order of children can be noticed.
    Ref<Shadow2DPlane> plane = host.Spawn(R"({"children": [{"name": "DefaultShadowPlane", "position": [0, 0, 20],
        "components": {"Shadow2DPlane": {"ShadowColor": "#0000ff80"}}}, {}]})")
                                   ->GetComponentInChildren<Shadow2DPlane>();
    Ref<Shadow2DManager> manager = Shadow2DManager::Instance();
    std::vector<Ref<Shadow2DCaster>> casters;
};

TEST_F(Shadows, FallInTheSamePlaceInEveryMode) {
    const struct {
        const char* mode;
        bool fullscreen, renderTexture, filter;
    } cases[] = {{"textured", false, true, false},
                 {"filter", false, true, true},
                 {"fullscreen", true, true, false},
                 {"read_back", false, false, false}};
    // The modes run one after another in the same scene, so anything a mode leaves behind shows up
    // in the next one.
    for (const auto& [mode, fullscreen, renderTexture, filter] : cases) {
        plane->Fullscreen = fullscreen;
        plane->UseRenderTexture = renderTexture;
        manager->AsFilter = filter;
        host.Step();
        Screenshot(std::string("shadow_") + mode);

        // This point lies in the first square and in its shadow, so the caster must be drawn in
        // front.
        EXPECT_TRUE(LooksLike(ScreenPixel(115, 115), Colors::Red)) << mode;
        // This point and the next lie 2 pixels inside the outer corners of the joint shadow.
        EXPECT_TRUE(LooksLike(ScreenPixel(112, 148), Shade)) << mode;
        EXPECT_TRUE(LooksLike(ScreenPixel(168, 112), Shade)) << mode;
        // Overlapping shadows must not add up: blending the blue twice would give 0.25 in red and
        // green, not 0.5.
        EXPECT_TRUE(LooksLike(ScreenPixel(140, 130), Shade)) << mode << ", where the shadows overlap";
        // These two points lie 2 pixels outside the shadows, at x 110 and x 170.
        EXPECT_TRUE(LooksLike(ScreenPixel(108, 140), Colors::White)) << mode;
        EXPECT_TRUE(LooksLike(ScreenPixel(172, 140), Colors::White)) << mode;
        // The filter case is not the last, so the cases after it also prove that the far clip
        // returns to 1000.
        EXPECT_EQ(camera->FarClip(), filter ? 120 : 1000) << mode;
        EXPECT_EQ(casters[0]->transform().Position(), Vector3(100, 100, 0)) << mode;
        EXPECT_EQ(casters[0]->transform().LocalScale(), Vector3(40, 40, 1)) << mode;
        EXPECT_EQ(&plane->transform().Parent()->Child(0), &plane->transform()) << mode;
    }
}

TEST_F(Shadows, TheTextureCoversOnlyTheShadowsWithinItsBudget) {
    host.Step();
    // Together the shadows span x 110..170 and y 110..150, hence 60 by 40.
    EXPECT_NEAR(TextureSize().x, 60, 2);
    EXPECT_NEAR(TextureSize().y, 40, 2);
    plane->Fullscreen = true;
    // On a screen of 320 by 200, 0.5 is expected to act as a factor, 64 as the length of the
    // longer side, and 9999 to stop at the screen's own size.
    for (const auto& [budget, size] : {std::pair(0.5f, Vector2(160, 100)), {64, {64, 40}}, {9999, {320, 200}}}) {
        plane->MaxResolution = budget;
        host.Step();
        EXPECT_EQ(TextureSize(), size);
    }
}

TEST_F(Shadows, FadeWithDistanceAndSpreadFromALight) {
    casters[1]->DistanceToPlane = 0;
    manager->ShadowFading = 1.0f / 30;
    host.Step();
    // Distance 30 times fading 1/30 is 1, where the shadow has half its strength: the blue covers
    // 0.25 instead of 0.5, leaving 0.75.
    EXPECT_TRUE(LooksLike(ScreenPixel(130, 140), {0.75f, 0.75f, 1}));
    // At distance 0 the second shadow lies right behind its square and no longer reaches this
    // point.
    EXPECT_TRUE(LooksLike(ScreenPixel(160, 140), Colors::White));

    // From twice the caster's height, everything is doubled.
    manager->ShadowFading = 0;
    manager->LightObject = host.Spawn(R"({"position": [60, 100, -80]})")->transform();
    host.Step();
    // Seen from (60, 100), the first square's corner (120, 120) doubles to (180, 140), so x 177 is
    // inside and x 183 outside.
    EXPECT_TRUE(LooksLike(ScreenPixel(177, 137), Shade));
    EXPECT_TRUE(LooksLike(ScreenPixel(183, 137), Colors::White));

    manager->LightObject->SetPosition({60, 100, -40});
    casters[0]->GetComponent<Renderer>()->OwnMaterial()->SetColor({1, 0, 0, 0.5f});
    host.Step();
    // Only the first square covers this point. Half red over white gives this colour; a shadow
    // behind it would tint it further.
    EXPECT_TRUE(LooksLike(ScreenPixel(90, 100), {1, 0.5f, 0.5f})) << "no shadow from above the light";
}

TEST_F(Shadows, AFilterSlicesTheSceneAtEachPlaneAndRestsWithoutCasters) {
    const auto farPlane = host.Spawn(R"({"position": [0, 0, 50], "components": {"Shadow2DPlane": {
        "CasterShader": "Tavo.ToolKit/Effects.PostProcessing/Shadow2D/Caster"}}})")
                              ->GetComponent<Shadow2DPlane>();
    EXPECT_TRUE(farPlane->CasterShader);
    casters[1]->SetShadowPlane(farPlane);
    const Ref<SceneObject> between = CreatePrimitive(Primitive::Quad);
    between->transform().SetPosition({140, 150, 35});
    between->transform().SetLocalScale({100, 20, 1});
    between->GetComponent<Renderer>()->OwnMaterial()->SetColor(Colors::Green);
    manager->AsFilter = true;
    host.Step();
    Screenshot("shadow_slices");
    // The second shadow, x 130..170, now falls on the far plane, and the green bar starts only at
    // y 140.
    EXPECT_TRUE(LooksLike(ScreenPixel(160, 130), Colors::Gray));
    EXPECT_TRUE(LooksLike(ScreenPixel(160, 145), Colors::Green)) << "in front of the far shadow";
    // The first shadow's half blue lies over the green bar here; the second shadow starts further
    // right.
    EXPECT_TRUE(LooksLike(ScreenPixel(120, 145), {0, 0.5f, 0.5f})) << "behind the near one";

    for (const auto& caster : casters) caster->SetEnabled(false);
    host.Step();
    EXPECT_TRUE(LooksLike(ScreenPixel(120, 145), Colors::Green));
    EXPECT_TRUE(LooksLike(ScreenPixel(160, 130), Colors::White));
}

TEST_F(Shadows, APlaneThatGoesMakesNoNewManager) {
    host.Step();
    // The manager goes first, so the plane is destroyed while none exists. Had that or the next
    // step made a new one, the search below would find it.
    DestroyImmediately(manager->sceneObject());
    DestroyImmediately(plane);
    host.Step();
    EXPECT_FALSE(FindComponent<Shadow2DManager>());
    EXPECT_TRUE(LooksLike(ScreenPixel(130, 140), Colors::White));
}

}  // namespace
}  // namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D
