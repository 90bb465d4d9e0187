#pragma once

#include "bake/common/bakery.h"

namespace Tavo::Bake {

/// One job for each character of the list, and one for the data assets that name them all. Throws `ContentError` for a
/// bad list.
std::vector<Job> PlanCharacters(const Sources& sources);

}  // namespace Tavo::Bake
