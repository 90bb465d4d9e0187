#pragma once

#include <string>

#include "bake/common/bakery.h"

namespace Tavo::Bake {

/// Bakes the picture in a character's `folder` into zones and sprites, and gives the root of the template that holds
/// them: "Body" with all pieces, then the inactive "Sketch" and "Backdrop".
Json BakeFigure(const Sources& sources, const std::string& folder, Products& products);

}  // namespace Tavo::Bake
