#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "drawing/canvas/canvas_painter.h"
#include "drawing/contour/contour_metadata.h"
#include "engine/math/color.h"
#include "imageprocessing/pixmap/pixmap.h"

namespace Tavo::ToolKit {

/// What a painting holds where nothing has been painted.
inline constexpr Color32 BlankPixel{255, 255, 255, 0};

/// A zone's canvas at one moment. Nothing changes these pixel maps any more, so any thread may scan them.
struct ScanInput {
    /// The pixels of one tile, `tileSize` square.
    struct Tile {
        Int2D index;
        Pixmap<Color32> pixels;
    };

    std::vector<Tile> tiles;
    int tileSize = 0;
    /// The canvas pixel of the painting's first.
    Int2D offset;
    Int2D paintingSize;
    /// Empty, or of the painting's size: its green channel limits the paint's alpha.
    Pixmap<Color32> mask;
    /// Empty when there is no contour to account for.
    Pixmap<int> refMap;
    /// The alpha from which a pixel accounts for its reference cell.
    std::uint8_t threshold = 128;
};

/// What a canvas holds.
struct ScanResult {
    /// The tiles put together, and masked.
    Pixmap<Color32> painting;
    /// Each channel times alpha, and alpha, over all pixels.
    std::int64_t sumRA = 0;
    std::int64_t sumGA = 0;
    std::int64_t sumBA = 0;
    std::int64_t sumA = 0;
    /// The number of distinct reference cells under paint.
    int refCount = 0;
    /// Row by row.
    TileSet nonemptyTiles;
};

/// How many tiles it takes to cover a painting that starts at the canvas pixel (1, 1).
Int2D TileGridSize(Int2D paintingSize, int tileSize);

/// Composes and measures the canvas in one pass. Answers nothing once `enabled` has been cleared.
std::optional<ScanResult> ScanCanvas(const ScanInput& input, const std::atomic<bool>& enabled = true);

}  // namespace Tavo::ToolKit
