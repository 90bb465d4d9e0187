#pragma once

#include <vector>

#include "engine/core/bytes.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "imageprocessing/pixmap/pixmap.h"

// The two layouts of a ".painting" file. Each holds the fields of its record in order, little-endian and without a
// header; a list follows its 32-bit count, and a tile index is two 16-bit numbers. Reading damaged data throws
// `FormatError`.
namespace Tavo::ToolKit {

/// How pixels are stored.
struct PixelEncoding {
    /// Below 1, shrinks the picture.
    float scale = 1;
    /// Four bits a channel instead of eight.
    bool halfDepth = false;
    bool dither = false;
};

/// Writes a pixel block: 16-bit width and height, the format (0x4444 or 0x8888) in 32 bits, and the pixels.
void WritePixmap(ByteWriter& writer, const Pixmap<Color32>& pixmap, const PixelEncoding& encoding = {});

/// The file of a zone with a template.
struct ZonePainting {
    int tileSize = 0;
    std::vector<Int2D> nonemptyTiles;
    Pixmap<Color32> pixels;
    int contourCount = 0;
    Color32 averageColor;

    static ZonePainting FromBytes(ByteSpan file);
    Bytes ToBytes(const PixelEncoding& encoding = {}) const;
};

/// The file of a free canvas.
struct FreePainting {
    /// Always stored at full size and depth, whatever its block's format says.
    struct Tile {
        Int2D index;
        Pixmap<Color32> pixels;
    };

    /// Of the canvas within its zone.
    Vector3 position{0};
    Vector3 scale{1};
    int tileSize = 0;
    std::vector<Tile> tiles;

    static FreePainting FromBytes(ByteSpan file);
    Bytes ToBytes() const;
};

}  // namespace Tavo::ToolKit
