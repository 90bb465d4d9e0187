/*
 * Loads the game scene, polls once a frame until the callback reports it, and then enters the
 * gallery.
 */
#include "app_flow/states/load_game_scene_state.h"

#include "app_flow/managers/scene_loader_manager.h"
#include "app_flow/states/gallery_state.h"
#include "engine/assets/resources.h"

namespace Tavo::Plimsy {

LoadGameSceneState::LoadGameSceneState(Ref<ISceneLoaderManager> sceneLoaderManager, Ref<IStateMachine> stateMachine)
    : sceneLoaderManager(std::move(sceneLoaderManager)), stateMachine(std::move(stateMachine)) {}

Routine LoadGameSceneState::Enter() {
    Resources::UnloadUnusedAssets();
    sceneLoaderManager->Load(GameSceneName, [this] { sceneLoaded = true; });
    while (!sceneLoaded) co_await NextFrame();
    // GameLoad as the origin lets the gallery show its Start meeting, unless a marketing option is
    // set.
    stateMachine->Enter<GalleryState>(GalleryPayload{.From = StateId::GameLoad});
}

}  // namespace Tavo::Plimsy
