/*
 * Puts a zone's tiles together into one painting and measures it in the same pass. ScanCanvas
 * feeds a Scanner tile after tile; ScanTile clips each tile to the painting and hands its rows to
 * ScanRun, which writes the masked pixels, adds up the color sums and marks painted cells on the
 * grid of the reference map. Contour cells are counted in Finish, once the marks of all tiles are
 * in.
 */
#include "drawing/contour/completeness_scan.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Tavo::ToolKit {
namespace {

/// Counts the distinct contour cells that the painted cells of a reference map name.
int CountAccounted(const Pixmap<int>& refMap, const Pixmap<bool>& painted) {
    const int width = refMap.Width();
    const std::array<std::pair<int, int>, 8> neighbours{{
        {ContourRefMap::BIT_NB0, -1},
        {ContourRefMap::BIT_NB1, 1},
        {ContourRefMap::BIT_NB2, -width},
        {ContourRefMap::BIT_NB3, width},
        {ContourRefMap::BIT_NB4, -width - 1},
        {ContourRefMap::BIT_NB5, width - 1},
        {ContourRefMap::BIT_NB6, -width + 1},
        {ContourRefMap::BIT_NB7, width + 1},
    }};

    // One flag for each cell, so a contour cell that several painted cells name counts once.
    std::vector<bool> accounted(refMap.Count());
    const auto account = [&](int id) {
        // An offset can lead off the map: with a width of 10, id 3 and BIT_NB2 give -7, which is
        // dropped.
        if (id >= 0 && id < refMap.Count()) accounted[id] = true;
    };
    for (int i = 0; i < refMap.Count(); ++i) {
        if (!painted.Span()[i]) continue;
        const int cell = refMap.Span()[i];
        const int id = cell & ContourRefMap::BIT_ID_MASK;
        account(id);
        // The offsets start from the id that the cell names, not from the cell's own place i. With
        // a width of 10, id 42 with BIT_NB3 also accounts for 52.
        for (const auto& [flag, offset] : neighbours) {
            if (cell & flag) account(id + offset);
        }
    }
    return static_cast<int>(std::ranges::count(accounted, true));
}

/// For each pixel along one axis of the painting, the cell that it falls into.
std::vector<int> CellsAlong(int pixels, int cells) {
    std::vector<int> cellOf(pixels);
    // Rounds down, so the result stays below `cells`: of 1000 pixels over 64 cells, pixel 999
    // gives 63. The product is taken in 64 bits so that it cannot overflow.
    for (int i = 0; i < pixels; ++i) cellOf[i] = static_cast<int>(std::int64_t{i} * cells / pixels);
    return cellOf;
}

/// The working state of one scan.
class Scanner {
public:
    // Keeps a reference to the input, which must outlive the scanner. The painted grid has at
    // least one cell even without a reference map, so ScanRun has somewhere to mark; the count is
    // then 0.
    explicit Scanner(const ScanInput& input)
        : input(input),
          nonempty(TileGridSize(input.paintingSize, input.tileSize)),
          paintedCells(Int2D::Max(input.refMap.Size(), {1, 1})),
          cellColumns(CellsAlong(input.paintingSize.X, paintedCells.Width())),
          cellRows(CellsAlong(input.paintingSize.Y, paintedCells.Height())) {
        result.painting = Pixmap<Color32>(input.paintingSize, BlankPixel);
    }

    void ScanTile(const ScanInput::Tile& tile) {
        const auto [tx, ty] = tile.index;
        if (!nonempty.Contains(tx, ty)) return;
        // Tiles overlap by one pixel, hence the step of tileSize - 1. With tiles of 128 and an
        // offset of 1, tile 0 covers -1 to 126 and tile 1 starts at 126.
        const Int2D origin = tile.index * (input.tileSize - 1) - input.offset;
        const Int2D first = Int2D::Max(origin, {0, 0});
        const Int2D end = Int2D::Min(origin + input.tileSize, input.paintingSize);

        bool anywhere = false;
        bool inFirstRow = false;
        bool inFirstColumn = false;
        for (int y = first.Y; y < end.Y && first.X < end.X; ++y) {
            const auto source = tile.pixels.Row(y - origin.Y).subspan(first.X - origin.X, end.X - first.X);
            if (!ScanRun(source, first.X, y)) continue;
            anywhere = true;
            inFirstRow |= y == origin.Y;
            inFirstColumn |= first.X == origin.X && result.painting(first.X, y).a != 0;
        }

        // A tile's first row and column are its neighbours' last.
        nonempty.Set(tx, ty, anywhere);
        // The flags are set only if the tile's own first column or row lies within the painting.
        // With an offset of 1, tile 0 starts at -1, so index -1 is not reached.
        if (inFirstColumn) nonempty.Set(tx - 1, ty, true);
        if (inFirstRow) nonempty.Set(tx, ty - 1, true);
        if (inFirstColumn && inFirstRow) nonempty.Set(tx - 1, ty - 1, true);
    }

    ScanResult Finish() {
        result.refCount = CountAccounted(input.refMap, paintedCells);
        nonempty.Scan([&](int, int x, int y, bool holdsPaint) {
            if (holdsPaint) result.nonemptyTiles.Set({x, y}, true);
        });
        return std::move(result);
    }

private:
    /// Takes a run of a tile's row into the painting from (x, y) on, and tells whether it holds paint.
    bool ScanRun(std::span<const Color32> source, int x, int y) {
        const Color32* mask = input.mask.Count() > 0 ? &input.mask(x, y) : nullptr;
        Color32* target = &result.painting(x, y);
        bool* cells = paintedCells.Row(cellRows[y]).data();
        const int* cellOf = &cellColumns[x];
        const std::uint8_t threshold = input.threshold;

        // A run is no longer than a tile is wide, so its sums fit.
        std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
        for (std::size_t i = 0; i < source.size(); ++i) {
            Color32 pixel = source[i];
            if (mask) pixel.a = std::min(pixel.a, mask[i].g);
            // Compares the alpha after masking, so paint that the mask cuts away accounts for no
            // cell.
            if (pixel.a >= threshold) cells[cellOf[i]] = true;
            red += pixel.r * pixel.a;
            green += pixel.g * pixel.a;
            blue += pixel.b * pixel.a;
            alpha += pixel.a;
            target[i] = pixel;
        }
        result.sumRA += red;
        result.sumGA += green;
        result.sumBA += blue;
        result.sumA += alpha;
        return alpha != 0;
    }

    const ScanInput& input;
    Pixmap<bool> nonempty;
    Pixmap<bool> paintedCells;
    std::vector<int> cellColumns;
    std::vector<int> cellRows;
    ScanResult result;
};

}  // namespace

// For 1000 pixels and tiles of 128 this is 1001 / 127 + 1 = 8. The tile size must be above 1.
Int2D TileGridSize(Int2D paintingSize, int tileSize) { return (paintingSize + 1) / (tileSize - 1) + 1; }

std::optional<ScanResult> ScanCanvas(const ScanInput& input, const std::atomic<bool>& enabled) {
    Scanner scanner(input);
    for (const ScanInput::Tile& tile : input.tiles) {
        // Read between tiles, so a scan that is called off still completes the tile in hand.
        if (!enabled) return std::nullopt;
        scanner.ScanTile(tile);
    }
    return scanner.Finish();
}

}  // namespace Tavo::ToolKit
