/*
 * Builds each brand's configuration from a constant row of values and lets remote configuration
 * override its addresses. The factories pick the row and the iOS accounts by brand. An address
 * getter first formats a default from the row, then passes it through RemoteOr, which prefers a
 * remote text that is not empty; the company name, bundle prefix and storage account come straight
 * from the row.
 */
#include "services/config/brand_config.h"

#include <stdexcept>

#include "services/remote_config/remote_config.h"

namespace Tavo::ToolKit {
namespace {

// Named in three of the rows; a row that leaves it out gets BaseConfig::DefaultStorageAccount.
constexpr const char* MakerStorageAccount = "a83f52c6e0714d9bb5296c40d1e87f3a";

constexpr BaseConfig::Values ConfigTavo = {VornAppBrand::TAVO, "tavo.example", "Tavo Ltd", "example.tavo",
                                           MakerStorageAccount};
constexpr BaseConfig::Values ConfigTavoAcad = {VornAppBrand::TAVOACAD, "tavoacad.example", "Tavo Academy Ltd",
                                               "example.tavoacad", MakerStorageAccount};
// Stops after the prefix, so both the storage account and the scheme take their defaults.
constexpr BaseConfig::Values ConfigZuvoQuenth = {VornAppBrand::ZUVOQUENTH, "zuvoquenth.example", "Zuvo Quenth Ltd",
                                                 "example.zuvoquenth"};
// The values are matched by position, so the storage account must be given here for "https" to
// land in the scheme.
constexpr BaseConfig::Values ConfigTavoOU = {VornAppBrand::TAVOOU, "tavoou.example",    "Tavo OU",
                                             "example.tavoou",     MakerStorageAccount, "https"};

/// A brand's two iOS accounts.
class ConfigIos : public IAppBrandConfigIos {
public:
    // Keeps the pointers, not copies of the text, so the arguments must outlive the object, as
    // string literals do.
    ConfigIos(const char* providerId, const char* teamId) : providerId(providerId), teamId(teamId) {}

    std::string MarketingCampaignProviderId() const override { return providerId; }
    std::string TeamId() const override { return teamId; }

private:
    const char* providerId;
    const char* teamId;
};

Ref<IAppBrandConfigIos> ConfigIosTavo() { return New<ConfigIos>("1000002", "EXAMPLE002"); }
Ref<IAppBrandConfigIos> ConfigIosTavoAcad() { return New<ConfigIos>("1000020", "EXAMPLE020"); }
Ref<IAppBrandConfigIos> ConfigIosZuvoQuenth() { return New<ConfigIos>("1000040", "EXAMPLE040"); }
Ref<IAppBrandConfigIos> ConfigIosTavoOU() { return New<ConfigIos>("1000050", "EXAMPLE050"); }

constexpr const char* UnknownBrand = "! brand";

AnalyticsKey BrandKey(const char* action) { return VrkAnalyticsKey("apc", action).SetStore(); }

// Reads the remote value on every call, so a getter may return a different text later in the same
// session.
std::string RemoteOr(const AnalyticsKey& key, std::string defaultValue) {
    return BaseConfig::GetNotEmptyStringValue(RemoteConfig::GetString(key), std::move(defaultValue));
}

}  // namespace

AnalyticsKey BaseConfig::SupportEmailKey() { return BrandKey("supportEmail"); }
AnalyticsKey BaseConfig::HomeUrlKey() { return BrandKey("homeUrl"); }
// The action names differ in their capitals. They are part of the remote keys and have to stay
// spelled as they are.
AnalyticsKey BaseConfig::PrivacyPolicyUrlKey() { return BrandKey("PrivacyPolicyUrl"); }
AnalyticsKey BaseConfig::TermsOfUserUrlKey() { return BrandKey("TermsOfUseUrl"); }

std::string BaseConfig::PrivacyPolicyUrl() const {
    // The row's scheme applies here: https for TAVOOU, http for the other three brands.
    return GetPrivacyPolicyUrl(Format("{0}://{1}/privacy-policy", values.scheme, values.domain));
}
std::string BaseConfig::TermsOfUseUrl() const {
    return GetTermsOfUseUrl(Format("https://{0}/terms-of-use", values.domain));
}
std::string BaseConfig::SupportEmail() const { return GetSupportEmail(Format("support@{0}", values.domain)); }
std::string BaseConfig::HomeUrl() const { return GetHomeUrl(Format("{0}://{1}/", values.scheme, values.domain)); }

// The second text is returned even if it is empty too, so the result is non-empty only when one of
// them is.
std::string BaseConfig::GetNotEmptyStringValue(std::string first, std::string second) {
    return first.empty() ? second : first;
}

std::string BaseConfig::GetPrivacyPolicyUrl(std::string defaultValue) {
    return RemoteOr(PrivacyPolicyUrlKey(), std::move(defaultValue));
}
std::string BaseConfig::GetTermsOfUseUrl(std::string defaultValue) {
    return RemoteOr(TermsOfUserUrlKey(), std::move(defaultValue));
}
std::string BaseConfig::GetSupportEmail(std::string defaultValue) {
    return RemoteOr(SupportEmailKey(), std::move(defaultValue));
}
std::string BaseConfig::GetHomeUrl(std::string defaultValue) { return RemoteOr(HomeUrlKey(), std::move(defaultValue)); }

Ref<IAppBrandConfig> AppBrandConfigFactory::Create() const {
    // BaseConfig stores its own copy of the row, so it does not depend on this temporary list. A
    // new brand needs a row in the list and a case in the iOS factory below; with only one of
    // them, the other factory throws.
    for (const BaseConfig::Values& values : {ConfigTavo, ConfigTavoAcad, ConfigZuvoQuenth, ConfigTavoOU})
        if (values.brand == CurrentBrand) return New<BaseConfig>(values);
    throw std::invalid_argument(UnknownBrand);
}

Ref<IAppBrandConfigIos> AppBrandConfigIosFactory::Create() const {
    // There is no default case, which lets compilers warn about a brand that is not handled. A
    // value without a case falls through to the throw.
    switch (CurrentBrand) {
        case VornAppBrand::TAVO: return ConfigIosTavo();
        case VornAppBrand::TAVOACAD: return ConfigIosTavoAcad();
        case VornAppBrand::ZUVOQUENTH: return ConfigIosZuvoQuenth();
        case VornAppBrand::TAVOOU: return ConfigIosTavoOU();
    }
    throw std::invalid_argument(UnknownBrand);
}

}  // namespace Tavo::ToolKit
