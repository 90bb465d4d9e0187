#pragma once

#include <array>
#include <string_view>

namespace Tavo {

/// The byte layout of a texture's pixels. The compressed ones can be asked about, but not loaded.
enum class TextureFormat {
    Alpha8,
    ARGB4444,
    RGB24,
    RGBA32,
    ARGB32,
    RGB565,
    RGBA4444,
    BGRA32,
    RGBAHalf,
    RGBAFloat,
    DXT1,
    DXT5,
    ETC2_RGBA8,
    PVRTC_RGBA4,
    ASTC_4x4,
};

/// The format asked of a render texture. All are drawn with eight bits a channel.
enum class RenderTextureFormat { Default, ARGB32, Depth, ARGBHalf, ARGBFloat, RGB565, ARGB4444, BGRA32 };

/// Whether a render texture's colours are sRGB. The engine works in gamma space, so the default is Linear.
enum class ColorSpaceMode { Default, Linear, SRGB };

/// Every pixel format that the engine can describe.
enum class GraphicsFormat {
    None,
    Alpha8,
    Rgb8,
    Rgb8Srgb,
    Rgba8,
    Rgba8Srgb,
    Bgra8,
    Bgra8Srgb,
    Rgba8Signed,
    Rgba8UInt,
    Rgba8SInt,
    Rgba4,
    Argb4,
    Rgb565,
    RgbaHalf,
    RgbaFloat,
    Depth24Stencil8,
    Dxt1,
    Dxt1Srgb,
    Dxt5,
    Dxt5Srgb,
    Rgtc1,
    Bptc,
    Etc2Rgba,
    EacRed,
    PvrtcRgba4,
    Astc4x4,
};

/// The stored channel, or the constant, that feeds a channel when it is read.
enum class FormatSwizzle { R, G, B, A, Zero, One };

/// The facts about one graphics format.
struct FormatInfo {
    enum class Numbers { None, UNorm, SNorm, UInt, SInt, Half, Float };
    enum class Compression { None, Dxtc, Rgtc, Bptc, Etc, Eac, Pvrtc, Astc };

    std::string_view name;
    int colorComponents = 0;
    int alphaComponents = 0;
    /// Bytes in a block. An uncompressed block is one pixel.
    int blockSize = 0;
    Numbers numbers = Numbers::UNorm;
    Compression compression = Compression::None;
    int blockWidth = 1;
    int blockHeight = 1;
    bool srgb = false;
    /// The channels share one machine word.
    bool packed = false;
    bool depth = false;
    bool stencil = false;
    /// Alpha is either 0 or 1.
    bool alphaTest = false;
    std::array<FormatSwizzle, 4> swizzle{FormatSwizzle::R, FormatSwizzle::G, FormatSwizzle::B, FormatSwizzle::A};
};

/// Questions about formats. A conversion to a graphics format without a counterpart gives None.
namespace Formats {

FormatInfo Info(GraphicsFormat format);
std::string_view Name(TextureFormat format);

/// The bytes of one mip level.
int LevelSize(GraphicsFormat format, int width, int height, int depth = 1);

// Each answers the format itself when it has no such twin.
GraphicsFormat WithAlpha(GraphicsFormat format);
GraphicsFormat WithSrgb(GraphicsFormat format, bool srgb);

GraphicsFormat ToGraphicsFormat(TextureFormat format, bool srgb);
GraphicsFormat ToGraphicsFormat(RenderTextureFormat format, bool srgb);

// These fall back to RGBA32 and to Default.
TextureFormat ToTextureFormat(GraphicsFormat format);
RenderTextureFormat ToRenderTextureFormat(GraphicsFormat format);

}  // namespace Formats
}  // namespace Tavo
