/*
 * Builds the choose screen from the model's templates, the controller first and then the input
 * system, and unloads them in the reverse order; Dispose relies on CreateModule having made both.
 */
#include "app_flow/choose/choose_factory.h"

#include "engine/scene/instantiate.h"

namespace Tavo::Plimsy {

Ref<ChooseModuleController> ChooseFactory::CreateModule() {
    CreateController();
    CreateInput();
    return controller;
}

void ChooseFactory::CreateController() {
    controller = Instantiate(model->ModuleData().chooseModule);
    controller->sceneObject().SetActive(true);
    controller->Initialize(model);
}

void ChooseFactory::CreateInput() {
    inputSystem = Instantiate(model->ModuleData().gameInputSystem);
    inputSystem->sceneObject().SetActive(true);
    inputSystem->Initialize(input);
}

void ChooseFactory::Dispose() {
    inputSystem->Unload();
    controller->Unload();
}

}  // namespace Tavo::Plimsy
