#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "imageprocessing/pixmap/pixmap.h"

namespace Tavo::ToolKit {

/// An entry for each pixel of a brush: stamp it, or how far to jump to the next pixel that can change the canvas.
/// Empty where there is no table.
using SkipTable = std::span<const std::uint32_t>;

/// The entries of a skip table. A jump holds rows in its high half and signed columns in its low half.
namespace SkipEntry {
inline constexpr std::uint32_t Stamp = 0;
inline constexpr std::uint32_t Finished = 0xFFFFFFFF;

constexpr std::uint32_t Jump(int columns, int rows) {
    return static_cast<std::uint32_t>(rows) << 16 | static_cast<std::uint16_t>(columns);
}
constexpr int Columns(std::uint32_t jump) { return static_cast<std::int16_t>(jump); }
constexpr int Rows(std::uint32_t jump) { return static_cast<int>(jump >> 16); }
}  // namespace SkipEntry

/// The skip tables of one brush, one for each small step between two dabs. A table skips transparent pixels, and those
/// that the dab before covered with the same opaque colour.
class SkipmapCache {
public:
    SkipmapCache() = default;
    SkipmapCache(const Pixmap<Color32>& pixmap, int rX, int rY) { Update(pixmap, rX, rY); }

    /// Builds the tables for steps of up to `rX` and `rY` pixels; a negative radius keeps the current one.
    void Update(const Pixmap<Color32>& pixmap, int rX, int rY);

    /// The number of a step's table. A step beyond the radius gets that of (0, 0), which is a stroke's first.
    int ID(int dx, int dy) const;
    SkipTable operator()(int dx, int dy) const;

private:
    int WindowWidth() const { return 2 * radiusX + 1; }

    /// All tables, one after another.
    std::vector<std::uint32_t> skipmaps;
    std::size_t datasize = 0;
    int radiusX = 0;
    int radiusY = 0;
};

}  // namespace Tavo::ToolKit
