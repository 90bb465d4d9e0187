#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/math/rect.h"
#include "engine/math/rect_int.h"
#include "engine/math/vector.h"
#include "foundation/geometry/int2d.h"

namespace Tavo::ToolKit {

/// Two integer corners that are never normalised: a rectangle whose `Max` lies below its `Min` is flipped.
/// Pixel loops treat `Max` as exclusive; `Contains` and `Overlaps` include it.
struct IntRect {
    Int2D Min;
    Int2D Max;

    constexpr IntRect() = default;
    constexpr IntRect(int x, int y, int width, int height) : IntRect(Int2D(x, y), Int2D(width, height)) {}
    constexpr IntRect(Int2D position, Int2D size) : Min(position), Max(position + size) {}
    constexpr IntRect(const RectInt& rect) : IntRect(rect.x, rect.y, rect.width, rect.height) {}
    /// Truncates position and size towards zero.
    explicit IntRect(const Rect& rect);

    operator Rect() const;
    constexpr operator RectInt() const { return {X(), Y(), Width(), Height()}; }

    static constexpr IntRect FromCorners(Int2D min, Int2D max) { return {min, max - min}; }
    /// The most flipped rectangle: encapsulating anything into it gives that thing's bounds.
    static constexpr IntRect Empty() {
        constexpr int Lowest = std::numeric_limits<int>::min();
        constexpr int Highest = std::numeric_limits<int>::max();
        return FromCorners({Highest, Highest}, {Lowest, Lowest});
    }
    /// The largest integer rectangle inside `rect`.
    static IntRect Floor(const Rect& rect);
    /// The smallest integer rectangle round `rect`.
    static IntRect Ceil(const Rect& rect);
    /// Rounds position and size (not the far corner), halves to even.
    static IntRect Round(const Rect& rect);

    constexpr void Set(int x, int y, int width, int height) { *this = {x, y, width, height}; }
    constexpr void Set(Int2D position, Int2D size) { *this = {position, size}; }

    constexpr int X() const { return Min.X; }
    constexpr int Y() const { return Min.Y; }
    constexpr int Width() const { return Size().X; }
    constexpr int Height() const { return Size().Y; }
    constexpr Int2D Position() const { return Min; }
    constexpr Int2D Size() const { return Max - Min; }

    constexpr void SetX(int x) { SetPosition({x, Y()}); }
    constexpr void SetY(int y) { SetPosition({X(), y}); }
    constexpr void SetWidth(int width) { SetSize({width, Height()}); }
    constexpr void SetHeight(int height) { SetSize({Width(), height}); }
    constexpr void SetPosition(Int2D position) { Set(position, Size()); }
    constexpr void SetSize(Int2D size) { Max = Min + size; }

    constexpr bool IsFlipped() const { return Max.X < Min.X || Max.Y < Min.Y; }
    constexpr Int2D AbsMin() const { return Int2D::Min(Min, Max); }
    constexpr Int2D AbsMax() const { return Int2D::Max(Min, Max); }
    constexpr Int2D AbsSize() const { return Size().Abs(); }
    constexpr IntRect Abs() const { return FromCorners(AbsMin(), AbsMax()); }
    Vector2 Extents() const;
    Vector2 Center() const;
    constexpr int Area() const { return WrappingMultiply(Width(), Height()); }

    /// The point becomes a corner coordinate: `Max` is not moved past it.
    constexpr void Encapsulate(Int2D point) { Encapsulate(FromCorners(point, point)); }
    constexpr void Encapsulate(int x, int y) { Encapsulate(Int2D(x, y)); }
    constexpr void Encapsulate(const IntRect& rect) {
        *this = FromCorners(Int2D::Min(Min, rect.Min), Int2D::Max(Max, rect.Max));
    }
    constexpr void Intersect(const IntRect& rect) { *this = Intersection(rect); }
    constexpr void Expand(Int2D amount) { *this = FromCorners(Min - amount, Max + amount); }
    constexpr void Expand(int x, int y) { Expand(Int2D(x, y)); }
    constexpr void Expand(int amount) { Expand(amount, amount); }
    constexpr void Move(Int2D offset) { SetPosition(Min + offset); }
    constexpr void Move(int x, int y) { Move(Int2D(x, y)); }

    /// Flipped or empty for rectangles that are apart.
    constexpr IntRect Intersection(const IntRect& rect) const {
        return FromCorners(Int2D::Max(Min, rect.Min), Int2D::Min(Max, rect.Max));
    }
    constexpr bool Contains(Int2D point, bool maxEdge = true) const {
        if (point.X < Min.X || point.Y < Min.Y) return false;
        return maxEdge ? point.X <= Max.X && point.Y <= Max.Y : point.X < Max.X && point.Y < Max.Y;
    }
    constexpr bool Contains(const IntRect& rect) const { return Intersection(rect) == rect; }
    /// Touching along an edge or at a corner counts.
    constexpr bool Overlaps(const IntRect& rect) const { return !Intersection(rect).IsFlipped(); }

    constexpr int GetHashCode() const { return Int2D(Min.GetHashCode(), Max.GetHashCode()).GetHashCode(); }
    std::string ToString() const;

    friend constexpr bool operator==(const IntRect&, const IntRect&) = default;
};

}  // namespace Tavo::ToolKit

template <>
struct std::hash<Tavo::ToolKit::IntRect> {
    std::size_t operator()(const Tavo::ToolKit::IntRect& rect) const noexcept {
        return static_cast<std::uint32_t>(rect.GetHashCode());
    }
};
