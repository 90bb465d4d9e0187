/*
 * Answers questions about one app's identity: its names, its kind of store item and whether it is
 * installed. The kind is derived from the tag, and the installed state is asked of the system once
 * and then kept.
 */
#include "services/apps_registry/app_identifier_info.h"

#include <algorithm>

#include "services/links/uri_utilities.h"
#include "services/system/system_utilities_proxy.h"

namespace Tavo::ToolKit {

void AppIdentifierInfo::Describe(Type<AppIdentifierInfo>& type) {
    type.Field("_tag", &AppIdentifierInfo::tag)
        .Field("_aliases", &AppIdentifierInfo::aliases)
        .Field("_currentTag", &AppIdentifierInfo::currentTag)
        .Field("_googlePackageName", &AppIdentifierInfo::googlePackageName)
        .Field("_amazonPackageName", &AppIdentifierInfo::amazonPackageName)
        .Field("_appleId", &AppIdentifierInfo::appleId)
        .Field("_appleBrand", &AppIdentifierInfo::appleBrand);
}

AppIdentifierInfo AppIdentifierInfo::With(std::string otherAnalyticsTag) const {
    AppIdentifierInfo copy = *this;
    copy.analyticsTag = std::move(otherAnalyticsTag);
    // The copy forgets the cached answer and asks the system itself.
    copy.isInstalled.reset();
    return copy;
}

std::vector<std::string> AppIdentifierInfo::Aliases() const {
    std::vector<std::string> all;
    const auto isNew = [&](const std::string& alias) { return !alias.empty() && std::ranges::count(all, alias) == 0; };
    for (const std::string& alias : aliases)
        if (isNew(alias)) all.push_back(alias);
    // The tag goes first unless an alias already equals it: tag `c` with aliases `a`, `b` gives
    // `c`, `a`, `b`, but tag `b` gives `a`, `b`.
    if (isNew(tag)) all.insert(all.begin(), tag);
    return all;
}

StoreItemType AppIdentifierInfo::ItemType() const {
    if (tag.empty()) return StoreItemType::Unknown;
    // The added dash lets the bare tag `bundle` match too, and trailing dashes are ignored:
    // `puzzle-bundle--` is a bundle, `mybundle` an app.
    const std::string trimmed = "-" + tag.substr(0, tag.find_last_not_of('-') + 1);
    return trimmed.ends_with("-bundle") ? StoreItemType::Bundle : StoreItemType::App;
}

bool AppIdentifierInfo::IsInstalled(bool forceCheck) const {
    if (ItemType() == StoreItemType::Bundle) return false;
    // Without `forceCheck`, a later install or removal goes unnoticed once an answer is kept.
    if (!isInstalled || forceCheck)
        isInstalled = SystemUtilitiesProxy::AppIsInstalled(UriUtilities::GetAppLocalUri(AppId()));
    return *isInstalled;
}

}  // namespace Tavo::ToolKit
