#pragma once

#include <concepts>
#include <type_traits>

#include "foundation/geometry/int2d.h"
#include "imageprocessing/distance/euclidean_distance_field.h"
#include "imageprocessing/pixmap/pixmap.h"

/// Tells every pixel of a map how far it lies from the nearest seed.
namespace Tavo::ToolKit::PixmapDistanceFields {

using EuclideanDistanceField::DistanceTransform;

/// Beyond any squared distance within a map of that size.
int FarSquaredDistance(Int2D size);

/// The offset from each pixel to the nearest one that satisfies the predicate.
template <class T, class F>
    requires std::same_as<std::invoke_result_t<F&, const T&>, bool>
Pixmap<Int2D> DistanceField(const Pixmap<T>& pixmap, F&& predicate) {
    const Int2D far = pixmap.Size() * 2;
    auto field = pixmap.template Convert<Int2D>([&](const T& pixel) { return predicate(pixel) ? Int2D() : far; });
    DistanceTransform(field);
    return field;
}

/// Squared distances. The conversion answers an `int` or a `float`: zero for a seed, and negative for no seed.
template <class T, class F, class Value = std::invoke_result_t<F&, const T&>>
    requires std::same_as<Value, int> || std::same_as<Value, float>
Pixmap<Value> DistanceField(const Pixmap<T>& pixmap, F&& conversion) {
    const auto far = static_cast<Value>(FarSquaredDistance(pixmap.Size()));
    auto field = pixmap.template Convert<Value>([&](const T& pixel) {
        const Value value = conversion(pixel);
        return value < 0 ? far : value;
    });
    DistanceTransform(field);
    return field;
}

/// `SignedDistanceField` of a mask that holds 0 inside the shape and -1 outside it.
Pixmap<float> SignedDistanceFieldOfMask(Pixmap<int> mask, float scale, float quality);

/// Distances in pixels of `pixmap`: positive outside the shape, zero on its outermost pixels, negative deeper inside.
/// The result is `scale` times the map's size, and is measured on a grid `quality` times finer than that.
template <class T>
Pixmap<float> SignedDistanceField(const Pixmap<T>& pixmap, std::predicate<const T&> auto&& predicate, float scale,
                                  float quality) {
    const auto toMask = [&](const T& pixel) { return predicate(pixel) ? 0 : -1; };
    return SignedDistanceFieldOfMask(pixmap.template Convert<int>(toMask), scale, quality);
}

}  // namespace Tavo::ToolKit::PixmapDistanceFields
