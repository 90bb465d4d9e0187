#pragma once

#include <vector>

#include "engine/core/type_info.h"

namespace Tavo::Types {

/// Every type that has an entry, the oldest first.
std::vector<const TypeInfo*> All();

}  // namespace Tavo::Types
