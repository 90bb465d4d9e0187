#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/type.h"
#include "foundation/enums/toolkit_enums.h"

namespace Tavo::ToolKit {

/// What an entry of the registry stands for.
enum class StoreItemType { Unknown, App, Bundle };

/// One of the publisher's apps: its tags and its ids in the stores.
class AppIdentifierInfo {
public:
    static void Describe(Type<AppIdentifierInfo>& type);

    /// A copy that analytics know under another tag, and that has not asked the device yet.
    AppIdentifierInfo With(std::string otherAnalyticsTag) const;

    const std::string& Tag() const { return tag; }
    const std::string& CurrentTag() const { return currentTag.empty() ? tag : currentTag; }
    const std::string& AnalyticsTag() const { return analyticsTag.empty() ? CurrentTag() : analyticsTag; }
    bool IsOriginalTagUsed() const { return AnalyticsTag() == CurrentTag(); }
    /// Every tag that the app has gone by, each once.
    std::vector<std::string> Aliases() const;

    const std::string& AppId() const { return googlePackageName; }
    bool HasCurrentPlatformEntry() const { return !AppId().empty(); }
    /// A tag that ends in "-bundle" names content, not an app.
    StoreItemType ItemType() const;

    /// The registry does not tell brands apart.
    VornAppBrand Brand() const { return ConfigBrand().value_or(VornAppBrand::TAVO); }
    std::optional<VornAppBrand> ConfigBrand() const { return std::nullopt; }

    /// Asks the device the first time, and when forced.
    bool IsInstalled(bool forceCheck = false) const;

private:
    std::string tag;
    std::vector<std::string> aliases;
    std::string currentTag;
    std::string googlePackageName;
    std::string amazonPackageName;
    std::string appleId;
    std::string appleBrand;

    std::string analyticsTag;
    mutable std::optional<bool> isInstalled;
};

}  // namespace Tavo::ToolKit
