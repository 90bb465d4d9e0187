#pragma once

#include <bit>
#include <cstdint>

#include "imageprocessing/pixmap/pixmap.h"

namespace Tavo::ToolKit {

/// The bits of a pixel's eight neighbours, once round the ring; "up" is the row before.
namespace Neighbor {
inline constexpr std::uint8_t UpLeft = 1;
inline constexpr std::uint8_t Up = 2;
inline constexpr std::uint8_t UpRight = 4;
inline constexpr std::uint8_t Right = 8;
inline constexpr std::uint8_t DownRight = 16;
inline constexpr std::uint8_t Down = 32;
inline constexpr std::uint8_t DownLeft = 64;
inline constexpr std::uint8_t Left = 128;
}  // namespace Neighbor

namespace PixmapMorphology {

/// Which neighbours of (x, y) are set; those off the map count as `outside`.
inline std::uint8_t GetNeighbors(const Pixmap<bool>& pixmap, int x, int y, bool outside) {
    constexpr Int2D Ring[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    std::uint8_t mask = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const Int2D at = Int2D(x, y) + Ring[bit];
        if (pixmap.Get(at.X, at.Y, outside)) mask |= 1 << bit;
    }
    return mask;
}

constexpr int Count(std::uint8_t mask) { return std::popcount(mask); }
constexpr std::uint8_t RotateLeft(std::uint8_t mask, int count) { return std::rotl(mask, count & 7); }
constexpr std::uint8_t RotateRight(std::uint8_t mask, int count) { return std::rotr(mask, count & 7); }

/// How often the ring changes between set and clear.
constexpr int CountTransitions(std::uint8_t mask) { return Count(mask ^ RotateLeft(mask, 1)); }

}  // namespace PixmapMorphology
}  // namespace Tavo::ToolKit
