/*
 * Answers questions about a pixel format by reading fields of its record from `Formats::Info`, so
 * the facts themselves live in that table and not here. Simple predicates compare one field, and
 * broader ones are built by combining them, so a changed record reaches both. The shape limits at
 * the end derive from the compression kind and block dimensions. Conversions between the format
 * enums join the overloads of `Formats` with a few of their own. The functions keep no state and
 * can be called in any order.
 */
#pragma once

#include <string_view>

#include "engine/render/formats.h"

/// Questions about pixel formats, one function each, and the limits that compression puts on a texture's shape.
namespace Tavo::ToolKit::GraphicsFormatExtensions {

namespace Detail {

using Numbers = FormatInfo::Numbers;
using Compression = FormatInfo::Compression;

// The field holds one value and is compared whole, not as a mask, so a format answers to just one
// kind of number; groups such as `IsNormFormat` have to be spelled out with "or".
inline bool Holds(GraphicsFormat format, Numbers numbers) { return Formats::Info(format).numbers == numbers; }
inline bool Uses(GraphicsFormat format, Compression compression) {
    return Formats::Info(format).compression == compression;
}

}  // namespace Detail

// Channels.
inline int GetColorComponentCount(GraphicsFormat format) { return Formats::Info(format).colorComponents; }
inline int GetAlphaComponentCount(GraphicsFormat format) { return Formats::Info(format).alphaComponents; }
// Depth and stencil are separate flags in the record and add nothing to this sum.
inline int GetComponentCount(GraphicsFormat format) {
    return GetColorComponentCount(format) + GetAlphaComponentCount(format);
}
inline bool HasAlphaChannel(GraphicsFormat format) { return GetAlphaComponentCount(format) > 0; }
// The alpha test comes first because a format with neither colour nor alpha also has zero colour
// components, and must give false.
inline bool IsAlphaOnlyFormat(GraphicsFormat format) {
    return HasAlphaChannel(format) && GetColorComponentCount(format) == 0;
}
inline bool IsAlphaTestFormat(GraphicsFormat format) { return Formats::Info(format).alphaTest; }
inline bool IsDepthFormat(GraphicsFormat format) { return Formats::Info(format).depth; }
inline bool IsStencilFormat(GraphicsFormat format) { return Formats::Info(format).stencil; }
inline bool IsSRGBFormat(GraphicsFormat format) { return Formats::Info(format).srgb; }
// The index is the channel being read, and the result is where its value comes from, which may be
// the constant Zero or One.
inline FormatSwizzle GetSwizzleR(GraphicsFormat format) { return Formats::Info(format).swizzle[0]; }
inline FormatSwizzle GetSwizzleG(GraphicsFormat format) { return Formats::Info(format).swizzle[1]; }
inline FormatSwizzle GetSwizzleB(GraphicsFormat format) { return Formats::Info(format).swizzle[2]; }
inline FormatSwizzle GetSwizzleA(GraphicsFormat format) { return Formats::Info(format).swizzle[3]; }

/// Whether any channel is read from another one's place.
bool IsSwizzleFormat(GraphicsFormat format);

// The kind of number in a channel.
inline bool IsUNormFormat(GraphicsFormat format) { return Detail::Holds(format, Detail::Numbers::UNorm); }
inline bool IsSNormFormat(GraphicsFormat format) { return Detail::Holds(format, Detail::Numbers::SNorm); }
inline bool IsUIntFormat(GraphicsFormat format) { return Detail::Holds(format, Detail::Numbers::UInt); }
inline bool IsSIntFormat(GraphicsFormat format) { return Detail::Holds(format, Detail::Numbers::SInt); }
inline bool IsHalfFormat(GraphicsFormat format) { return Detail::Holds(format, Detail::Numbers::Half); }
inline bool IsFloatFormat(GraphicsFormat format) { return Detail::Holds(format, Detail::Numbers::Float); }
inline bool IsNormFormat(GraphicsFormat format) { return IsUNormFormat(format) || IsSNormFormat(format); }
inline bool IsIntegerFormat(GraphicsFormat format) { return IsUIntFormat(format) || IsSIntFormat(format); }
inline bool IsIEEE754Format(GraphicsFormat format) { return IsHalfFormat(format) || IsFloatFormat(format); }
inline bool IsUnsignedFormat(GraphicsFormat format) { return IsUNormFormat(format) || IsUIntFormat(format); }
// Half and float count as signed. This is not the negation of `IsUnsignedFormat`: a record whose
// numbers are none of the six kinds above gives false in both.
inline bool IsSignedFormat(GraphicsFormat format) {
    return IsSNormFormat(format) || IsSIntFormat(format) || IsIEEE754Format(format);
}

/// None of the engine's formats has an extended range.
constexpr bool IsXRFormat(GraphicsFormat /*format*/) { return false; }

// Compression.
inline bool IsCompressedFormat(GraphicsFormat format) { return !Detail::Uses(format, Detail::Compression::None); }
inline bool IsDXTCFormat(GraphicsFormat format) { return Detail::Uses(format, Detail::Compression::Dxtc); }
inline bool IsRGTCFormat(GraphicsFormat format) { return Detail::Uses(format, Detail::Compression::Rgtc); }
inline bool IsBPTCFormat(GraphicsFormat format) { return Detail::Uses(format, Detail::Compression::Bptc); }
inline bool IsPVRTCFormat(GraphicsFormat format) { return Detail::Uses(format, Detail::Compression::Pvrtc); }
inline bool IsETCFormat(GraphicsFormat format) { return Detail::Uses(format, Detail::Compression::Etc); }
inline bool IsEACFormat(GraphicsFormat format) { return Detail::Uses(format, Detail::Compression::Eac); }
inline bool IsASTCFormat(GraphicsFormat format) { return Detail::Uses(format, Detail::Compression::Astc); }
// Groups three separate compression kinds; the record has no common BC mark, so a further BC kind
// must be added here by hand.
inline bool IsBCFormat(GraphicsFormat format) {
    return IsDXTCFormat(format) || IsRGTCFormat(format) || IsBPTCFormat(format);
}

/// None of the engine's formats is compressed a second time for storage.
constexpr bool IsCrunchFormat(TextureFormat /*format*/) { return false; }

// Blocks; that of an uncompressed format is one pixel. Sizes are in bytes.
inline int GetBlockSize(GraphicsFormat format) { return Formats::Info(format).blockSize; }
inline int GetBlockWidth(GraphicsFormat format) { return Formats::Info(format).blockWidth; }
inline int GetBlockHeight(GraphicsFormat format) { return Formats::Info(format).blockHeight; }
inline bool IsPackedFormat(GraphicsFormat format) { return Formats::Info(format).packed; }
// Both tests are needed: an unpacked format may also take 2 bytes, for instance two 8-bit
// channels, and a packed one may take 4.
inline bool Is16BitPackedFormat(GraphicsFormat format) { return IsPackedFormat(format) && GetBlockSize(format) == 2; }
// Takes the dimensions of the level itself, not those of the base texture with an index: for level
// 1 of a 256 by 256 texture, pass 128 and 128.
inline int ComputeMipmapSize(GraphicsFormat format, int width, int height, int depth = 1) {
    return Formats::LevelSize(format, width, height, depth);
}

// What a texture of the format must be, and the least it can be.
bool IsPowerOfTwo(GraphicsFormat format, bool hasMipmaps);
// PVRTC also makes `IsPowerOfTwo` true with or without mipmaps, so such a texture has to meet both
// limits.
inline bool IsSquare(GraphicsFormat format) { return IsPVRTCFormat(format); }
// In pixels: one block, or two for PVRTC. A block 4 pixels wide gives 8 for PVRTC and 4 for any
// other format.
int GetMinWidth(GraphicsFormat format);
int GetMinHeight(GraphicsFormat format);
int GetMinSize(GraphicsFormat format);

// From one format to another.
inline std::string_view GetFormatString(GraphicsFormat format) { return Formats::Info(format).name; }
inline GraphicsFormat ConvertToAlphaFormat(GraphicsFormat format) { return Formats::WithAlpha(format); }
inline GraphicsFormat GetSRGBFormat(GraphicsFormat format) { return Formats::WithSrgb(format, true); }
inline GraphicsFormat GetLinearFormat(GraphicsFormat format) { return Formats::WithSrgb(format, false); }

using Formats::ToGraphicsFormat;
using Formats::ToRenderTextureFormat;
using Formats::ToTextureFormat;

// The type of the second argument picks the overload: a mode comes here and is reduced to the bool
// that the `Formats` one takes, with every mode but SRGB becoming false.
GraphicsFormat ToGraphicsFormat(RenderTextureFormat format, ColorSpaceMode mode);
// Passes through GraphicsFormat with the sRGB flag off, so a caller who needs sRGB must carry that
// choice separately.
RenderTextureFormat ToRenderTextureFormat(TextureFormat textureFormat);
TextureFormat ToTextureFormat(RenderTextureFormat renderTextureFormat);

}  // namespace Tavo::ToolKit::GraphicsFormatExtensions
