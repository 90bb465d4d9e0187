#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "services/links/uri_utilities.h"
#include "services/settings/app_information.h"

namespace Tavo::ToolKit::Legacy::VnCommonUtils {

// Keys of the engine's preferences: "vrk_" and a type's name.
using UriUtilities::GetObjectTypeForEnginePrefs;
using UriUtilities::GetTypeForEnginePrefs;

/// The template at that path under "custom/", else under "default/". Unset when there is neither.
Ref<SceneObject> LoadCustomizeTemplate(std::string_view path);
bool IsAppInstalled(const std::string& appId);

std::string appVersion();
// The version rules are those of `AppInformation`.
inline Version GetAppVersion(std::string_view text) { return AppInformation::GetAppVersion(text); }
inline int GetAppBundleCode(const Version& version) { return AppInformation::GetAppBundleCode(version); }
inline int GetAppBundleCode(std::string_view text) { return AppInformation::GetAppBundleCode(text); }
inline int GetAssetBundleCode(const Version& version) { return AppInformation::GetAssetBundleCode(version); }
inline int GetAssetBundleCode(std::string_view text) { return AppInformation::GetAssetBundleCode(text); }

}  // namespace Tavo::ToolKit::Legacy::VnCommonUtils
