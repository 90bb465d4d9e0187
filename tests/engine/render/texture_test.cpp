/*
 * Tests textures from file or raw bytes to the screen and back: filtering, upload, settings,
 * release and reload, damaged input, reading from a target and the pool of temporaries. Pixel
 * edits stay in memory until Apply() sends them on, and content files must be written before
 * Resources::Load asks for them. The last test covers format arithmetic and needs no host.
 */
#include "engine/assets/resources.h"
#include "engine/render/presenter.h"
#include "render_fixture.h"

namespace Tavo::Testing {
namespace {

using namespace Colors;
using Textures = RenderFixture;

/// A white disc on transparent black, as painting programs save it.
Picture Disc(int side) {
    // The integer half of an odd side is its middle pixel, 50 for 101, so the disc is centred
    // exactly. Its edge is hard: any softness on screen comes from filtering.
    Picture disc(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (Distance(Vector2(x, y), Vector2(side / 2)) < side * 0.4f) disc.At(x, y) = ToColor32(White);
        }
    }
    return disc;
}

TEST_F(Textures, ArtHasNoDarkFringeAtAnySize) {
    camera->SetBackgroundColor(White);
    const auto disc = AddSprite(New<Texture2D>(EncodePng(Disc(101)), TextureSettings()), {32, 16});
    // White on white must vanish at each scale. Averaging a white and a transparent black texel
    // without regard to alpha gives gray at half alpha, which over white comes to 0.25 + 0.5 =
    // 0.75, a visible fringe.
    for (const float scale : {0.05f, 0.17f, 0.3f, 0.6f}) {
        disc->transform().SetLocalScale(Vector3(scale));
        host.Step();
        for (const Color32 pixel : CaptureScreen().pixels) ASSERT_TRUE(LooksLike(pixel, White, 1)) << scale;
    }
}

TEST_F(Textures, FineDetailAveragesOutWhenMinified) {
    Picture stripes(256, 256, ToColor32(Black));
    for (int x = 0; x < 256; x += 2) stripes.Paste(Picture(1, 256, ToColor32(White)), x, 0);
    AddSprite(New<Texture2D>(stripes, true), {32, 16})->transform().SetLocalScale(Vector3(0.11f));
    host.Step();
    // At scale 0.11 a pixel covers about nine columns, half of them white, so the true average is
    // gray. Sampling single columns would give black or white instead. The probed pixels lie well
    // within the 28 the sprite covers.
    for (int x = 22; x < 42; ++x) EXPECT_TRUE(Shows(x, 16, Gray));
}

TEST_F(Textures, ShowRawBytesOnceApplied) {
    const auto texture = New<Texture2D>(1, 2, TextureFormat::RGBA4444);
    texture->SetFilter(FilterMode::Point);
    // Two texels of 16 bits take four bytes, so three are refused.
    EXPECT_THROW(texture->LoadRawData(Bytes{1, 2, 3}), FormatError);
    texture->LoadRawData(Bytes{0x0F, 0xF7, 0xFF, 0x00});
    texture->Apply();
    AddSprite(texture, {32, 16})->transform().SetLocalScale(Vector3(16));
    host.Step();
    EXPECT_TRUE(Shows(32, 8, ToColor({255, 119, 0, 255})));
    EXPECT_TRUE(Shows(32, 24, Blue));

    texture->SetPixel(0, 1, Green);
    host.Step();
    // The edit has not been applied yet, so the old blue must still be drawn.
    EXPECT_TRUE(Shows(32, 24, Blue));
    texture->Apply(false);
    host.Step();
    EXPECT_TRUE(Shows(32, 24, Green));
    // Apply(false) gives up the readable copy, whereas the plain Apply() above still allowed
    // SetPixel.
    EXPECT_THROW(texture->GetPixel(0, 0), std::logic_error);
}

TEST_F(Textures, LoadFromContentWithTheirSettings) {
    // The colour under zero alpha is there on purpose: multiplying by alpha would erase it, and
    // the exact comparisons below would fail.
    Picture mask(2, 4, {10, 20, 30, 0});
    mask.At(1, 0) = {200, 0, 0, 255};
    const Bytes file = EncodePng(mask);
    host.WriteContent("Test/mask.png", AsText(file));
    host.WriteContent("Test/mask.picture",
                      R"({"readable": true, "color": false, "pivot": [0, 1], "pixelsPerUnit": 2})");
    const auto texture = Resources::Load<Texture2D>("Test/mask");
    const auto sprite = Resources::Load<Sprite>("Test/mask");
    EXPECT_EQ(sprite->GetTexture(), texture);
    // At 2 pixels per unit, 2 x 4 pixels make 1 x 2 units. The pivot is the top left corner, so
    // the sprite hangs from 0 down to -2.
    EXPECT_EQ(sprite->LocalRect(), (Rect{0, -2, 1, 2}));

    const auto copy = New<RenderTexture>(2, 4);
    Immediate::Blit(texture, copy);
    EXPECT_EQ(PictureOf(copy).pixels, mask.pixels);
    EXPECT_EQ(texture->GetPicture().pixels, mask.pixels);
}

TEST_F(Textures, OfFilesComeBackAfterAPauseAndAreSmallOnASmallScreen) {
    // The colours differ only to show which version is drawn.
    host.WriteContent("Test/card.png", AsText(EncodePng(Picture(16, 8, ToColor32(Red)))));
    host.WriteContent("Test/card.small", AsText(EncodePng(Picture(8, 4, ToColor32(Green)))));
    const auto texture = Resources::Load<Texture2D>("Test/card");
    // The size stays that of the full picture although the small version is the one drawn, so
    // layouts do not depend on the screen.
    EXPECT_EQ(texture->Size(), Vector2(16, 8));

    const auto card = AddSprite(texture, {32, 16});
    // Each round leaves the card undrawn, releases it and expects it back in the very next frame,
    // with or without KeepReady(). The last round repeats the unannounced case after an announced
    // one.
    for (const bool announced : {false, true, false}) {
        card->SetEnabled(false);
        host.Step(2);
        Texture2D::ReleaseIdle(1);
        if (announced) texture->KeepReady();
        card->SetEnabled(true);
        host.Step();
        EXPECT_TRUE(Shows(32, 16, Green)) << announced;
    }
}

TEST_F(Textures, DamagedFilesAreReportedAndShowNothing) {
    Bytes file = EncodePng(Disc(32));
    file.resize(file.size() / 2);
    // Damage shows in three ways: LoadPng returns false, bytes that are no picture throw at once,
    // and a file cut in half passes the constructor but is reported as an error and draws nothing.
    EXPECT_FALSE(New<Texture2D>(2, 2)->LoadPng(file));
    EXPECT_THROW(New<Texture2D>(Bytes(40, 7), TextureSettings()), FormatError);

    host.ExpectError("damaged");
    AddSprite(New<Texture2D>(file, TextureSettings()), {32, 16});
    host.Step();
    EXPECT_TRUE(Shows(32, 16, Black));
}

TEST_F(Textures, ReadBackFromTheActiveTargetAsFarAsItReaches) {
    const auto target = New<RenderTexture>(4, 4);
    RenderTexture::SetActive(target);
    Immediate::Clear(Blue);
    // The clip leaves only the top pixel of the column, so (3, 3) alone turns red.
    Immediate::Rectangle({.clip = Rect{0, 3, 4, 1}}, {3, 0, 1, 4}, Red);

    const auto texture = New<Texture2D>(4, 4);
    // Only 2 x 2 of the requested pixels exist. They land from (1, 0) on, so red moves from (3, 3)
    // to (2, 1), and the texels around them keep their clear colour.
    texture->ReadPixels({2, 2, 4, 4}, 1, 0);
    const struct {
        int x, y;
        Color color;
    } pixels[] = {{0, 0, Clear}, {1, 1, Blue}, {2, 0, Blue}, {2, 1, Red}, {3, 1, Clear}};
    for (const auto& [x, y, color] : pixels) EXPECT_EQ(texture->GetPixel(x, y), color) << x << ", " << y;
}

TEST_F(Textures, TemporariesAreReusedOnceAndDroppedWhenIdle) {
    Ref<RenderTexture> first = RenderTexture::GetTemporary(8, 8);
    RenderTexture::ReleaseTemporary(first);
    // The second release must not enter the texture into the pool again, or two later callers
    // would share it.
    RenderTexture::ReleaseTemporary(first);
    EXPECT_NE(RenderTexture::GetTemporary(8, 4), first);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8), first);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8), first);

    // The exchange empties the test's own reference, so only the pool can still keep the texture
    // alive.
    RenderTexture::ReleaseTemporary(std::exchange(first, {}));
    host.Step(200);
    EXPECT_TRUE(Assets::Live<RenderTexture>().empty());
}

TEST(PixelFormats, KnowTheirSizesAndTwins) {
    using enum GraphicsFormat;
    // Blocks are 4 x 4 texels of 8 bytes, and a width of 5 needs two of them.
    EXPECT_EQ(Formats::LevelSize(Dxt1, 5, 4), 16);
    // Two bytes a texel make 40 with no padding of rows, and the last argument doubles that.
    EXPECT_EQ(Formats::LevelSize(Rgba4, 5, 4, 2), 80);
    EXPECT_EQ(Formats::ToGraphicsFormat(TextureFormat::RGB24, true), Rgb8Srgb);
    EXPECT_EQ(Formats::ToTextureFormat(Rgba8Srgb), TextureFormat::RGBA32);
    EXPECT_TRUE(Formats::Info(Bgra8Srgb).srgb);
}

}  // namespace
}  // namespace Tavo::Testing
