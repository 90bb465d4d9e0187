/*
 * Starts the remote configuration and the work that depends on it. The registered providers are
 * configured at once, and the engine's own follows from a routine three frames later. The loader's
 * routine only waits for the result, so the configuration must be started elsewhere.
 */
#include "app_flow/bootstrap/cloud_services_bootstrap.h"

#include "app_flow/managers/cross_promo_contract.h"
#include "services/logging/debug_console_format_log_target.h"
#include "services/logging/logger_kernel.h"
#include "services/remote_config/engine_remote_config.h"
#include "services/remote_config/remote_config.h"

namespace Tavo::Plimsy {

void CloudServicesBootstrap::ConfigureRemoteConfig() {
    // Without a provider this throws, before anything has been started.
    RemoteConfigServiceLocator::All();
    routine = routineRunner->StartRoutine(EngineRemoteConfigInitialize());
    RemoteConfigBootstrap::Configure();
}

// Static, so the waiting routine uses nothing of the object that started it.
Routine CloudServicesBootstrap::EngineRemoteConfigInitialize() {
    co_await Frames(framesForFirebaseInitalizationTry);
    EngineRemoteConfigBootstrap::Configure();
}

// Both parameters are taken by value, so the coroutine holds them while it waits. `onLoaded` may
// be empty, and is not called as long as the configuration is not initialized.
Routine ToolkitLoader::StartInitialize(Ref<ICrossPromoManager> promoManager, Action onLoaded) {
    LoggerKernel::RegisterTarget(std::make_shared<DebugConsoleFormatLogTarget>());
    co_await Until(RemoteConfig::IsInitialized);
    promoManager->LoadPromos();
    if (onLoaded) onLoaded();
}

}  // namespace Tavo::Plimsy
