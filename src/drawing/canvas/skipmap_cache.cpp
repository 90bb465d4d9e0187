/*
 * Works out in advance, for each step within the radius, which brush pixels a dab can pass over.
 * Update writes one table per step into a single vector, ID maps a step to its table, and the call
 * operator returns a view of it, which the next Update may invalidate.
 */
#include "drawing/canvas/skipmap_cache.h"

#include <optional>

namespace Tavo::ToolKit {
namespace {

// Only the earlier pixel must be opaque: blending (10, 20, 30, 128) over (10, 20, 30, 255) leaves
// the canvas as it is.
bool Covers(Color32 earlier, Color32 pixel) { return earlier == Color32{pixel.r, pixel.g, pixel.b, 255}; }

/// Walks the brush backwards, so that the next pixel to stamp is always known.
void BuildTable(const Pixmap<Color32>& brush, Int2D step, std::uint32_t* table) {
    // At step (0, 0) each opaque pixel would count as covered by itself, and a stroke's first dab
    // would leave it out.
    const bool moved = step != Int2D();
    const Color32* pixels = brush.Pixels().data();
    std::optional<Int2D> next;
    for (int y = brush.Height() - 1, index = brush.Count() - 1; y >= 0; --y) {
        for (int x = brush.Width() - 1; x >= 0; --x, --index) {
            const Color32 pixel = pixels[index];
            if (pixel.a == 0 || (moved && Covers(brush.Get(x + step.X, y + step.Y, {}), pixel))) {
                // From (7, 0) to a next pixel at (2, 1), the jump is -5 columns and 1 row.
                table[index] = next ? SkipEntry::Jump(next->X - x, next->Y - y) : SkipEntry::Finished;
            } else {
                table[index] = SkipEntry::Stamp;
                next = Int2D(x, y);
            }
        }
    }
}

}  // namespace

void SkipmapCache::Update(const Pixmap<Color32>& pixmap, int rX, int rY) {
    if (rX >= 0) radiusX = rX;
    if (rY >= 0) radiusY = rY;
    datasize = pixmap.Count();
    skipmaps.resize(datasize * CheckedPixelCount(WindowWidth(), 2 * radiusY + 1));
    for (int dy = -radiusY; dy <= radiusY; ++dy) {
        for (int dx = -radiusX; dx <= radiusX; ++dx)
            BuildTable(pixmap, {dx, dy}, skipmaps.data() + ID(dx, dy) * datasize);
    }
}

int SkipmapCache::ID(int dx, int dy) const {
    // With radii of 1, (1, 0) gets table 5, while (5, 0) falls back to table 4.
    if (dx < -radiusX || dx > radiusX || dy < -radiusY || dy > radiusY) dx = dy = 0;
    return dx + radiusX + WindowWidth() * (dy + radiusY);
}

SkipTable SkipmapCache::operator()(int dx, int dy) const {
    return SkipTable(skipmaps).subspan(ID(dx, dy) * datasize, datasize);
}

}  // namespace Tavo::ToolKit
