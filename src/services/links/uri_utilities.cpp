/*
 * Builds links to the Android store and hands links to the device. GetAppInStore runs the whole
 * chain: the page's address, the campaign suffix, then OpenUri. The audited variants first raise a
 * counter in the engine's preferences, under a key that the caller gives or that is made from the
 * sender's type.
 */
#include "services/links/uri_utilities.h"

#include "engine/core/type_name.h"
#include "engine/net/url.h"
#include "engine/platform/device.h"
#include "engine/platform/engine_prefs.h"
#include "services/config/app_common_config.h"
#include "services/settings/app_settings.h"

namespace Tavo::ToolKit::UriUtilities {

std::string GetAppStoreUriWithoutReferral(const std::string& appId) {
    // Ids come from downloaded lists; a real one needs no escaping.
    return "market://details?id=" + Url::Escape(appId);
}

std::string GetCampaignLinkSuffix(VornAppReferalsSource source, VornAppBrand) {
    // "%3D" and "%26" are an escaped "=" and "&", so that the whole campaign stays one value of
    // "referrer" instead of splitting into parameters of the link.
    return "&referrer=utm_source%3D" + Url::Escape(EnumName(source)) + "%26utm_medium%3DAPP%26utm_campaign%3D" +
           Url::Escape(AppSettings::Instance()->appInfo.appTag);
}

std::string GetAppStoreUri(const std::string& appId, VornAppReferalsSource source, VornAppBrand targetAppBrand) {
    return GetAppStoreUriWithoutReferral(appId) + GetCampaignLinkSuffix(source, targetAppBrand);
}

void GetAppInStore(const std::string& appId, VornAppReferalsSource source, VornAppBrand targetAppBrand) {
    OpenUri(GetAppStoreUri(appId, source, targetAppBrand));
}

void OpenUri(const std::string& uri) {
    if (!uri.empty()) Device::Current().OpenLink(uri);
}

std::string GetTypeForEnginePrefs(const std::type_info& type) {
    return AppCommonConfig::ToolKitEnginePrefsPrefix + ShortTypeName(type);
}

void OpenUriWithAudit(const std::string& prefsKey, const std::string& uri) {
    // Adds as unsigned, because going past the greatest int would be undefined for signed numbers;
    // the count wraps round instead.
    EnginePrefs::SetInt(prefsKey, int(unsigned(EnginePrefs::GetInt(prefsKey)) + 1));
    // Saved before the link opens, since the user may leave the app at that point.
    EnginePrefs::Save();
    Device::Current().OpenLink(uri);
}

void OpenUriWithAudit(const Ref<Object>& sender, const std::string& uri) {
    if (sender) OpenUriWithAudit(GetObjectTypeForEnginePrefs(*sender), uri);
}

}  // namespace Tavo::ToolKit::UriUtilities
