#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "imageprocessing/accumulation/color_lanes.h"

namespace Tavo::ToolKit {

/// A weighted sum of pixels of type `T`. `SetTo` writes the sum times a weight into a pixel, with that type's rounding
/// and range; `AddTo` adds it to the pixel. Algorithms may copy an accumulator to keep several sums going.
template <class A, class T>
concept AccumulatorOf = std::copyable<A> && requires(A sum, const T value, T target, float weight) {
    sum.Reset();
    sum.Set(value, weight);
    sum.Add(value, weight);
    sum.SetTo(target, weight);
    sum.AddTo(target, weight);
};

/// Moves a value half a unit from zero, so that truncating it afterwards rounds halves away from zero.
template <std::floating_point Real>
constexpr Real PreRound(Real value) {
    return value < 0 ? value - Real(0.5) : value + Real(0.5);
}

template <std::floating_point Real>
constexpr Real PreRound(Real value, Real min, Real max) {
    return value < min ? min : value > max ? max : PreRound(value);
}

/// The standard accumulator of a pixel type. This general form is for floating-point pixels, stored as computed.
template <class T>
class Accumulator {
public:
    void Reset() { accumulated = T(); }
    void Set(const T& value, float weight) { accumulated = value * weight; }
    void Add(const T& value, float weight) { accumulated += value * weight; }
    void SetTo(T& target, float weight) const { target = accumulated * weight; }
    void AddTo(T& target, float weight) const { target = accumulated * weight + target; }

private:
    T accumulated = T();
};

/// Integers are multiplied as floats, rounded half away from zero and clamped to their range.
template <std::integral T>
class Accumulator<T> {
public:
    void Reset() { accumulated = 0; }
    void Set(const T& value, float weight) { accumulated = ToFloat(value) * weight; }
    void Add(const T& value, float weight) { accumulated += ToFloat(value) * weight; }
    void SetTo(T& target, float weight) const { target = ToPixel(accumulated * weight); }
    void AddTo(T& target, float weight) const { target = ToPixel(accumulated * weight + static_cast<Sum>(target)); }

private:
    using Sum = std::conditional_t<(sizeof(T) > 2), double, float>;
    using Limits = std::numeric_limits<T>;

    static float ToFloat(T value) {
        if constexpr (std::is_unsigned_v<T>) return static_cast<float>(static_cast<Sum>(value));
        return static_cast<float>(value);
    }

    static T ToPixel(Sum total) {
        // The largest 64-bit integers are no doubles, so the upper limit cannot go through the conversion.
        constexpr auto Highest = static_cast<Sum>(Limits::max());
        if (total < Highest) return static_cast<T>(PreRound(total, static_cast<Sum>(Limits::min()), Highest));
        return total >= Highest ? Limits::max() : T();
    }

    Sum accumulated = 0;
};

/// True where the weights of the true pixels reach one half; the weight of the write-back plays no part.
template <>
class Accumulator<bool> {
public:
    void Reset() { accumulated = 0; }
    void Set(const bool& value, float weight) { accumulated = value ? weight : 0; }
    void Add(const bool& value, float weight) { accumulated += value ? weight : 0; }
    void SetTo(bool& target, float /*weight*/) const { target = accumulated >= 0.5f; }
    void AddTo(bool& target, float /*weight*/) const { target = target || accumulated >= 0.5f; }

private:
    float accumulated = 0;
};

/// Each channel behaves as a byte does.
template <>
class Accumulator<Color32> {
public:
    void Reset() { accumulated = ColorLanes{}; }
    void Set(const Color32& value, float weight) { accumulated = Lanes::Of(value) * weight; }
    void Add(const Color32& value, float weight) { accumulated += Lanes::Of(value) * weight; }
    void SetTo(Color32& target, float weight) const { Store(accumulated * weight, target); }
    void AddTo(Color32& target, float weight) const { Store(accumulated * weight + Lanes::Of(target), target); }

private:
    static void Store(ColorLanes total, Color32& target) {
        constexpr ColorLanes Lowest{};
        constexpr ColorLanes Highest{255, 255, 255, 255};
        total = total > Lowest ? total : Lowest;
        total = total < Highest ? total : Highest;
        Lanes::Store(total + 0.5f, target);
    }

    ColorLanes accumulated{};
};

using BoolAccumulator = Accumulator<bool>;
using ByteAccumulator = Accumulator<std::uint8_t>;
using SByteAccumulator = Accumulator<std::int8_t>;
using ShortAccumulator = Accumulator<std::int16_t>;
using UShortAccumulator = Accumulator<std::uint16_t>;
using IntAccumulator = Accumulator<std::int32_t>;
using UIntAccumulator = Accumulator<std::uint32_t>;
using LongAccumulator = Accumulator<std::int64_t>;
using ULongAccumulator = Accumulator<std::uint64_t>;
using FloatAccumulator = Accumulator<float>;
using DoubleAccumulator = Accumulator<double>;
using ColorAccumulator = Accumulator<Color>;
using Color32Accumulator = Accumulator<Color32>;
using Vector2Accumulator = Accumulator<Vector2>;
using Vector3Accumulator = Accumulator<Vector3>;
using Vector4Accumulator = Accumulator<Vector4>;

}  // namespace Tavo::ToolKit
