#pragma once

#include <string>

#include "bake/characters/artwork.h"
#include "bake/common/bakery.h"

namespace Tavo::Bake {

/// Adds a zone's mask, metadata, mesh and material below the character's `folder`, and gives the "components" of the
/// zone's object.
Json BakeZone(const Zone& zone, const std::string& folder, Products& products);

/// The chain of bones below the object of a zone that bends.
Json BoneObjects(const Zone& zone);

/// What the zone's mask covers, in the zone's own space.
Rect LocalAreaOf(const Zone& zone);

}  // namespace Tavo::Bake
