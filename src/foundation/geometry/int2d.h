#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/math/scalar.h"
#include "engine/math/vector.h"

namespace Tavo::ToolKit {

/// A pair of integers whose arithmetic wraps at the width of `T` and never traps; use it as `Int2D` or `Short2D`.
template <std::signed_integral T>
struct IntegerPoint {
    T X = 0;
    T Y = 0;

    constexpr IntegerPoint() = default;
    constexpr IntegerPoint(int x, int y) : X(static_cast<T>(x)), Y(static_cast<T>(y)) {}
    template <class Other>
    constexpr IntegerPoint(IntegerPoint<Other> other) : IntegerPoint(other.X, other.Y) {}
    constexpr IntegerPoint(glm::ivec2 v) : IntegerPoint(v.x, v.y) {}
    /// Truncates towards zero.
    explicit IntegerPoint(Vector2 v) : IntegerPoint(ToInt(v.x), ToInt(v.y)) {}

    constexpr operator Vector2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
    constexpr operator glm::ivec2() const { return {X, Y}; }

    static IntegerPoint Floor(Vector2 v) { return {FloorToInt(v.x), FloorToInt(v.y)}; }
    static IntegerPoint Ceil(Vector2 v) { return {CeilToInt(v.x), CeilToInt(v.y)}; }
    /// Halves go to the even neighbour.
    static IntegerPoint Round(Vector2 v) { return {RoundToInt(v.x), RoundToInt(v.y)}; }

    static constexpr IntegerPoint Min(IntegerPoint a, IntegerPoint b) {
        return {std::min(a.X, b.X), std::min(a.Y, b.Y)};
    }
    static constexpr IntegerPoint Max(IntegerPoint a, IntegerPoint b) {
        return {std::max(a.X, b.X), std::max(a.Y, b.Y)};
    }
    static constexpr int Dot(IntegerPoint a, IntegerPoint b) {
        return WrappingAdd(WrappingMultiply(a.X, b.X), WrappingMultiply(a.Y, b.Y));
    }
    static float Distance(IntegerPoint a, IntegerPoint b) { return (b - a).Magnitude(); }

    constexpr void Set(int x, int y) { *this = {x, y}; }
    constexpr T& operator[](int index) { return IsX(index) ? X : Y; }
    constexpr T operator[](int index) const { return IsX(index) ? X : Y; }

    float Magnitude() const { return std::sqrt(static_cast<float>(SquaredMagnitude())); }
    constexpr int SquaredMagnitude() const { return Dot(*this, *this); }
    constexpr T Min() const { return std::min(X, Y); }
    constexpr T Max() const { return std::max(X, Y); }
    /// The most negative value stays as it is.
    constexpr IntegerPoint Abs() const { return Max(*this, -*this); }

    /// `min` is tested first, so it wins where the bounds are crossed.
    constexpr void Clamp(IntegerPoint min, IntegerPoint max) {
        X = X < min.X ? min.X : std::min(X, max.X);
        Y = Y < min.Y ? min.Y : std::min(Y, max.Y);
    }

    constexpr int GetHashCode() const { return WrappingMultiply(HashOf(X), 33) ^ HashOf(Y); }
    std::string ToString() const { return fmt::format("{}({}, {})", IsShort ? "Short2D" : "Int2D", X, Y); }

    friend constexpr bool operator==(IntegerPoint, IntegerPoint) = default;

    friend constexpr IntegerPoint operator-(IntegerPoint a) { return 0 - a; }
    friend constexpr IntegerPoint operator+(IntegerPoint a, IntegerPoint b) {
        return {WrappingAdd(a.X, b.X), WrappingAdd(a.Y, b.Y)};
    }
    friend constexpr IntegerPoint operator-(IntegerPoint a, IntegerPoint b) {
        return {WrappingSubtract(a.X, b.X), WrappingSubtract(a.Y, b.Y)};
    }
    friend constexpr IntegerPoint operator*(IntegerPoint a, IntegerPoint b) {
        return {WrappingMultiply(a.X, b.X), WrappingMultiply(a.Y, b.Y)};
    }
    /// Truncates towards zero; a component divided by zero becomes zero.
    friend constexpr IntegerPoint operator/(IntegerPoint a, IntegerPoint b) {
        return {Quotient(a.X, b.X), Quotient(a.Y, b.Y)};
    }

    friend constexpr IntegerPoint operator+(IntegerPoint a, int s) { return a + IntegerPoint(s, s); }
    friend constexpr IntegerPoint operator-(IntegerPoint a, int s) { return a - IntegerPoint(s, s); }
    friend constexpr IntegerPoint operator*(IntegerPoint a, int s) { return a * IntegerPoint(s, s); }
    friend constexpr IntegerPoint operator/(IntegerPoint a, int s) { return {Quotient(a.X, s), Quotient(a.Y, s)}; }
    friend constexpr IntegerPoint operator+(int s, IntegerPoint a) { return a + s; }
    friend constexpr IntegerPoint operator-(int s, IntegerPoint a) { return IntegerPoint(s, s) - a; }
    friend constexpr IntegerPoint operator*(int s, IntegerPoint a) { return a * s; }
    friend constexpr IntegerPoint operator/(int s, IntegerPoint a) { return {Quotient(s, a.X), Quotient(s, a.Y)}; }

    /// A fractional factor would be cut to an int in silence: convert the point to a `Vector2` first.
    void operator*(std::floating_point auto) const = delete;
    void operator/(std::floating_point auto) const = delete;

    constexpr IntegerPoint& operator+=(IntegerPoint other) { return *this = *this + other; }
    constexpr IntegerPoint& operator-=(IntegerPoint other) { return *this = *this - other; }

private:
    static constexpr bool IsShort = sizeof(T) == 2;

    static constexpr int Quotient(int a, int b) { return b == 0 ? 0 : static_cast<int>(std::int64_t{a} / b); }

    /// A 16-bit component hashes to its bit pattern in both halves of the word.
    static constexpr int HashOf(T value) {
        return IsShort ? WrappingMultiply(static_cast<std::uint16_t>(value), 0x10001) : value;
    }

    static constexpr bool IsX(int index) {
        if (index != 0 && index != 1) throw std::out_of_range(fmt::format("Invalid index: {}", index));
        return index == 0;
    }
};

/// A pixel position, offset or size.
using Int2D = IntegerPoint<std::int32_t>;

/// A point of 16-bit components, for compact maps of points.
using Short2D = IntegerPoint<std::int16_t>;

}  // namespace Tavo::ToolKit

template <class T>
struct std::hash<Tavo::ToolKit::IntegerPoint<T>> {
    std::size_t operator()(Tavo::ToolKit::IntegerPoint<T> point) const noexcept {
        return static_cast<std::uint32_t>(point.GetHashCode());
    }
};
