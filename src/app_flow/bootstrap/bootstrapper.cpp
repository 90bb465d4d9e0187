/*
 * Holds steps of the app's start-up: the frame rate and first state, the ban on usage reports, and
 * an object that outlives its scene.
 */
#include "app_flow/bootstrap/bootstrapper.h"

#include <utility>

#include "app_flow/states/logo_state.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"

namespace Tavo::Plimsy {

Bootstrapper::Bootstrapper(Ref<IStateMachine> stateMachine) {
    Time::SetTargetFrameRate(FramesPerSecond);
    // Entering the logo's state here means that making a `Bootstrapper` is enough to set the app
    // going.
    stateMachine->Enter<LogoState>();
}

void EngineAnalyticsDisabler::Disable() {
    Device::Current().usageReporting = {.analytics = false,
                                        .deviceStatistics = false,
                                        .initializeOnStartup = false,
                                        .limitUserTracking = true,
                                        .performanceReporting = false};
}

void FacebookInitializator::WhenCreated() {
    // `exchange` sets the flag and returns its old value, so only the first instance sees false.
    if (!std::exchange(IsInitialized, true)) sceneObject().SurviveSceneLoads();
}

}  // namespace Tavo::Plimsy
