/*
 * Checks the packing of pixels into texture bytes and back, with the truncation, offsets and
 * refusals that go with it. A refused call must leave both the map and the buffer as they were.
 */
#include "imageprocessing/conversion/pixmap_bytes.h"

#include <gmock/gmock.h>

#include "pixmap_samples.h"

namespace Tavo::ToolKit {
namespace {

using namespace PixmapTextureExtensions;
using enum TextureFormat;

TEST(PixmapBytes, WritesAndReadsEveryLayout) {
    const Color32 pixel{255, 128, 0, 64};
    // The 16-bit formats put the low byte first: RGBA4444 is 0xF703 here, as 128 * 15 / 255 = 7.53
    // is cut to 7. Reading back gives 7 * 17 = 119.
    const struct {
        TextureFormat format;
        Bytes bytes;
        Color32 readBack;
    } cases[] = {
        {RGBA32, {255, 128, 0, 64}, pixel},
        {ARGB32, {64, 255, 128, 0}, pixel},
        {BGRA32, {0, 128, 255, 64}, pixel},
        {RGB24, {255, 128, 0}, {255, 128, 0, 255}},
        {Alpha8, {64}, {0, 0, 0, 64}},
        {RGBA4444, {0x03, 0xF7}, {255, 119, 0, 51}},
        {ARGB4444, {0x70, 0x3F}, {255, 119, 0, 51}},
        {RGB565, {0xE0, 0xFB}, {255, 125, 0, 255}},
    };
    for (const auto& [format, bytes, readBack] : cases) {
        SCOPED_TRACE(Formats::Name(format));
        EXPECT_EQ(ToBytes(Pixmap(1, 1, pixel), format), bytes);
        Pixmap<Color32> map(2, 1);
        // Two pixels, so that a wrong stride would show in the second.
        FromBytes(map, ToBytes(Pixmap(2, 1, pixel), format), format);
        EXPECT_EQ(PixelsOf(map), std::vector(2, readBack));
    }
}

TEST(PixmapBytes, TruncatesAndHonoursTheOffset) {
    Bytes data{1, 2, 3, 4};
    // 254 falls just short of level 15 and 16 just short of level 1, so they are stored as 14 and
    // 0.
    ToBytes(Pixmap(1, 1, Color32{254, 16, 17, 255}), data, 1, RGBA4444);
    EXPECT_EQ(data, (Bytes{1, 0x1F, 0xE0, 4}));
    Pixmap<Color32> map(1, 1);
    FromBytes(map, data, 3, Alpha8);
    EXPECT_EQ(map(0, 0).a, 4);
}

TEST(PixmapBytes, RefusesBeforeChangingAnything) {
    Pixmap map(2, 1, Color32{9, 9, 9, 9});
    Bytes data(4);
    EXPECT_THROW(FromBytes(map, data, RGBA32), std::out_of_range);
    EXPECT_THROW(FromBytes(map, data, 1, RGBA4444), std::out_of_range);
    // Offset plus the two bytes needed would wrap round to 1, so comparing the plain sum with the
    // size would let this through.
    EXPECT_THROW(FromBytes(map, data, SIZE_MAX, Alpha8), std::out_of_range);
    EXPECT_THROW(ToBytes(map, data, RGB24), std::out_of_range);
    EXPECT_THAT([&] { FromBytes(map, data, DXT1); },
                testing::ThrowsMessage<std::invalid_argument>("Pixmap<Color32>.FromBytes(): DXT1 not supported"));
    EXPECT_EQ(PixelsOf(map), std::vector(2, Color32{9, 9, 9, 9}));
    EXPECT_EQ(data, Bytes(4));
}

}  // namespace
}  // namespace Tavo::ToolKit
