/*
 * Checks the exchange of pixels between maps and textures, and that packed bytes match what a
 * texture loads. Combinations that do not fit in size, texture type or pixel type are refused.
 */
#include <gmock/gmock.h>

#include "engine/render/render_texture.h"
#include "imageprocessing/conversion/pixmap_texture_extensions.h"
#include "pixmap_samples.h"

namespace Tavo::ToolKit {
namespace {

using namespace PixmapTextureExtensions;

TEST(PixmapTextures, PixelsPassBothWaysUnchanged) {
    const Pixmap<Color32> map = RandomColors(3, 2);
    const Ref<Texture2D> texture = ToTexture(map, true);
    EXPECT_TRUE(texture->HasMipmaps());
    EXPECT_EQ(texture->Filter(), FilterMode::Point);

    ToTexture(Pixmap<Color>::FromTexture(*texture), texture);
    // Filling this map must not reach the texture, so reading has to hand out pixels of its own.
    Pixmap<Color32>::FromTexture(*texture).Fill({});
    EXPECT_EQ(PixelsOf(Pixmap<Color32>::FromTexture(*texture)), PixelsOf(map));
}

TEST(PixmapTextures, StoredBytesAreWhatTexturesLoad) {
    for (const TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGBA4444}) {
        Pixmap<Color32> map = RandomColors(3, 2);
        const Bytes bytes = ToBytes(map, format);
        // RGBA4444 drops low bits, so the map is first reduced to what the bytes hold; otherwise
        // the two sides could not be equal.
        FromBytes(map, bytes, format);
        const auto texture = New<Texture2D>(3, 2, format);
        texture->LoadRawData(bytes);
        EXPECT_EQ(PixelsOf(Pixmap<Color32>::FromTexture(*texture)), PixelsOf(map)) << Formats::Name(format);
    }
}

TEST(PixmapTextures, RefuseWhatDoesNotMatch) {
    // Both sides have six pixels, but width and height must match too.
    EXPECT_THROW(ToTexture(RandomColors(3, 2), New<Texture2D>(2, 3)), std::invalid_argument);
    EXPECT_THROW(ToTexture(RandomColors(3, 2), New<RenderTexture>(3, 2)), std::bad_cast);
    EXPECT_THROW(Pixmap<Color32>::FromTexture(*New<RenderTexture>(3, 2)), std::bad_cast);
    // The texture's type is checked before the missing bool conversion, hence bad_cast.
    EXPECT_THROW(Pixmap<bool>::FromTexture(*New<RenderTexture>(3, 2)), std::bad_cast);
    EXPECT_THAT([] { Pixmap<bool>::FromTexture(*New<Texture2D>(1, 1)); },
                testing::ThrowsMessage<std::invalid_argument>("Texture->bool conversion was not defined"));
}

}  // namespace
}  // namespace Tavo::ToolKit
