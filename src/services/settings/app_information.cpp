/*
 * Turns version texts into numeric codes, and supplies the app's names with fallbacks for empty
 * fields. A text is filtered, parsed by `Version::Parse`, raised to minimum values and carried
 * into the range of each part, and only then packed into a decimal code. The asset code leaves out
 * the revision; the bundle code appends it as three more digits. The text form of the asset code
 * parses by rules of its own.
 */
#include "services/settings/app_information.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "foundation/text/string_extensions.h"
#include "services/config/app_config.h"

namespace Tavo::ToolKit {
namespace {

constexpr Version FallbackVersion = {1, 0, 0, 1};
// The asset code of 1.0.0: (1 * 10 + 0) * 100 + 0.
constexpr int FallbackAssetBundleCode = 1000;

// The first value of each part that no longer fits into a code.
constexpr int MinorLimit = 10;
constexpr int BuildLimit = 100;
constexpr int RevisionLimit = 1000;

/// However far `part` overflows, `higher` grows by one.
void Carry(int& part, int limit, int& higher) {
    if (part < limit) return;
    part = 0;
    if (higher < std::numeric_limits<int>::max()) ++higher;
}

}  // namespace

void AppInformation::Describe(Type<AppInformation>& type) {
    type.Field("productName", &AppInformation::productName)
        .Field("bundleVersion", &AppInformation::bundleVersion)
        .Field("prerenderedIcon", &AppInformation::prerenderedIcon)
        .Field("shortBundleId", &AppInformation::shortBundleId)
        .Field("prefixBundleId", &AppInformation::prefixBundleId)
        .Field("appTag", &AppInformation::appTag)
        .Field("googleProjectNumber", &AppInformation::googleProjectNumber)
        .Field("splitBinary", &AppInformation::splitBinary);
}

std::string AppInformation::ProductName() const {
    return StringExtensions::Or(productName, AppConfig::DefaultProductName);
}

std::string AppInformation::CompanyName() { return AppConfig::GetCompanyName(); }

std::string AppInformation::BundleVersion() const { return StringExtensions::Or(bundleVersion, "1.0.0.0"); }

std::string AppInformation::BundleIdentifier() const {
    return prefixBundleId + "." + StringExtensions::Or(shortBundleId, "*");
}

std::string AppInformation::GetLowerInvariantPrefixBundleId() const { return Strings::ToLower(prefixBundleId); }

void AppInformation::UpdateAppTag(const std::string& tag) {
    if (appTag.empty()) appTag = tag;
}

Version AppInformation::GetAppVersion(std::string_view text) {
    // "1.2-beta" ends here without a log entry, while "1" passes and is logged below, since a
    // version needs two parts.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) return FallbackVersion;
    const auto parsed = Version::Parse(text);
    if (!parsed) {
        EngineLog::Info("VnCommonUtils: GetAppVersion: version parsing error!");
        return FallbackVersion;
    }
    Version version = {std::max(parsed->Major, 1), parsed->Minor, std::max(parsed->Build, 0),
                       std::max(parsed->Revision, 1)};
    // Lowest part first, so that a carry can travel up: 1.9.99.1000 becomes 2.0.0.0.
    Carry(version.Revision, RevisionLimit, version.Build);
    Carry(version.Build, BuildLimit, version.Minor);
    Carry(version.Minor, MinorLimit, version.Major);
    return version;
}

int AppInformation::GetAppBundleCode(const Version& version) {
    // Unsigned steps avoid signed overflow. 2147.4.83.647 gives 2147483647, the largest int; the
    // next version wraps around.
    return int(unsigned(GetAssetBundleCode(version)) * RevisionLimit + unsigned(version.Revision));
}

// Expects a filled `Build`: with -1 in it, 1.2 would give 1199 instead of 1200.
int AppInformation::GetAssetBundleCode(const Version& version) {
    return int((unsigned(version.Major) * MinorLimit + unsigned(version.Minor)) * BuildLimit + unsigned(version.Build));
}

// A fourth part is counted but not parsed, so "1.2.3.x" gives 1203. A major of 0 stays 0 here:
// "0.5.0" gives 500.
int AppInformation::GetAssetBundleCode(std::string_view text) {
    const auto parts = Strings::Split(text, '.');
    if (parts.size() != 3 && parts.size() != 4) return FallbackAssetBundleCode;
    std::array<int, 3> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        const auto number = ParseInt(parts[i]);
        if (!number) return FallbackAssetBundleCode;
        // The lowest int has no positive counterpart, so it is raised by one before the sign is
        // dropped.
        numbers[i] = std::abs(std::max(*number, -std::numeric_limits<int>::max()));
    }
    Version version = {numbers[0], numbers[1], numbers[2]};
    Carry(version.Build, BuildLimit, version.Minor);
    Carry(version.Minor, MinorLimit, version.Major);
    return GetAssetBundleCode(version);
}

}  // namespace Tavo::ToolKit
