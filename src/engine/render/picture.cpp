/*
 * Reads, writes and reworks pictures of four 8-bit channels. Rows are held bottom first while PNG
 * rows run top first, so decoding and encoding both turn them over. Halving and edge bleeding
 * share ColorSum, which weighs colours by alpha so that invisible pixels do not tint visible ones.
 * Row clamps its index and serves neighbours beyond the border, whereas At throws.
 */
#include "engine/render/picture.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Tavo {
namespace {

constexpr int Channels = 4;
constexpr std::uint8_t PngSignature[] = {0x89, 'P', 'N', 'G'};

/// A weighted mean of colours.
struct ColorSum {
    unsigned r = 0, g = 0, b = 0, weight = 0;

    void Add(Color32 color, unsigned colorWeight) {
        r += color.r * colorWeight;
        g += color.g * colorWeight;
        b += color.b * colorWeight;
        weight += colorWeight;
    }

    Color32 Mean(unsigned alpha) const {
        // Nothing with weight was added, so there is no colour to give; the result is a default
        // Color32 and the alpha argument is ignored.
        if (weight == 0) return {};
        // Adding half the weight rounds to nearest: a sum of 255 over 2 gives 128, not 127.
        const auto mean = [this](unsigned sum) { return static_cast<std::uint8_t>((sum + weight / 2) / weight); };
        return {mean(r), mean(g), mean(b), static_cast<std::uint8_t>(alpha)};
    }
};

Color32 Average(Color32 p, Color32 q, Color32 r, Color32 s, bool weighByAlpha) {
    // Besides saving work, this keeps the colour of four equal transparent pixels, which would
    // have no weight below.
    if (p == q && p == r && p == s) return p;
    ColorSum sum;
    for (const Color32 color : {p, q, r, s}) sum.Add(color, weighByAlpha ? color.a : 1);
    // Alpha is a plain mean either way. One opaque red pixel among three clear ones gives alpha 64
    // and, when weighed by alpha, stays pure red.
    return sum.Mean((p.a + q.a + r.a + s.a + 2) / 4);
}

std::size_t IndexOf(const Picture& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
        throw std::out_of_range(fmt::format("No pixel ({}, {}) in {} x {}", x, y, picture.width, picture.height));
    }
    // Widened before multiplying, so the product is not computed in int.
    return static_cast<std::size_t>(y) * picture.width + x;
}

/// Rows beyond the picture repeat its edge.
const Color32* Row(const Picture& picture, int y) {
    // The picture needs at least one row, as clamp requires its upper limit not to be below the
    // lower.
    return picture.pixels.data() + static_cast<std::size_t>(std::clamp(y, 0, picture.height - 1)) * picture.width;
}

void FlipRows(Picture& picture) {
    // The middle row of an odd height stays where it is.
    for (int low = 0, high = picture.height - 1; low < high; ++low, --high) {
        std::swap_ranges(&picture.At(0, low), &picture.At(0, low) + picture.width, &picture.At(0, high));
    }
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill) : width(width), height(height) {
    // Checked before any memory is taken for the pixels.
    if (std::min(width, height) < 0 || std::max(width, height) > LargestPictureSide) {
        throw std::invalid_argument(fmt::format("A picture cannot be {} x {}", width, height));
    }
    pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Color32 Picture::At(int x, int y) const { return pixels[IndexOf(*this, x, y)]; }
Color32& Picture::At(int x, int y) { return pixels[IndexOf(*this, x, y)]; }

void Picture::Paste(const Picture& source, int x, int y) {
    // Leaving early also keeps the sums below from overflowing for a huge x or y.
    if (x >= width || y >= height) return;
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        // Pasting a source 5 wide at x = -2 gives left 0 and right 3, so source columns 2 to 4
        // land in columns 0 to 2. Pixels are replaced, not blended.
        std::copy_n(Row(source, row - y) + (left - x), right - left, &At(left, row));
    }
}

