#pragma once

#include "services/config/app_common_config.h"
#include "services/config/brand_config.h"

/// The app-wide constants, and the current brand's configuration for code without injection. The brand's members
/// throw until `Init` has run.
namespace Tavo::ToolKit::AppConfig {

using namespace AppCommonConfig;

void Init(VornAppBrand brand);
void Init(Ref<IAppBrandConfig> brandConfig, Ref<IAppBrandConfigIos> brandConfigIos);

VornAppBrand CurrentBrand();
std::string PrivacyPolicyUrl();
std::string TermsOfUseUrl();
std::string SupportEmail();
std::string HomeUrl();
std::string DefaultBundleIdPrefix();
std::string GetCompanyName();
std::string OVHStorageAccount();

std::string MarketingCampaignProviderId();
std::string TeamId();

}  // namespace Tavo::ToolKit::AppConfig
