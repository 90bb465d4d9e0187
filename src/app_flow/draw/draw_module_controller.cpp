/*
 * Moves the drawing screen along by mediator results: UiShown makes the character and starts its
 * drawing, its completion is sent on as Drawn, and UiHidden leaves for ToPlay. Initialize has to
 * come first, and after Stop a late UiShown makes no character.
 */
#include "app_flow/draw/draw_module_controller.h"

#include "app_flow/draw/draw_model.h"
#include "app_flow/playables/character_staging.h"

namespace Tavo::Plimsy {

void DrawModuleController::Initialize(Ref<IDrawModel> drawModel, Ref<IDrawFactory> drawFactory) {
    model = std::move(drawModel);
    factory = std::move(drawFactory);
    isStopped = false;
    SetStageColor(model->CameraColor());
}

void DrawModuleController::MediatorAction(DrawResultType result) {
    if (result == DrawResultType::UiShown) InitializeCharacter();
    if (result == DrawResultType::UiHidden) command->Execute(ModuleExitType::ToPlay);
}

void DrawModuleController::InitializeCharacter() {
    if (!factory || isStopped) return;
    drawnCharacter = factory->CreateDrawCharacter();
    if (!drawnCharacter) return;
    // The character can outlive this controller, so the callback tests its reference before it
    // reports.
    drawnCharacter->StartDraw([self = Ref<DrawModuleController>(this)] {
        if (self) self->mediator->Execute(DrawResultType::Drawn);
    });
    model->UpdateActiveCharacter(drawnCharacter);
}

void DrawModuleController::Stop() {
    isStopped = true;
    if (drawnCharacter) drawnCharacter->Stop();
}

void DrawModuleController::Unload() {
    // Children are destroyed with their parent, so the character is moved to the scene's root
    // first.
    if (drawnCharacter) drawnCharacter->GetSceneObject().transform().SetParent(nullptr);
    Destroy(sceneObject());
}

}  // namespace Tavo::Plimsy
