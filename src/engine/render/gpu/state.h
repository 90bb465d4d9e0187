#pragma once

#include "engine/core/enum_info.h"

namespace Tavo {

/// What a colour is multiplied by before source and destination are added.
enum class BlendFactor {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    TargetColor,
    OneMinusTargetColor,
    TargetAlpha,
    OneMinusTargetAlpha,
};

/// How the weighted source and destination are joined.
enum class BlendOperation { Add, Max };

/// How a pass combines its output with what is already there. The default replaces it.
struct Blending {
    BlendFactor sourceColor = BlendFactor::One;
    BlendFactor targetColor = BlendFactor::Zero;
    BlendFactor sourceAlpha = BlendFactor::One;
    BlendFactor targetAlpha = BlendFactor::Zero;
    BlendOperation colorOperation = BlendOperation::Add;
    BlendOperation alphaOperation = BlendOperation::Add;

    bool operator==(const Blending&) const = default;
};

/// Which side of triangles is left out. Front faces wind clockwise.
enum class Culling { Off, Back, Front };

/// How a texture is read between its texels. Bilinear reads the nearest mip level, Trilinear mixes two.
enum class FilterMode { Point, Bilinear, Trilinear };
TAVO_ENUM(FilterMode, Point, Bilinear, Trilinear)

/// What a texture shows outside 0..1.
enum class WrapMode { Repeat, Clamp, Mirror };
TAVO_ENUM(WrapMode, Repeat, Clamp, Mirror)

/// A rectangle of whole pixels, from the bottom left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelBox&) const = default;
};

}  // namespace Tavo
