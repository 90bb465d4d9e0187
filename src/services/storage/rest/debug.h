#pragma once

#include <initializer_list>
#include <string_view>

/// Where the storage layer's diagnostics go: nowhere, but one place to set a breakpoint on.
namespace Tavo::ToolKit::FileStorage::Debug {

inline void Log(std::initializer_list<std::string_view> /*pieces*/) {}
inline void LogError(std::initializer_list<std::string_view> /*pieces*/) {}

}  // namespace Tavo::ToolKit::FileStorage::Debug
