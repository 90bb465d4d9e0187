#pragma once

#include <cstdint>
#include <vector>

namespace Tavo {

/// One byte a pixel, bottom row first.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Turns antialiased coverage into a signed distance field of half its width and height (both must be even).
/// The edge lies at 127.5; 255 and 0 lie `spread` pixels of the result inside and outside it.
GreyImage HalfSizeDistanceField(const GreyImage& coverage, float spread);

}  // namespace Tavo
