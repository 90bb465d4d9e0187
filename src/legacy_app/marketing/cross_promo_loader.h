#pragma once

#include <vector>

#include "app_flow/keys/marketing_settings.h"
#include "app_flow/keys/prefs_names.h"
#include "engine/scene/component.h"
#include "services/settings/app_settings.h"

namespace Tavo::Plimsy {

/// Once remote configuration is ready, reads where the carousel has promotions, and goes through the languages for
/// which they would be loaded. There is no promotional content to load.
class CrossPromoLoader : public Component {
public:
    static constexpr const char* DefaultPosition = PrefsNames::DefaultCrossIconsPosition;

    void InitGlobalInstances();
    void StartLoadPromo();
    static bool CheckNetwork();
    bool IsMarketingOptionNone() const { return marketingSettings->Option == MarketingOption::None; }
    void LoadPromoForAllLanguage(int count);
    /// The step for one language, which has nothing to fetch.
    virtual void LoadPromoForCurrentLanguage(int /*count*/) {}

private:
    void WhenCreated() override { sceneObject().SurviveSceneLoads(); }
    void WhenStarted() override { StartRoutine(LoadWhenConfigured()); }
    Routine LoadWhenConfigured();

    Ref<MarketingSettings> marketingSettings;
    Ref<AppSettings> appSettings;
};

}  // namespace Tavo::Plimsy
