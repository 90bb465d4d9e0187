#pragma once

#include "bake/common/bakery.h"

namespace Tavo::Bake {

/// Everything but the characters: SVG files become sprites, scenario texts assets, and each folder of voices a bundle.
/// Other files are copied.
std::vector<Job> PlanAssets(const Sources& sources);

}  // namespace Tavo::Bake
