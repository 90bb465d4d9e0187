/*
 * Pins the limits a pixel format puts on a texture's shape: the smallest width, and whether the
 * sides must be powers of two without and with mipmaps. Rgba8 never asks for powers of two, Dxt5
 * asks for them once mipmapped, and PvrtcRgba4 asks in both cases.
 */
#include "foundation/graphics/graphics_format_extensions.h"

#include <gtest/gtest.h>

namespace Tavo::ToolKit::GraphicsFormatExtensions {
namespace {

TEST(GraphicsFormatExtensions, CompressionLimitsATexturesShape) {
    const struct {
        GraphicsFormat format;
        bool plainPowerOfTwo, mippedPowerOfTwo;
        int minWidth;
    } cases[] = {{GraphicsFormat::Rgba8, false, false, 1},
                 {GraphicsFormat::Dxt5, false, true, 4},
                 {GraphicsFormat::PvrtcRgba4, true, true, 8}};
    for (const auto& [format, plainPowerOfTwo, mippedPowerOfTwo, minWidth] : cases) {
        SCOPED_TRACE(GetFormatString(format));
        EXPECT_EQ(IsPowerOfTwo(format, false), plainPowerOfTwo);
        EXPECT_EQ(IsPowerOfTwo(format, true), mippedPowerOfTwo);
        EXPECT_EQ(GetMinWidth(format), minWidth);
    }
    EXPECT_TRUE(IsSwizzleFormat(GraphicsFormat::Bgra8));
    EXPECT_FALSE(IsSwizzleFormat(GraphicsFormat::Rgb8));
    // The two mappings have to undo each other for this format, or a texture copied by way of a
    // render texture would come back in another one.
    EXPECT_EQ(ToTextureFormat(ToRenderTextureFormat(TextureFormat::RGB565)), TextureFormat::RGB565);
}

}  // namespace
}  // namespace Tavo::ToolKit::GraphicsFormatExtensions
