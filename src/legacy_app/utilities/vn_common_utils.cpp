/*
 * Looks up templates with a customised version ahead of the default one, and answers questions
 * about installed apps and the app's own version through the system services.
 */
#include "legacy_app/utilities/vn_common_utils.h"

#include "engine/assets/resources.h"
#include "services/system/application_info.h"
#include "services/system/system_utilities_proxy.h"

namespace Tavo::ToolKit::Legacy::VnCommonUtils {

Ref<SceneObject> LoadCustomizeTemplate(std::string_view path) {
    const auto custom = Resources::Load<SceneObject>(std::string("custom/").append(path));
    return custom ? custom : Resources::Load<SceneObject>(std::string("default/").append(path));
}

bool IsAppInstalled(const std::string& appId) {
    // An empty id answers false without asking the system.
    return !appId.empty() && SystemUtilitiesProxy::AppIsInstalled(UriUtilities::GetAppLocalUri(appId));
}

std::string appVersion() { return AppVersionPlugin::GetAppVersion(); }

}  // namespace Tavo::ToolKit::Legacy::VnCommonUtils
