#pragma once

#include <map>
#include <string>

#include "bake/characters/artwork.h"
#include "engine/core/json.h"

namespace Tavo::Bake {

/// The path of each piece below the character's root, by its name.
using PiecePaths = std::map<std::string, std::string>;

/// A mesh that is never drawn, and whose border is the detail's star loops.
Json StarMesh(const Detail& detail);

/// What a fireworks show needs on the character's root: the parts that become stars, `step` units apart, and the
/// renderers that make way for them.
Json StarComponents(const Artwork& artwork, const PiecePaths& paths, float step);

}  // namespace Tavo::Bake
