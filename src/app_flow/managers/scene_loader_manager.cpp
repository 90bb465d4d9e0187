/*
 * Switches scenes in a routine that polls a background load once a frame and then calls back. A
 * load that cannot start ends the routine without the callback.
 */
#include "app_flow/managers/scene_loader_manager.h"

#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "foundation/threading/routine_helper.h"

namespace Tavo::Plimsy {

void SceneLoaderManager::Load(std::string sceneName, Action onLoaded) {
    ToolKit::RoutineHelper::StartRoutine(LoadScene(std::move(sceneName), std::move(onLoaded)));
}

// The parameters are taken by value because the routine's frame must own them: it can outlive the
// call to Load.
Routine SceneLoaderManager::LoadScene(std::string sceneName, Action onLoaded) {
    if (Scene::Running().Name() != sceneName) {
        const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(sceneName);
        if (!load) co_return;
        while (!load->isDone) co_await NextFrame();
    }
    if (onLoaded) onLoaded();
}

}  // namespace Tavo::Plimsy
