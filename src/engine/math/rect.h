#pragma once

#include "engine/math/vector.h"

namespace Tavo {

/// An upright rectangle, given by its minimum corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromEdges(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return FromEdges(min.x, min.y, max.x, max.y); }
    static constexpr Rect FromPositionSize(Vector2 position, Vector2 size) {
        return {position.x, position.y, size.x, size.y};
    }
    static constexpr Rect FromCenterSize(Vector2 center, Vector2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Position() const { return Min(); }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    // Moving an edge or a corner leaves the opposite one where it is.
    constexpr void SetXMin(float edge) {
        width = XMax() - edge;
        x = edge;
    }
    constexpr void SetYMin(float edge) {
        height = YMax() - edge;
        y = edge;
    }
    constexpr void SetXMax(float edge) { width = edge - x; }
    constexpr void SetYMax(float edge) { height = edge - y; }
    constexpr void SetMin(Vector2 corner) { *this = FromMinMax(corner, Max()); }
    constexpr void SetMax(Vector2 corner) { *this = FromMinMax(Min(), corner); }

    constexpr void SetPosition(Vector2 position) { *this = FromPositionSize(position, Size()); }
    constexpr void SetSize(Vector2 size) { *this = FromPositionSize(Min(), size); }
    constexpr void SetCenter(Vector2 center) { *this = FromCenterSize(center, Size()); }

    /// The minimum edges are inside, the maximum edges are not.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }

    /// Rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    /// (0, 0) is the minimum corner and (1, 1) the maximum one; both directions clamp.
    constexpr Vector2 PointAt(Vector2 fraction) const {
        return {Lerp(x, XMax(), fraction.x), Lerp(y, YMax(), fraction.y)};
    }
    constexpr Vector2 FractionOf(Vector2 point) const {
        return {InverseLerp(x, XMax(), point.x), InverseLerp(y, YMax(), point.y)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Tavo