PixelBox MeasurePng(ByteSpan file) {
    PixelBox size;
    // stb_image reads other formats too, so the signature is compared first. Its length parameter
    // is an int, hence the upper limit.
    const bool isPng = file.size() > 4 && file.size() <= INT_MAX && std::ranges::equal(file.first(4), PngSignature);
    if (!isPng ||
        !stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &size.width, &size.height, nullptr)) {
        throw FormatError("Not a PNG picture");
    }
    if (std::max(size.width, size.height) > LargestPictureSide) throw FormatError("The PNG picture is too large");
    return size;
}

Picture DecodePng(ByteSpan file) {
    // Measuring first rejects an oversized picture before its pixels are decoded.
    auto [left, bottom, width, height] = MeasurePng(file);
    const int length = static_cast<int>(file.size());
    // Asking for four channels makes the rows match Color32 whatever the file holds. The pointer
    // frees them even if creating the picture throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(file.data(), length, &width, &height, nullptr, Channels), stbi_image_free);
    if (!rows) throw FormatError("The PNG picture is damaged");

    Picture picture(width, height);
    const std::size_t rowSize = static_cast<std::size_t>(width) * Channels;
    // With height 3, the file's row 0 goes to row 2.
    for (int y = 0; y < height; ++y) std::memcpy(&picture.At(0, height - 1 - y), rows.get() + y * rowSize, rowSize);
    return picture;
}

Bytes EncodePng(const Picture& picture) {
    if (picture.pixels.empty()) throw std::invalid_argument("An empty picture cannot be encoded");
    Picture topFirst = picture;
    FlipRows(topFirst);

    Bytes file;
    // The library takes a plain function pointer, so the lambda captures nothing and receives the
    // output through the void pointer. It appends, so the data may arrive in several pieces.
    const auto append = [](void* output, void* data, int size) {
        auto& bytes = *static_cast<Bytes*>(output);
        bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    if (!stbi_write_png_to_func(append, &file, picture.width, picture.height, Channels, topFirst.pixels.data(), 0)) {
        throw std::runtime_error("The picture could not be encoded");
    }
    return file;
}

// Sides are halved rounding down, but stay at least 1. For a side of 5, firstOfPair gives 0 and 3,
// so the pairs are 0-1 and 3-4 and pixel 2 is skipped.
Picture HalfSized(const Picture& picture, bool weighByAlpha) {
    Picture half(std::max(picture.width / 2, 1), std::max(picture.height / 2, 1));
    // Of an odd side the middle pixel is left out: both borders survive, and nothing shifts by more than half a pixel.
    const auto firstOfPair = [](int index, int side) { return index * 2 + (side % 2 == 1 && index * 4 >= side - 1); };
    Color32* output = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const Color32* lower = Row(picture, firstOfPair(y, picture.height));
        const Color32* upper = Row(picture, firstOfPair(y, picture.height) + 1);
        for (int x = 0; x < half.width; ++x) {
            // For a side of 1, firstOfPair gives 1, so both columns are clamped to 0; Row does the
            // same for the rows.
            const int left = std::min(firstOfPair(x, picture.width), picture.width - 1);
            const int right = std::min(left + 1, picture.width - 1);
            *output++ = Average(lower[left], lower[right], upper[left], upper[right], weighByAlpha);
        }
    }
    return half;
}

// Gives clear pixels next to visible ones the mean colour of those neighbours and leaves their
// alpha at 0, so that smooth sampling across an edge does not pull in a stray colour. Working in
// place is sound because a filled pixel still has alpha 0 and so no weight for the pixels after
// it.
void BleedEdgeColors(Picture& picture) {
    Color32* pixel = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        const Color32* rows[] = {Row(picture, y - 1), Row(picture, y), Row(picture, y + 1)};
        const auto columnShows = [&](int x) { return (rows[0][x].a | rows[1][x].a | rows[2][x].a) != 0; };
        for (int x = 0; x < picture.width; ++x, ++pixel) {
            if (pixel->a != 0) continue;
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, picture.width - 1);
            // Without this, clear pixels far from anything visible would lose their colour to the
            // default that Mean returns.
            if (!columnShows(left) && !columnShows(x) && !columnShows(right)) continue;

            ColorSum sum;
            for (const Color32* row : rows) {
                for (const int column : {left, x, right}) sum.Add(row[column], row[column].a);
            }
            *pixel = sum.Mean(0);
        }
    }
}

}  // namespace Tavo
