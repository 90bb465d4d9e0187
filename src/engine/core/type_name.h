#pragma once

#include <string>
#include <typeinfo>

namespace Tavo {

/// The name with its namespaces, joined by dots: "Tavo.ToolKit.AppState".
std::string FullTypeName(const std::type_info& type);
/// The name without its namespaces: "AppState".
std::string ShortTypeName(const std::type_info& type);

}  // namespace Tavo
