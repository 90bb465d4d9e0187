#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "engine/math/vector.h"

namespace Tavo::ToolKit {

/// Segments, lines, and floats packed into colours.
namespace MathUtils {

float DistanceToSegment(Vector3 start, Vector3 end, Vector3 point);

/// Whether two segments meet. When `start2` lies on the first one's line only that point is looked at, and the first
/// segment then includes its lower end but not its upper one.
bool LinesIntersect(Vector2 start1, Vector2 end1, Vector2 start2, Vector2 end2);

/// Where the two endless lines cross; not finite when they are parallel.
Vector2 LineLineIntersection(Vector2 start1, Vector2 end1, Vector2 start2, Vector2 end2);

/// Spreads a value in 0..1 over four 8-bit channels, the most significant first.
Vector4 EncodeFloatRgba(float value);
float DecodeFloatRgba(Vector4 rgba);

template <class T>
void Swap(T& a, T& b) {
    std::ranges::swap(a, b);
}

}  // namespace MathUtils

namespace BitMask {

/// The bits as they are written, the last being the lowest: {1, 0, 1} is 5.
constexpr std::uint64_t Make(std::initializer_list<std::uint64_t> bits) {
    std::uint64_t mask = 0;
    std::size_t shift = bits.size();
    for (const std::uint64_t bit : bits) mask |= bit << (--shift % 64);
    return mask;
}

}  // namespace BitMask
}  // namespace Tavo::ToolKit
