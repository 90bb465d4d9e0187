/*
 * Runs the choose screen from Initialize to Unload. Clicks on the buttons become exit commands, so
 * the command has to be set before the first one. Meanwhile the animations play in an endless
 * round: the end of one starts a delay routine, and that routine starts the next.
 */
#include "app_flow/choose/choose_module_controller.h"

#include "engine/core/type.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "interaction/animation/animation_system.h"
#include "interaction/helpers/ui_extensions.h"

namespace Tavo::Plimsy {

void ChooseModuleController::Describe(Type<ChooseModuleController>& type) {
    type.Field("particles", &ChooseModuleController::particles)
        .Field("playAnimationDelay", &ChooseModuleController::playAnimationDelay)
        .Field("animationSystem", &ChooseModuleController::animationSystem)
        .Field("chooseButtons", &ChooseModuleController::chooseButtons)
        .Field("animationsKeys", &ChooseModuleController::animationsKeys);
}

void ChooseModuleController::Initialize(Ref<IChooseModel> model) {
    SetupCamera(model->CameraColor());
    particles->Shape().scale = CameraExtension::GetBounds(*Camera::Main()).Size();
    for (const auto& button : chooseButtons)
        button->OnClicked.Subscribe(this, &ChooseModuleController::ChooseButtonClickedHandler);
    animationIndex = 0;
    PlayAnimation();
}

void ChooseModuleController::Unload() {
    // Ends a pause between two animations, so that it cannot start another one during the
    // teardown.
    playDelay.Stop();
    for (const auto& button : chooseButtons) button->OnClicked.Unsubscribe(this);
    Destroy(sceneObject());
}

void ChooseModuleController::SetupCamera(Color background) {
    if (const Ref<Camera> camera = Camera::Main()) camera->SetBackgroundColor(background);
}

void ChooseModuleController::ChooseButtonClickedHandler(ChooseButton&, const ChooseButtonEventArgs& args) {
    switch (args.ChooseButtonType) {
        case ChooseButtonType::ToDraw: return command->Execute(ModuleExitType::ToDraw);
        case ChooseButtonType::ToPlay: return command->Execute(ModuleExitType::ToPlay);
    }
}

void ChooseModuleController::PlayAnimation() {
    // The index is raised after use: with two keys it runs 0, 1, and the 2 that follows wraps to 0
    // here. The list needs at least one key, as at() throws on an empty one.
    if (animationIndex >= animationsKeys.size()) animationIndex = 0;
    animationSystem->Play(animationsKeys.at(animationIndex++), [self = Ref<ChooseModuleController>(this)] {
        // The animation may end after the controller has gone, so the reference is tested first.
        // The handle is kept for Unload to stop.
        if (self) self->playDelay = self->StartRoutine(self->DelayAnimationPlay());
    });
}

Routine ChooseModuleController::DelayAnimationPlay() {
    co_await Seconds(playAnimationDelay);
    PlayAnimation();
}

}  // namespace Tavo::Plimsy
