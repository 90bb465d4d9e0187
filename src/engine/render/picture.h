#pragma once

#include <vector>

#include "engine/core/bytes.h"
#include "engine/math/color.h"
#include "engine/render/gpu/state.h"

namespace Tavo {

/// Pixels in memory, bottom row first, not premultiplied.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Picture() = default;
    /// Throws std::invalid_argument for a negative or absurd size.
    Picture(int width, int height, Color32 fill = {});

    /// Throws std::out_of_range outside the picture.
    Color32 At(int x, int y) const;
    Color32& At(int x, int y);

    /// Copies `source` with its bottom left pixel at (x, y), as far as it fits.
    void Paste(const Picture& source, int x, int y);
};

/// No picture is wider or higher.
inline constexpr int LargestPictureSide = 16384;

/// Throws FormatError for anything but an intact PNG file.
Picture DecodePng(ByteSpan file);
/// Reads only the width and height.
PixelBox MeasurePng(ByteSpan file);
Bytes EncodePng(const Picture& picture);

/// The next mip level. With `weighByAlpha` a pixel counts for as much as it covers, as colours must; otherwise the four
/// channels are independent numbers.
Picture HalfSized(const Picture& picture, bool weighByAlpha);

/// Gives each fully transparent pixel beside a visible one the colour of its neighbours, so that filtering across the
/// edge does not mix in the black that such pixels usually hold.
void BleedEdgeColors(Picture& picture);

}  // namespace Tavo
