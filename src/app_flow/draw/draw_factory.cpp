/*
 * Builds the drawing controller from the model's template and, later, the character as a child of
 * it. CreateModule hands this factory to the controller, which calls back for the character once
 * the window's controls are shown. The module therefore has to exist first, and without it no
 * character is made.
 */
#include "app_flow/draw/draw_factory.h"

#include "app_flow/playables/character_staging.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/ready_sprites.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {

Ref<DrawModuleController> DrawFactory::CreateModule() {
    controller = Instantiate(model->ModuleData()->drawModuleController);
    controller->sceneObject().SetActive(true);
    controller->Initialize(model, this);
    // Forgets the character of an earlier drawing, so that DrawingCharacter is unset until the new
    // one is made.
    drawingCharacter = nullptr;
    return controller;
}

Ref<IDrawn> DrawFactory::CreateDrawCharacter() {
    if (!controller) return nullptr;
    const Ref<SceneObject> character = Instantiate(model->GetDrawCharacterPreset(), controller->transform());
    ApplyDrawScale(*character, ToolKit::LogFactory::CreateFor<DrawFactory>());
    character->AddComponent<ReadySprites>();
    character->SetActive(true);
    return drawingCharacter = character->GetComponent<IDrawn>();
}

Ref<SceneObject> DrawFactory::DrawingCharacter() const {
    return drawingCharacter ? &drawingCharacter->GetSceneObject() : nullptr;
}

void DrawFactory::Unload() {
    // The controller moves the character out from below itself before it is destroyed, which is
    // why Dispose has to unload the character separately.
    if (controller) controller->Unload();
}

void DrawFactory::Dispose() {
    Unload();
    if (drawingCharacter) drawingCharacter->Unload();
}

}  // namespace Tavo::Plimsy
