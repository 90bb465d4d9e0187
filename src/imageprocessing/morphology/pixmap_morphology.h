#pragma once

#include <concepts>

#include "imageprocessing/morphology/neighbor_mask.h"
#include "imageprocessing/morphology/skeletonization.h"
#include "imageprocessing/pixmap/pixmap.h"

/// Operations on the shapes of two-colour maps.
namespace Tavo::ToolKit::PixmapMorphology {

using Skeletonization::Skeletonize;

/// The skeleton of the pixels that satisfy the predicate, as a new map.
template <class T>
Pixmap<bool> Skeleton(const Pixmap<T>& pixmap, std::predicate<const T&> auto&& predicate, bool trim, int iterations) {
    Pixmap<bool> shape = pixmap.template Convert<bool>(predicate);
    Skeletonize(shape, trim, iterations);
    return shape;
}

inline Pixmap<bool> Skeleton(const Pixmap<bool>& pixmap, bool trim, int iterations) {
    return Skeleton(pixmap, [](bool set) { return set; }, trim, iterations);
}

}  // namespace Tavo::ToolKit::PixmapMorphology
