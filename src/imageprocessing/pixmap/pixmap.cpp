/*
 * Multiplies a map's sides in 64 bits, so that 50000 by 50000 is refused rather than overflowing
 * `int`.
 */
#include "imageprocessing/pixmap/pixmap.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Tavo::ToolKit {

int CheckedPixelCount(int width, int height) {
    const std::int64_t count = std::int64_t{width} * height;
    // Two negative sides would give a positive count.
    if (width < 0 || height < 0 || count > std::numeric_limits<int>::max()) {
        throw std::length_error(fmt::format("A pixel map cannot be {} by {}", width, height));
    }
    return static_cast<int>(count);
}

}  // namespace Tavo::ToolKit
