/*
 * Creates the play screen's module and character and unloads them together. CreateModule has to
 * run first, because CreateCharacter places the character under the controller's transform.
 */
#include "app_flow/play/play_factory.h"

#include "app_flow/playables/character_staging.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/ready_sprites.h"
#include "services/logging/log.h"

namespace Tavo::Plimsy {

Ref<PlayModuleController> PlayFactory::CreateModule() {
    controller = Instantiate(model->ModuleData()->playModule);
    controller->sceneObject().SetActive(true);
    controller->Initialize(*model, *this);
    return controller;
}

Ref<IPlayable> PlayFactory::CreateCharacter() {
    Ref<SceneObject> object = model->ActiveCharacterInstance();
    // An instance that the model already holds is moved under the module and kept as it is;
    // otherwise a new one is made from the preset.
    if (object) {
        object->transform().SetParent(controller->transform());
    } else {
        object = Instantiate(model->GetCharacterPreset(), controller->transform());
        object->AddComponent<ReadySprites>();
        object->SetActive(true);
    }
    // Applies to both cases, so a reused character is scaled here as well.
    ApplyDrawScale(*object, ToolKit::LogFactory::CreateFor<PlayFactory>());
    return character = object->GetComponent<IPlayable>();
}

void PlayFactory::Dispose() {
    // Each part is checked separately, so this also works when only the module, or nothing, has
    // been created.
    if (controller) controller->Unload();
    if (character) character->Unload();
}

}  // namespace Tavo::Plimsy
