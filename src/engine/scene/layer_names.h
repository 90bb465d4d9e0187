#pragma once

#include <string_view>

namespace Tavo::Layers {

/// The number of the layer that has a constant of that name, such as "UI". Throws std::invalid_argument for any other.
int Named(std::string_view name);

}  // namespace Tavo::Layers
