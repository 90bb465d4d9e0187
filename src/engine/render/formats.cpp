/*
 * Describes pixel formats and converts between the texture, render texture and graphics enums. Two
 * tables map the first two enums to linear graphics formats, and a third pairs linear formats with
 * their sRGB twins. Lookups towards graphics formats apply sRGB last, while those in the other
 * direction strip it first, so the tables need no sRGB rows. Info starts from the stored facts of
 * StorageOf and derives the rest, which LevelSize then uses to count bytes.
 */
#include "engine/render/formats.h"

#include <algorithm>
#include <utility>

#include "engine/math/scalar.h"

namespace Tavo::Formats {
namespace {

using enum GraphicsFormat;
using Numbers = FormatInfo::Numbers;
using Compression = FormatInfo::Compression;

/// A texture format with its name and its layout.
struct TextureLayout {
    TextureFormat format;
    std::string_view name;
    // Must be the linear format, since ToTextureFormat removes sRGB before it compares.
    GraphicsFormat graphics;
};

// Order matters where two rows share a layout, because the reverse lookup takes the first: Rgba8
// gives RGBA32, so ARGB32 does not survive a round trip.
constexpr TextureLayout TextureLayouts[] = {
    {TextureFormat::Alpha8, "Alpha8", Alpha8},
    {TextureFormat::ARGB4444, "ARGB4444", Argb4},
    {TextureFormat::RGB24, "RGB24", Rgb8},
    {TextureFormat::RGBA32, "RGBA32", Rgba8},
    {TextureFormat::ARGB32, "ARGB32", Rgba8},
    {TextureFormat::RGB565, "RGB565", Rgb565},
    {TextureFormat::RGBA4444, "RGBA4444", Rgba4},
    {TextureFormat::BGRA32, "BGRA32", Bgra8},
    {TextureFormat::RGBAHalf, "RGBAHalf", RgbaHalf},
    {TextureFormat::RGBAFloat, "RGBAFloat", RgbaFloat},
    {TextureFormat::DXT1, "DXT1", Dxt1},
    {TextureFormat::DXT5, "DXT5", Dxt5},
    {TextureFormat::ETC2_RGBA8, "ETC2_RGBA8", Etc2Rgba},
    {TextureFormat::PVRTC_RGBA4, "PVRTC_RGBA4", PvrtcRgba4},
    {TextureFormat::ASTC_4x4, "ASTC_4x4", Astc4x4},
};

// ARGB32 stands before Default so that Rgba8 converts back to ARGB32. Default is then the answer
// only for formats that have no row.
constexpr std::pair<RenderTextureFormat, GraphicsFormat> TargetLayouts[] = {
    {RenderTextureFormat::ARGB32, Rgba8},          {RenderTextureFormat::Default, Rgba8},
    {RenderTextureFormat::Depth, Depth24Stencil8}, {RenderTextureFormat::ARGBHalf, RgbaHalf},
    {RenderTextureFormat::ARGBFloat, RgbaFloat},   {RenderTextureFormat::RGB565, Rgb565},
    {RenderTextureFormat::ARGB4444, Argb4},        {RenderTextureFormat::BGRA32, Bgra8},
};

/// Each linear format with its sRGB twin.
constexpr std::pair<GraphicsFormat, GraphicsFormat> SrgbTwins[] = {
    {Rgb8, Rgb8Srgb}, {Rgba8, Rgba8Srgb}, {Bgra8, Bgra8Srgb}, {Dxt1, Dxt1Srgb}, {Dxt5, Dxt5Srgb}};

// All the compressed formats here use blocks of 4 by 4 pixels, and blockSize is the bytes of such
// a block, not of a pixel.
FormatInfo Compressed(std::string_view name, int colors, int alphas, int blockSize, Compression compression) {
    return {name, colors, alphas, blockSize, Numbers::UNorm, compression, 4, 4};
}

// Gives only what must be listed by hand. Members left out keep their defaults: UNorm numbers, no
// compression and blocks of one pixel. Info fills in the flags and the swizzle.
FormatInfo StorageOf(GraphicsFormat format) {
    switch (format) {
        case Alpha8: return {"Alpha8", 0, 1, 1};
        case Rgb8: return {"Rgb8", 3, 0, 3};
        case Rgb8Srgb: return {"Rgb8Srgb", 3, 0, 3};
        case Rgba8: return {"Rgba8", 3, 1, 4};
        case Rgba8Srgb: return {"Rgba8Srgb", 3, 1, 4};
        case Bgra8: return {"Bgra8", 3, 1, 4};
        case Bgra8Srgb: return {"Bgra8Srgb", 3, 1, 4};
        case Rgba8Signed: return {"Rgba8Signed", 3, 1, 4, Numbers::SNorm};
        case Rgba8UInt: return {"Rgba8UInt", 3, 1, 4, Numbers::UInt};
        case Rgba8SInt: return {"Rgba8SInt", 3, 1, 4, Numbers::SInt};
        case Rgba4: return {"Rgba4", 3, 1, 2};
        case Argb4: return {"Argb4", 3, 1, 2};
        case Rgb565: return {"Rgb565", 3, 0, 2};
        case RgbaHalf: return {"RgbaHalf", 3, 1, 8, Numbers::Half};
        case RgbaFloat: return {"RgbaFloat", 3, 1, 16, Numbers::Float};
        case Depth24Stencil8: return {"Depth24Stencil8", 0, 0, 4};
        case Dxt1: return Compressed("Dxt1", 3, 1, 8, Compression::Dxtc);
        case Dxt1Srgb: return Compressed("Dxt1Srgb", 3, 1, 8, Compression::Dxtc);
        case Dxt5: return Compressed("Dxt5", 3, 1, 16, Compression::Dxtc);
        case Dxt5Srgb: return Compressed("Dxt5Srgb", 3, 1, 16, Compression::Dxtc);
        case Rgtc1: return Compressed("Rgtc1", 1, 0, 8, Compression::Rgtc);
        case Bptc: return Compressed("Bptc", 3, 1, 16, Compression::Bptc);
        case Etc2Rgba: return Compressed("Etc2Rgba", 3, 1, 16, Compression::Etc);
        case EacRed: return Compressed("EacRed", 1, 0, 8, Compression::Eac);
        case PvrtcRgba4: return Compressed("PvrtcRgba4", 3, 1, 8, Compression::Pvrtc);
        case Astc4x4: return Compressed("Astc4x4", 3, 1, 16, Compression::Astc);
        case None: break;
    }
    // Also reached by values outside the enum. The block size of 0 makes LevelSize give 0, and the
    // block edges stay 1, so nothing is divided by zero.
    return {"None", 0, 0, 0, Numbers::None};
}

// Takes the linear format so that one test covers both twins, such as Bgra8 and Bgra8Srgb.
std::array<FormatSwizzle, 4> SwizzleOf(GraphicsFormat linearFormat, const FormatInfo& info) {
    using enum FormatSwizzle;
    // The single stored channel counts as R, so alpha is read from there and the colours are zero.
    if (linearFormat == Alpha8) return {Zero, Zero, Zero, R};
    if (linearFormat == Bgra8) return {B, G, R, A};
    // Alpha is stored first, so red comes from the second stored channel and alpha from the first.
    if (linearFormat == Argb4) return {G, B, A, R};
    const int colors = info.colorComponents;
    // A missing colour reads as zero and a missing alpha as one, so Rgtc1 gives R, Zero, Zero,
    // One.
    return {colors > 0 ? R : Zero, colors > 1 ? G : Zero, colors > 2 ? B : Zero, info.alphaComponents > 0 ? A : One};
}

}  // namespace

FormatInfo Info(GraphicsFormat format) {
    const GraphicsFormat linear = WithSrgb(format, false);
    FormatInfo info = StorageOf(format);
    // Only the sRGB half of a pair is changed by WithSrgb here, so a difference marks it.
    info.srgb = linear != format;
    info.packed = format == Rgba4 || format == Argb4 || format == Rgb565;
    info.depth = info.stencil = format == Depth24Stencil8;
    info.alphaTest = linear == Dxt1;
    // Comes after StorageOf because it reads the component counts.
    info.swizzle = SwizzleOf(linear, info);
    return info;
}

std::string_view Name(TextureFormat format) {
    const auto found = std::ranges::find(TextureLayouts, format, &TextureLayout::format);
    return found == std::end(TextureLayouts) ? "Unknown" : found->name;
}

int LevelSize(GraphicsFormat format, int width, int height, int depth) {
    const FormatInfo info = Info(format);
    // Rounds up, since a partly used block is stored whole. A 5 by 5 level of Dxt1 takes 2 by 2
    // blocks of 8 bytes, 32 in all. Negative sizes count as 0, and working in doubles keeps the
    // product from overflowing an int.
    const auto blocks = [](double pixels, int blockEdge) { return std::ceil(std::max(pixels, 0.0) / blockEdge); };
    return ToInt(blocks(width, info.blockWidth) * blocks(height, info.blockHeight) * blocks(depth, 1) * info.blockSize);
}

GraphicsFormat WithAlpha(GraphicsFormat format) {
    if (format == Rgb8) return Rgba8;
    if (format == Rgb8Srgb) return Rgba8Srgb;
    // Rgb565 gives up colour bits for alpha and stays at two bytes a pixel. Other formats come
    // back as they are, even those without alpha, such as EacRed.
    return format == Rgb565 ? Rgba4 : format;
}

GraphicsFormat WithSrgb(GraphicsFormat format, bool srgb) {
    for (const auto& [linear, twin] : SrgbTwins) {
        // Matches either twin, so the caller need not know which one it holds, and asking twice
        // changes nothing.
        if (format == linear || format == twin) return srgb ? twin : linear;
    }
    return format;
}

GraphicsFormat ToGraphicsFormat(TextureFormat format, bool srgb) {
    const auto found = std::ranges::find(TextureLayouts, format, &TextureLayout::format);
    // A format without a twin ignores the sRGB request: RGBAHalf stays RgbaHalf.
    return found == std::end(TextureLayouts) ? None : WithSrgb(found->graphics, srgb);
}

GraphicsFormat ToGraphicsFormat(RenderTextureFormat format, bool srgb) {
    for (const auto& [target, graphics] : TargetLayouts) {
        if (target == format) return WithSrgb(graphics, srgb);
    }
    return None;
}

TextureFormat ToTextureFormat(GraphicsFormat format) {
    const auto found = std::ranges::find(TextureLayouts, WithSrgb(format, false), &TextureLayout::graphics);
    // The fallback looks the same as a real match: Rgba8Signed gives RGBA32 just as Rgba8 does.
    return found == std::end(TextureLayouts) ? TextureFormat::RGBA32 : found->format;
}

RenderTextureFormat ToRenderTextureFormat(GraphicsFormat format) {
    for (const auto& [target, graphics] : TargetLayouts) {
        // The sRGB setting is lost here, so a caller that needs it must keep it separately.
        if (graphics == WithSrgb(format, false)) return target;
    }
    return RenderTextureFormat::Default;
}

}  // namespace Tavo::Formats
