/*
 * Holds the current brand's two configurations in globals and forwards free functions to them.
 * Init has to run before the getters. Each getter asks the configuration again instead of keeping
 * its text, so replaced remote addresses show up without another Init.
 */
#include "services/config/app_config.h"

namespace Tavo::ToolKit::AppConfig {
namespace {

Ref<IAppBrandConfig> current;
Ref<IAppBrandConfigIos> currentIos;

}  // namespace

// Both configurations are made before either global is assigned; an unknown brand throws and
// leaves the previous pair in place.
void Init(VornAppBrand brand) { Init(GetBrandConfig(brand), GetBrandConfigIos(brand)); }

void Init(Ref<IAppBrandConfig> brandConfig, Ref<IAppBrandConfigIos> brandConfigIos) {
    current = std::move(brandConfig);
    currentIos = std::move(brandConfigIos);
}

VornAppBrand CurrentBrand() { return current->Brand(); }
std::string PrivacyPolicyUrl() { return current->PrivacyPolicyUrl(); }
std::string TermsOfUseUrl() { return current->TermsOfUseUrl(); }
std::string SupportEmail() { return current->SupportEmail(); }
std::string HomeUrl() { return current->HomeUrl(); }
std::string DefaultBundleIdPrefix() { return current->DefaultBundleIdPrefix(); }
std::string GetCompanyName() { return current->CompanyName(); }
std::string OVHStorageAccount() { return current->OvhStorageAccount(); }

std::string MarketingCampaignProviderId() { return currentIos->MarketingCampaignProviderId(); }
std::string TeamId() { return currentIos->TeamId(); }

}  // namespace Tavo::ToolKit::AppConfig
