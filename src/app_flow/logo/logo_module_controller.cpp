/*
 * Runs a countdown and a scenario subscription side by side, and either way out of the logo ends
 * in Complete. Taps count only once the countdown has cleared inputLock. Unload relies on the
 * model that Initialize stores.
 */
#include "app_flow/logo/logo_module_controller.h"

#include <utility>

#include "engine/core/time.h"

namespace Tavo::Plimsy {

void LogoModuleController::Initialize(Ref<ILogoModel> logoModel) {
    model = std::move(logoModel);
    StartRoutine(DelaySkip(model->DelayForSkipLogo()));
    ScenarioStagesEnd::ScenarioEnd.Subscribe(this, &LogoModuleController::OnScenarioEnd);
}

void LogoModuleController::Unload() {
    ScenarioStagesEnd::ScenarioEnd.Unsubscribe(this);
    model->OnCloseLogo();
}

Routine LogoModuleController::DelaySkip(float delay) {
    if (!inputLock) co_return;
    // A delay of 1.0 at 0.4 a frame goes to 0.6, 0.2 and -0.2, so the lock opens after three
    // waits. Zero or less opens it without waiting.
    while (delay > 0) {
        delay -= Time::Delta();
        co_await NextFrame();
    }
    inputLock = false;
    model->OnOpenLogo();
}

void LogoModuleController::OnFingerUp() {
    if (!inputLock) Complete();
}

void LogoModuleController::Complete() {
    // The flag is set before the command runs, so a tap and a scenario end cannot both execute it.
    if (!std::exchange(completed, true)) command->Execute(ModuleExitType::ToGallery);
}

}  // namespace Tavo::Plimsy
