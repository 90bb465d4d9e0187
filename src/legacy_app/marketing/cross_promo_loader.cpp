/*
 * Waits for remote configuration, then reads a comma-separated list of positions and runs one
 * loading step for each supported language. InitGlobalInstances has to come before StartLoadPromo,
 * because the marketing option and the language table are read through the references it fills.
 */
#include "legacy_app/marketing/cross_promo_loader.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::Plimsy {

Routine CrossPromoLoader::LoadWhenConfigured() {
    co_await Until(RemoteConfig::IsInitialized);
    InitGlobalInstances();
    StartLoadPromo();
}

void CrossPromoLoader::InitGlobalInstances() {
    marketingSettings = MarketingSettings::Instance();
    appSettings = AppSettings::Instance();
}

void CrossPromoLoader::StartLoadPromo() {
    const std::string text = RemoteConfig::GetString(PrefsNames::RS_CROSS_ICONS_POSITION, DefaultPosition);
    const auto positions = Strings::Split(text, ',');
    // "!", which switches promotions off, is no number either.
    if (!std::ranges::all_of(positions, [](std::string_view position) { return ParseInt(position).has_value(); }))
        return;
    // The step gets the number of positions, not their values: "1,4,7" passes 3. Without a
    // network, or with a marketing option other than None, the languages are not visited.
    if (CheckNetwork() && IsMarketingOptionNone()) LoadPromoForAllLanguage(static_cast<int>(positions.size()));
}

bool CrossPromoLoader::CheckNetwork() { return Device::Current().IsNetworkReachable(); }

void CrossPromoLoader::LoadPromoForAllLanguage(int count) {
    for (const bool isSupported : appSettings->ui.SupportedLang().Values()) {
        if (isSupported) LoadPromoForCurrentLanguage(count);
    }
}

}  // namespace Tavo::Plimsy
