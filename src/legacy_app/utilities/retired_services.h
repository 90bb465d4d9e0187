#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/enums/toolkit_enums.h"

namespace Tavo::ToolKit::Legacy {

// Services that the older toolkit once had. Their interfaces remain, and do nothing.

/// A store of secrets that keeps none.
namespace KeyChain {

inline constexpr std::string_view DefaultService = "default";

inline std::optional<std::string> GetPrivateString(std::string_view /*key*/, std::string_view = DefaultService) {
    return std::nullopt;
}
inline std::optional<std::string> GetSharedString(std::string_view /*key*/, std::string_view = DefaultService) {
    return std::nullopt;
}
inline void SetPrivateString(std::string_view /*key*/, std::string_view /*value*/, std::string_view = DefaultService) {}
inline void SetSharedString(std::string_view /*key*/, std::string_view /*value*/, std::string_view = DefaultService) {}
inline void DeletePrivateString(std::string_view /*key*/, std::string_view = DefaultService) {}
inline void DeleteSharedString(std::string_view /*key*/, std::string_view = DefaultService) {}

}  // namespace KeyChain

/// A maker of store links that makes none.
namespace DynamicLinksService {

inline constexpr bool isInited = false;

inline void Init() {}
inline std::string CreateAppStoreLink(std::string_view /*appId*/, VornAppReferalsSource) { return {}; }

}  // namespace DynamicLinksService

/// A cloud service that never starts.
namespace FireBaseService {

inline constexpr bool isInited = false;

inline void Init() {}

}  // namespace FireBaseService

}  // namespace Tavo::ToolKit::Legacy
