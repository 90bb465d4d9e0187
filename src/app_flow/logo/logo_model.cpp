/*
 * Holds the logo's settings and reports its opening and closing to analytics. LogoModel fetches
 * the asset and the analytics composer once, in its constructor, and answers from them afterwards.
 * LogoModuleEntity instead copies the asset's values into constant members.
 */
#include "app_flow/logo/logo_model.h"

#include "app_flow/analytics/composers.h"
#include "app_flow/logo/logo_module_controller.h"
#include "app_flow/managers/game_input_system.h"
#include "engine/core/type.h"

namespace Tavo::Plimsy {

void LogoModuleDataHolder::Describe(Type<LogoModuleDataHolder>& type) {
    type.Field("loadFromLogoInEditor", &LogoModuleDataHolder::loadFromLogoInEditor)
        .Field("logoSceneName", &LogoModuleDataHolder::logoSceneName)
        .Field("delayForSkipLogo", &LogoModuleDataHolder::delayForSkipLogo)
        .Field("logoModule", &LogoModuleDataHolder::logoModule)
        .Field("gameInputSystem", &LogoModuleDataHolder::gameInputSystem);
}

// Later changes to the holder's name, delay or flag do not show here, while the two templates are
// references to the same objects. The holder is read without a test, so it must be set.
LogoModuleEntity::LogoModuleEntity(const Ref<LogoModuleDataHolder>& holder)
    : LoadFromLogoInEditor(holder->loadFromLogoInEditor),
      LogoSceneName(holder->logoSceneName),
      DelayForSkipLogo(holder->delayForSkipLogo),
      LogoModule(holder->logoModule),
      GameInputSystem(holder->gameInputSystem) {}

// Both managers are used only during construction, so they must be set and able to supply the
// asset and the composer by then.
LogoModel::LogoModel(Ref<IStaticDataManager> staticDataManager, Ref<IAnalyticsManager> analyticsManager)
    : moduleData(staticDataManager->Get<LogoModuleDataHolder>()),
      logoAnalytics(analyticsManager->GetGameAnalytics<LogoAnalytics>()) {}

void LogoModel::OnOpenLogo() { logoAnalytics->SendOpenEvent(); }

void LogoModel::OnCloseLogo() { logoAnalytics->SendCloseEvent(); }

}  // namespace Tavo::Plimsy
