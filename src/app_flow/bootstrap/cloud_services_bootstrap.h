#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/inject/container.h"
#include "foundation/threading/routine_helper.h"

namespace Tavo::Plimsy {

class ICrossPromoManager;

/// Starts the remote configuration for a build that wants it. The app's installers do not bind it.
class CloudServicesBootstrap : public IInitializable {
public:
    explicit CloudServicesBootstrap(Ref<IRoutineRunner> routineRunner) : routineRunner(std::move(routineRunner)) {}

    void Initialize() override {}
    /// Starts the registered providers, and throws when there is none. The engine's own joins a few frames later.
    void ConfigureRemoteConfig();

private:
    static constexpr int framesForFirebaseInitalizationTry = 3;

    static Routine EngineRemoteConfigInitialize();

    Ref<IRoutineRunner> routineRunner;
    RoutineHandle routine;
};

/// The start-up of a build that waits for its remote configuration. The app does not.
namespace ToolkitLoader {

/// Sends the log to the console, waits for the configuration, and then loads the promotions.
Routine StartInitialize(Ref<ICrossPromoManager> promoManager, Action onLoaded);

}  // namespace ToolkitLoader

}  // namespace Tavo::Plimsy
