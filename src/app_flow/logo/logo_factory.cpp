/*
 * Instantiates the logo's controller and input system from the model's templates, switching each
 * on before initializing it. The caller receives only the controller; the input system is kept
 * here for Dispose. Dispose uses both without a test, so CreateModule must have run first.
 */
#include "app_flow/logo/logo_factory.h"

#include "engine/scene/instantiate.h"

namespace Tavo::Plimsy {

Ref<LogoModuleController> LogoFactory::CreateModule() {
    CreateController();
    CreateInput();
    return controller;
}

void LogoFactory::CreateController() {
    controller = Instantiate(model->ModuleData().logoModule);
    controller->sceneObject().SetActive(true);
    controller->Initialize(model);
}

void LogoFactory::CreateInput() {
    inputSystem = Instantiate(model->ModuleData().gameInputSystem);
    inputSystem->sceneObject().SetActive(true);
    inputSystem->Initialize(input);
}

void LogoFactory::Dispose() {
    controller->Unload();
    inputSystem->Unload();
}

}  // namespace Tavo::Plimsy
