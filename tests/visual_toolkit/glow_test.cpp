/*
 * Tests the blur by itself and then the glow built around an object's children, by reading pixels
 * of real drawing. The blur test draws a square into a texture and checks that its light is spread
 * but not lost. The glow fixture puts a white square under a glowing object, and its tests change
 * the size mode, the accumulation or the resolution, step some frames and sample points on and
 * around the square.
 */
#include <gtest/gtest.h>

#include "support/pixels.h"
#include "support/test_host.h"
#include "visual_toolkit/glow/glow_object.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Glow2D {
namespace {

using namespace Blur;
using namespace Testing;

TEST(Blur, SpreadsEvenlyAndKeepsTheLight) {
    TestHost host({.graphics = true, .width = 64, .height = 64});
    for (const BlurType type : {BlurType::StandardGauss, BlurType::SgxGauss}) {
        Ref<RenderTexture> texture = RenderTexture::GetTemporary(64, 64);
        {
            // The inner block ends the view on the texture before the blur works on it.
            const ScopedView view(View::Of(texture));
            Immediate::Clear(Colors::Clear);
            Immediate::Rectangle({}, {24, 24, 16, 16}, Colors::Green);
        }
        BlurRenderer::Blur(texture, 1, 2, type);
        const Picture blurred = PictureOf(texture);
        Immediate::Blit(texture, {});
        Screenshot("blur_" + EnumName(type));

        int light = 0;
        for (const Color32 pixel : blurred.pixels) light += pixel.g;
        // Blurring moves light without adding or removing any, so the sum stays at 256 full
        // pixels, give or take 3 steps for each.
        EXPECT_NEAR(light, 16 * 16 * 255, 16 * 16 * 3);
        // Spreads of 1 and 2 give a bell whose deviation is 2.7 pixels: a tenth is left 3.5 pixels out.
        for (const auto& [x, y] : {std::pair(20, 32), {43, 32}, {32, 20}, {32, 43}}) {
            // The square covers 24 to 40. Pixel 20 has its centre at 20.5 and pixel 43 at 43.5,
            // both 3.5 outside an edge.
            EXPECT_TRUE(LooksLike(blurred.At(x, y), {0, 0.1f, 0, 0.1f}, 5)) << x << ", " << y;
        }
        // A size of zero is raised to one pixel.
        EXPECT_EQ(BlurRenderer::Downsample(texture, 0, 0)->Size(), Vector2(1));
    }
}

/// A white square of 40 in the middle of a black screen, below an object that glows red.
class Glow : public testing::Test {
protected:
    Glow() {
        square->transform().SetParent(glow->transform(), Keep::LocalPose);
        square->transform().SetLocalPosition({0, 0, -5});
        // The parent doubles x, so a width of 20 becomes 40 and the square covers 140 to 180 by 80
        // to 120. Its z of -5 puts it nearer to the camera than the glow.
        square->transform().SetLocalScale({20, 40, 1});
    }

    TestHost host{{.graphics = true, .width = 320, .height = 200}};
    Ref<Camera> camera = AddPixelCamera();
    Ref<Glow2DObject> glow = host.Spawn(R"({"position": [160, 100], "scale": [2, 1, 1], "components": {"Glow2DObject": {
        "GlowColor": "#ff0000", "StaticRect": [-40, -60, 80, 120], "PixelsPerUnit": 1}}})")
                                 ->GetComponent<Glow2DObject>();
    Ref<SceneObject> square = CreatePrimitive(Primitive::Quad);
};

TEST_F(Glow, SurroundsTheChildrenInEverySizeMode) {
    // Screen takes the screen's size, FitChildren the 40 of the square plus 20, and Static the 80
    // by 120 of StaticRect at one pixel to a unit.
    const std::pair<EffectSizeMode, Vector2> cases[] = {{EffectSizeMode::Screen, {320, 200}},
                                                        {EffectSizeMode::FitChildren, {60, 60}},
                                                        {EffectSizeMode::Static, {80, 120}}};
    for (const auto& [mode, textureSize] : cases) {
        SCOPED_TRACE(EnumName(mode));
        glow->SizeMode = mode;
        host.Step(2);
        Screenshot("glow_" + EnumName(mode));

        EXPECT_EQ(glow->GetComponent<Renderer>()->SharedMaterial()->MainTexture()->Size(), textureSize);
        EXPECT_TRUE(LooksLike(ScreenPixel(160, 100), Colors::White));
        // These pixels have their centres 2.5 outside the square's four edges, where only the red
        // glow can light them.
        for (const auto& [x, y] : {std::pair(137, 100), {182, 100}, {160, 77}, {160, 122}}) {
            EXPECT_TRUE(LooksLike(ScreenPixel(x, y), {0.35f, 0, 0}, 25)) << x << ", " << y;
        }
        EXPECT_TRUE(LooksLike(ScreenPixel(160, 165), Colors::Black));
        EXPECT_EQ(glow->transform().LocalScale(), Vector3(2, 1, 1));
    }
}

TEST_F(Glow, LeavesATrailThatDiesAway) {
    glow->Accumulation = 0.8f;
    host.Step(3);
    // The move of 50 is doubled by the parent, so the square now covers 240 to 280. What is still
    // red at x = 160 can only come from earlier frames.
    square->transform().SetLocalPosition({50, 0, -5});
    host.Step();
    Screenshot("glow_trail");
    EXPECT_GT(ScreenPixel(160, 100).r, 150);
    host.Step(30);
    // The trail must vanish entirely, not stay as a faint remainder.
    EXPECT_EQ(ScreenPixel(160, 100).r, 0);
}

TEST_F(Glow, WithoutATextureItGoesOffAndLeavesItsObjectWhole) {
    glow->SizeMode = EffectSizeMode::Static;
    // At zero pixels to a unit the texture would have no size, so there is nothing to render the
    // glow into.
    glow->PixelsPerUnit = 0;
    host.Step(2);
    EXPECT_EQ(glow->transform().LocalScale(), Vector3(2, 1, 1));
    EXPECT_FALSE(glow->transform().Find("RenderCamera")->sceneObject().ActiveSelf());
    EXPECT_TRUE(LooksLike(ScreenPixel(160, 100), Colors::White));
    // This point is 10 pixels left of the square; black here shows that no glow is drawn, while
    // the square itself stays white.
    EXPECT_TRUE(LooksLike(ScreenPixel(130, 100), Colors::Black));
}

}  // namespace
}  // namespace Tavo::ToolKit::Effects::PostProcessing::Glow2D
