#pragma once

#include <string>

#include "bake/characters/artwork.h"
#include "drawing/contour/contour_metadata.h"

namespace Tavo::Bake {

/// The reference map, the points of automatic completion, and one paint path for each stroke.
ToolKit::ContourMetadata MakeZoneMetadata(const Zone& zone);

/// "1,2,...": every paint path, forwards.
std::string PaintPathOrder(const Zone& zone);

}  // namespace Tavo::Bake
