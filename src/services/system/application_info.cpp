/*
 * Answers whether another app is on the device, and what this app calls itself. The first question
 * goes to the device as an app address made from the id; the rest is read from
 * `Application::Info()` at each call.
 */
#include "services/system/application_info.h"

#include "engine/core/application.h"
#include "services/links/uri_utilities.h"
#include "services/system/system_utilities_proxy.h"

namespace Tavo::ToolKit {

bool ApplicationInstallInfo::IsInstalled(const std::string& applicationId) const {
    // An empty id is answered here, without asking the device.
    return !applicationId.empty() && SystemUtilitiesProxy::AppIsInstalled(UriUtilities::GetAppLocalUri(applicationId));
}

std::string BundleInfoBindings::BundleIdentifier() { return Application::Info().identifier; }
std::string BundleInfoBindings::BundleVersion() { return Application::Info().version; }
std::string BundleInfoBindings::BundleDisplayName() { return Application::Info().productName; }
std::string BundleInfoBindings::BundleProductName() { return BundleDisplayName() + " " + BundleVersion(); }

std::string AppVersionPlugin::GetAppVersion() { return Application::Info().version; }

}  // namespace Tavo::ToolKit
