#pragma once

#include <string>
#include <string_view>

#include "engine/assets/resources.h"

/// Loads settings records, which may be left out of the content.
namespace Tavo::ToolKit::ConfigAssetCreator {

inline constexpr const char* RootConfigDirectory = "AppConfig/Resources";
/// The resource folder of the settings records.
inline constexpr const char* SettingsFolder = "Settings/";

/// The packaged record; a fresh one with its defaults when there is none of that type. Resource paths have no
/// extension.
template <class T>
Ref<T> CreateFromResources(std::string_view relativePath, std::string_view assetName,
                           std::string_view /*assetExtension*/ = ".asset") {
    TypeOf<T>();
    const Ref<T> packaged = Resources::Load<T>(std::string(relativePath).append(assetName));
    return packaged ? packaged : New<T>();
}

}  // namespace Tavo::ToolKit::ConfigAssetCreator
