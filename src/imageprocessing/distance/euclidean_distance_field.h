#pragma once

#include "foundation/geometry/int2d.h"
#include "imageprocessing/pixmap/pixmap.h"

/// Distance transforms in place and in linear time. A seed holds zero, every other pixel something far.
namespace Tavo::ToolKit::EuclideanDistanceField {

/// Each pixel becomes the offset to its nearest seed, approximated by two sweeps.
void DistanceTransform(Pixmap<Int2D>& pixmap);
void DistanceTransform(Pixmap<Short2D>& pixmap);

/// Each pixel becomes its exact squared distance to the nearest seed.
void DistanceTransform(Pixmap<int>& pixmap);

/// Each pixel becomes the least sum of any pixel's value and its squared distance to that pixel.
void DistanceTransform(Pixmap<float>& pixmap);

}  // namespace Tavo::ToolKit::EuclideanDistanceField
