#pragma once

#include <string_view>

namespace Tavo::Layers {

/// Gives one of the app's layers a name.
void Define(std::string_view name, int layer);
/// The number of a layer that the app has named, or that has a constant of that name, such as "UI". Throws
/// std::invalid_argument for any other.
int Named(std::string_view name);

}  // namespace Tavo::Layers
