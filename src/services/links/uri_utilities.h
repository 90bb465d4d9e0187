#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/object.h"
#include "foundation/enums/toolkit_enums.h"

/// Links that lead out of the app. The Android store's links are the same for every brand.
namespace Tavo::ToolKit::UriUtilities {

std::string GetAppStoreUriWithoutReferral(const std::string& appId);
/// The parameter that tells the store which app sent the visitor, and from where.
std::string GetCampaignLinkSuffix(VornAppReferalsSource source, VornAppBrand targetAppBrand = VornAppBrand::TAVO);
std::string GetAppStoreUri(const std::string& appId, VornAppReferalsSource source,
                           VornAppBrand targetAppBrand = VornAppBrand::TAVO);
/// Opens the app's page in the store.
void GetAppInStore(const std::string& appId, VornAppReferalsSource source,
                   VornAppBrand targetAppBrand = VornAppBrand::TAVO);

/// The link by which an installed app is found and launched.
inline std::string GetAppLocalUri(const std::string& appId) { return appId; }

/// An empty link is ignored.
void OpenUri(const std::string& uri);

/// The engine preference that counts the links which senders of a type have opened.
std::string GetTypeForEnginePrefs(const std::type_info& type);
template <class T>
std::string GetTypeForEnginePrefs() {
    return GetTypeForEnginePrefs(typeid(T));
}
inline std::string GetObjectTypeForEnginePrefs(const Object& object) { return GetTypeForEnginePrefs(typeid(object)); }

/// Counts the opening in the engine's preferences, saves them, and opens the link.
void OpenUriWithAudit(const std::string& prefsKey, const std::string& uri);
/// Does nothing when the sender is gone.
void OpenUriWithAudit(const Ref<Object>& sender, const std::string& uri);
template <class T>
void OpenUriWithAudit(const std::string& uri) {
    OpenUriWithAudit(GetTypeForEnginePrefs<T>(), uri);
}

}  // namespace Tavo::ToolKit::UriUtilities
