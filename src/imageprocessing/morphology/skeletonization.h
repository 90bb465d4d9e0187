#pragma once

#include "imageprocessing/pixmap/pixmap.h"

/// Zhang-Suen thinning that never lets a shape vanish altogether.
namespace Tavo::ToolKit::Skeletonization {

/// Thins the set pixels to lines one pixel wide, in at most `iterations` sub-iterations (negative: until done).
/// `trim` also clears the pixels in the crook of a right angle.
void Skeletonize(Pixmap<bool>& pixmap, bool trim, int iterations);

}  // namespace Tavo::ToolKit::Skeletonization
