/*
 * Tests cameras by their results: a test places boxes, sets up one or more cameras, draws a frame
 * with host.Step() or at once with Render(), and compares pixels. Settings must be made before the
 * step that is to show them. A disabled camera is left out of the step but still draws when
 * Render() is called, which lets a test choose the moment. The last test draws nothing and checks
 * only the arithmetic between window and picture.
 */
#include "engine/platform/screen.h"
#include "render_fixture.h"

namespace Tavo::Testing {
namespace {

using namespace Colors;
using Cameras = RenderFixture;

/// Writes down its camera's moments, and draws a mark after each render.
class Witness : public Component, public ICameraListener {
public:
    // The word "stranger" appears if another camera, or none, is current, so the expected text
    // also proves which camera is being drawn.
    void BeforeCull() override {
        moments += Camera::Current() == GetComponent<Camera>() ? "cull " : "stranger ";
        // Switches the camera's object off in the middle of its own render, after the moment has
        // been noted.
        if (switchOff) sceneObject().SetActive(false);
    }
    void BeforeRender() override { moments += "render "; }
    void AfterRender() override {
        moments += "done ";
        Immediate::Rectangle({}, {0, 0, 4, 4}, Green);
    }

    std::string moments;
    bool switchOff = false;
};

/// Moves each colour channel to the next.
class RotateChannels : public Component, public IPictureEffect {
public:
    void ProcessPicture(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        // The swizzle turns red (1, 0, 0) into green (0, 1, 0), and a second run turns that into
        // blue. Alpha stays as it was.
        Immediate::Blit(source, destination, New<Material>(Shader::FromText(R"(
            @shader "Rotate"
            @property sampler2D _MainTex
            @fragment
            void main() { result = texture(_MainTex, uv).brga; })")));
    }
};

TEST_F(Cameras, ConvertPointsWithWhatWasJustSet) {
    camera->transform().SetPosition({100, 50, -10});
    // The scale must not count: the expected points below hold only if the camera's view ignores
    // it.
    camera->transform().SetLocalScale(Vector3(3));
    camera->SetOrthographicSize(8);
    // Size 8 is half the height, so 32 pixels span 16 units and a pixel is half a unit. The top
    // right corner lies 16 right and 8 up of (100, 50), and depth 4 is added to z -10.
    EXPECT_TRUE(Approximately(camera->ScreenToWorld(Vector3(64, 32, 4)), Vector3(116, 58, -6)));
    EXPECT_TRUE(Approximately(camera->WorldToScreen({84, 50, 0}), Vector3(0, 16, 10)));

    camera->SetPixelRect({32, 0, 32, 32});
    camera->transform().SetEulerAngles({0, 0, 90});
    EXPECT_EQ(camera->Aspect(), 1);
    // Turned by 90 degrees, the camera's right is the world's up. A point 8 units above it
    // therefore falls on the right edge of the square viewport, at x 32 + 32 = 64.
    EXPECT_LT(Distance(camera->WorldToScreen({100, 58, 0}), Vector3(64, 16, 10)), 1e-3f);

    camera->SetProjection(Ortho(0, 10, 0, 10, 0, 1));
    // This projection starts at 0 instead of being centred, so the viewport's lower corner is the
    // camera's own position.
    EXPECT_LT(Distance(camera->ViewportToWorld({0, 0, 0}), Vector3(100, 50, -10)), 1e-3f);
}

TEST_F(Cameras, RenderByDepthWithTheirMasksViewportsAndClearModes) {
    AddBox({0, 0, 64, 8}, Red);
    AddBox({0, 16, 64, 16}, Green)->sceneObject().SetLayer(7);
    camera->SetCullingMask(Layers::MaskOf(0));
    const Ref<Camera> inset = AddPixelCamera(Blue);
    inset->SetCullingMask(Layers::MaskOf(7));
    inset->SetViewport({0.5f, 0, 0.5f, 1});

    const struct {
        float depth;
        ClearMode clear;
        Color top, bottom;
    } cases[] = {{1, ClearMode::Background, Green, Blue},
                 {1, ClearMode::Nothing, Green, Red},
                 {-1, ClearMode::Background, Black, Red}};
    for (const auto& [depth, clear, top, bottom] : cases) {
        inset->SetDepth(depth);
        inset->SetClearMode(clear);
        host.Step();
        EXPECT_TRUE(Shows(50, 28, top));
        EXPECT_TRUE(Shows(50, 4, bottom));
        EXPECT_TRUE(Shows(10, 28, Black));
    }

    camera->SetEnabled(false);
    host.Step();
    EXPECT_TRUE(Shows(10, 4, Black)) << "no stale picture";
    EXPECT_EQ(Camera::Main(), inset);
}

TEST_F(Cameras, ABakedPictureLooksLikeItsSource) {
    camera->SetBackgroundColor(White);
    const auto source = AddBox({0, 0, 32, 16}, Red.WithAlpha(0.5f));
    const Ref<Camera> baker = AddPixelCamera(Clear);
    // Disabled, the baker draws only in the explicit Render() below and never onto the screen
    // picture.
    baker->SetEnabled(false);

    for (const int samples : {1, 8}) {
        const auto baked = New<RenderTexture>(64, 32, RenderTextureFormat::Default, samples);
        baker->SetTargetTexture(baked);
        source->SetEnabled(true);
        baker->Render();
        // Source and baked sprite are never visible together, or the colour would be blended
        // twice.
        source->SetEnabled(false);
        const auto shown = AddSprite(baked, {32, 16});
        host.Step();
        // Half red over white is (1, 0.5, 0.5). If baking applied alpha once too often, red would
        // come to 0.25 + 0.5 = 0.75.
        EXPECT_TRUE(Shows(8, 8, {1, 0.5f, 0.5f})) << samples;
        EXPECT_TRUE(Shows(8, 24, White)) << samples;
        shown->SetEnabled(false);
    }
}

TEST_F(Cameras, MoreSamplesSmoothTheEdges) {
    AddBox({0, 0, 10.5f, 32}, White);
    const auto target = New<RenderTexture>(64, 32, RenderTextureFormat::Default, 4);
    camera->SetTargetTexture(target);
    host.Step();
    // The box ends at 10.5, so it covers half the samples of pixel 10, and white over black
    // averages to gray.
    EXPECT_TRUE(LooksLike(PictureOf(target).At(10, 5), Gray));

    // Freed before anything was read, the samples leave what they held; later pictures still arrive.
    camera->SetEnabled(false);
    camera->Render();
    target->DropSamples();
    EXPECT_TRUE(LooksLike(PictureOf(target).At(10, 5), Gray));
    AddBox({32, 0, 8, 32}, Red);
    camera->Render();
    EXPECT_TRUE(LooksLike(PictureOf(target).At(36, 5), Red));
}

TEST_F(Cameras, DoNotSpillOntoTheScreenWhenTheirTextureIsDestroyed) {
    const Ref<Camera> baker = AddPixelCamera(Red);
    baker->SetDepth(1);
    baker->SetTargetTexture(New<RenderTexture>(8, 8));
    Destroy(baker->TargetTexture());
    // A camera without a texture draws to the screen, so losing the texture must not count as
    // having none: this one would fill the screen with red.
    host.Step(2);
    EXPECT_TRUE(Shows(4, 4, Black));
}

TEST_F(Cameras, TellTheirListenersAndAlwaysFinish) {
    const auto witness = camera->sceneObject().AddComponent<Witness>();
    host.Step();
    EXPECT_EQ(witness->moments, "cull render done ");
    EXPECT_TRUE(Shows(2, 2, Green));
    EXPECT_FALSE(Camera::Current());

    witness->moments.clear();
    witness->switchOff = true;
    host.Step(2);
    // Once switched off, the camera skips the drawing but still sends the closing call. The second
    // frame adds nothing, as the object is inactive by then.
    EXPECT_EQ(witness->moments, "cull done ");
}

TEST_F(Cameras, RunTheirEffectsInOrderOnTheirViewportOnly) {
    AddBox({0, 0, 64, 16}, Red);
    const Ref<Camera> filter = AddPixelCamera();
    filter->SetDepth(1);
    // With an empty mask and no clearing, the filter camera adds nothing of its own: its effects
    // work on what the main camera left.
    filter->SetCullingMask(0);
    filter->SetClearMode(ClearMode::Nothing);
    filter->sceneObject().AddComponent<RotateChannels>();
    host.Step();
    EXPECT_TRUE(Shows(50, 8, Green));
    EXPECT_TRUE(Shows(50, 24, Black));

    filter->sceneObject().AddComponent<RotateChannels>();
    filter->SetViewport({0.5f, 0, 0.5f, 1});
    host.Step();
    // Red becomes green, then blue, so the second effect must receive the first one's output. The
    // left half lies outside the viewport and keeps its red.
    EXPECT_TRUE(Shows(50, 8, Blue));
    EXPECT_TRUE(Shows(10, 8, Red));
}

TEST_F(Cameras, ReplaceShadersByTagAndFeedThemGlobals) {
    const Ref<Shader> ink = Shader::FromText(R"(
        @shader "Ink"
        @tag Casts Shadow
        uniform vec4 _Ink;
        @fragment
        void main() { result = _Ink; })");
    // The shader declares _Ink as a bare uniform and no material sets it, so the blue can come
    // only from the globals.
    Shader::Globals().SetColor("_Ink", Blue);
    AddBox({0, 0, 32, 32}, Red);
    AddBox({32, 0, 32, 32}, Red)->SetSharedMaterial(New<Material>(ink));

    // With the tag "Casts", the left box's shader has no match and the box is not drawn, while the
    // right box matches through ink's own tag.
    for (const auto& [tag, untagged] : {std::pair("", Blue), {"Casts", Black}}) {
        camera->SetReplacementShader(ink, tag);
        host.Step();
        EXPECT_TRUE(Shows(10, 10, untagged));
        EXPECT_TRUE(Shows(50, 10, Blue));
    }
}

TEST(ScreenMapping, AResizedWindowScalesThePointerWithThePicture) {
    Screen::Configure({.size = {200, 100}});
    // The 200 x 100 picture doubles to 400 x 200 and is centred, leaving bars of 100 above and
    // below. Window y runs downwards, so window y 300 is the picture's bottom and window y 100 its
    // top.
    Screen::SetWindowSize({400, 400});
    EXPECT_EQ(Screen::Size(), Vector2(200, 100));
    EXPECT_EQ(Screen::FromWindow({0, 300}), Vector2(0, 0));
    EXPECT_EQ(Screen::FromWindowFraction({1, 0.25f}), Vector2(200, 100));
    EXPECT_EQ(Screen::ToWindow({50, 100}), Vector2(100, 100));
}

}  // namespace
}  // namespace Tavo::Testing
