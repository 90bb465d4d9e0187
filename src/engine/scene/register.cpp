/*
 * Hooks the scene system into the engine: registers its types and the loader for template files,
 * and passes the application's pause, focus and quit events on to components.
 */
#include "engine/scene/register.h"

#include "engine/core/application.h"
#include "engine/scene/component_steps.h"
#include "engine/scene/template.h"

namespace Tavo {

void RegisterScene() {
    RegisterTypes<SceneObject, Transform>();
    RegisterAssetLoader(".template.json", Template::Load);

    Application::PauseChanged.Subscribe(ComponentSteps::TellPause);
    Application::FocusChanged.Subscribe(ComponentSteps::TellFocus);
    Application::Quitting.Subscribe(ComponentSteps::TellQuitting);
}

}  // namespace Tavo
