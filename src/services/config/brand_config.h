#pragma once

#include <string>

#include "engine/core/ref.h"
#include "foundation/enums/toolkit_enums.h"
#include "services/keys/analytics_key.h"

namespace Tavo::ToolKit {

/// What differs between the brands that an app is published under.
class IAppBrandConfig {
public:
    virtual ~IAppBrandConfig() = default;

    virtual VornAppBrand Brand() const = 0;
    virtual std::string PrivacyPolicyUrl() const = 0;
    virtual std::string TermsOfUseUrl() const = 0;
    virtual std::string SupportEmail() const = 0;
    virtual std::string HomeUrl() const = 0;
    virtual std::string CompanyName() const = 0;
    virtual std::string DefaultBundleIdPrefix() const = 0;
    virtual std::string OvhStorageAccount() const = 0;
};

/// A brand's accounts for iOS builds.
class IAppBrandConfigIos {
public:
    virtual ~IAppBrandConfigIos() = default;

    virtual std::string MarketingCampaignProviderId() const = 0;
    virtual std::string TeamId() const = 0;
};

/// Knows the brand that the app is built for.
class IBrandHolder {
public:
    virtual ~IBrandHolder() = default;
    virtual VornAppBrand Brand() const = 0;
};

/// A brand's configuration from its row of values. Remote configuration may replace its addresses at any time.
class BaseConfig : public IAppBrandConfig {
public:
    static constexpr const char* DefaultStorageAccount = "5d1c0e7a94b24f6380c3ae19f7d2b648";

    /// The packaged values of one brand.
    struct Values {
        VornAppBrand brand;
        const char* domain;
        const char* companyName;
        const char* bundleIdPrefix;
        const char* storageAccount = DefaultStorageAccount;
        /// Of the home page and the privacy policy; the terms of use are always on https.
        const char* scheme = "http";
    };

    explicit BaseConfig(const Values& values) : values(values) {}

    static AnalyticsKey SupportEmailKey();
    static AnalyticsKey HomeUrlKey();
    static AnalyticsKey PrivacyPolicyUrlKey();
    static AnalyticsKey TermsOfUserUrlKey();

    VornAppBrand Brand() const override { return values.brand; }
    std::string PrivacyPolicyUrl() const override;
    std::string TermsOfUseUrl() const override;
    std::string SupportEmail() const override;
    std::string HomeUrl() const override;
    std::string CompanyName() const override { return values.companyName; }
    std::string DefaultBundleIdPrefix() const override { return values.bundleIdPrefix; }
    std::string OvhStorageAccount() const override { return values.storageAccount; }

    static std::string GetNotEmptyStringValue(std::string first, std::string second);
    /// The remote text, unless that is empty.
    static std::string GetPrivacyPolicyUrl(std::string defaultValue);
    static std::string GetTermsOfUseUrl(std::string defaultValue);
    static std::string GetSupportEmail(std::string defaultValue);
    static std::string GetHomeUrl(std::string defaultValue);

private:
    Values values;
};

/// Makes the configuration of the brand that it was given; `Create` throws for an unknown one.
class AppBrandConfigFactory {
public:
    explicit AppBrandConfigFactory(VornAppBrand brand) : CurrentBrand(brand) {}
    explicit AppBrandConfigFactory(const Ref<IBrandHolder>& holder) : CurrentBrand(holder->Brand()) {}

    Ref<IAppBrandConfig> Create() const;

    const VornAppBrand CurrentBrand;
};

/// The same for the iOS accounts.
class AppBrandConfigIosFactory {
public:
    explicit AppBrandConfigIosFactory(VornAppBrand brand) : CurrentBrand(brand) {}
    explicit AppBrandConfigIosFactory(const Ref<IBrandHolder>& holder) : CurrentBrand(holder->Brand()) {}

    Ref<IAppBrandConfigIos> Create() const;

    const VornAppBrand CurrentBrand;
};

namespace AppCommonConfig {

inline Ref<IAppBrandConfig> GetBrandConfig(VornAppBrand brand) { return AppBrandConfigFactory(brand).Create(); }
inline Ref<IAppBrandConfigIos> GetBrandConfigIos(VornAppBrand brand) {
    return AppBrandConfigIosFactory(brand).Create();
}

}  // namespace AppCommonConfig
}  // namespace Tavo::ToolKit
