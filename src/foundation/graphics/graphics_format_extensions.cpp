/*
 * Works out the format answers that combine several facts, and the conversions that use
 * GraphicsFormat as their middle step.
 */
#include "foundation/graphics/graphics_format_extensions.h"

namespace Tavo::ToolKit::GraphicsFormatExtensions {
namespace {

/// A PVRTC block is decoded together with its neighbours.
int LeastBlocks(GraphicsFormat format) { return IsPVRTCFormat(format) ? 2 : 1; }

}  // namespace

// Relies on the FormatSwizzle values 0 to 3 standing for the slots in order. Slots holding 2, 1,
// 0, 3 return true at the first one; 0, Zero, Zero, One return false, since a constant reads no
// channel.
bool IsSwizzleFormat(GraphicsFormat format) {
    const auto sources = Formats::Info(format).swizzle;
    for (std::size_t channel = 0; channel < sources.size(); ++channel) {
        const bool constant = sources[channel] == FormatSwizzle::Zero || sources[channel] == FormatSwizzle::One;
        if (!constant && sources[channel] != static_cast<FormatSwizzle>(channel)) return true;
    }
    return false;
}

// Uncompressed formats give false even with mipmaps, PVRTC gives true even without them, and the
// other compressed formats follow the flag.
bool IsPowerOfTwo(GraphicsFormat format, bool hasMipmaps) {
    return IsCompressedFormat(format) && (hasMipmaps || IsPVRTCFormat(format));
}

int GetMinWidth(GraphicsFormat format) { return GetBlockWidth(format) * LeastBlocks(format); }
int GetMinHeight(GraphicsFormat format) { return GetBlockHeight(format) * LeastBlocks(format); }
int GetMinSize(GraphicsFormat format) { return GetBlockSize(format) * LeastBlocks(format); }

GraphicsFormat ToGraphicsFormat(RenderTextureFormat format, ColorSpaceMode mode) {
    return ToGraphicsFormat(format, mode == ColorSpaceMode::SRGB);
}

RenderTextureFormat ToRenderTextureFormat(TextureFormat textureFormat) {
    return ToRenderTextureFormat(ToGraphicsFormat(textureFormat, false));
}

TextureFormat ToTextureFormat(RenderTextureFormat renderTextureFormat) {
    return ToTextureFormat(ToGraphicsFormat(renderTextureFormat, false));
}

}  // namespace Tavo::ToolKit::GraphicsFormatExtensions
