#pragma once

#include "bake/characters/artwork.h"
#include "engine/render/picture.h"

namespace Tavo::Bake {

/// Four distance fields, each 127.5 at its edge and rising inwards: red the filling, green the paintable area, blue the
/// solid contour and alpha its dashes.
struct ZoneMask {
    Picture picture;
    /// The slope in levels a texel, times the picture's size.
    Vector2 distanceFieldSize;
};

/// What the zone's mesh and mask cover, in the character's space: enough for every field to reach 0 at the border.
Rect AreaOf(const Zone& zone);

ZoneMask MakeZoneMask(const Zone& zone);

}  // namespace Tavo::Bake
