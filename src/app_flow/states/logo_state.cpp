/*
 * Loads the logo's scene, connects its module and then loads the audio bundles, while the child
 * may already ask to go on. Two flags order this: sceneLoaded lets Enter continue, and
 * toolkitInitialized lets Exit continue.
 */
#include "app_flow/states/logo_state.h"

#include "app_flow/logo/logo_factory.h"
#include "app_flow/managers/scene_loader_manager.h"
#include "app_flow/states/load_game_scene_state.h"
#include "interaction/audio/audio_manager.h"

namespace Tavo::Plimsy {

LogoState::LogoState(Ref<LogoModel> model, Ref<LogoFactory> factory, Ref<IFadingManager> fader,
                     Ref<ISceneLoaderManager> sceneLoaderManager, Ref<IStateMachine> stateMachine,
                     Ref<IGameInput> input, Ref<IAudioManager> audioManager)
    : BaseState(std::move(fader)),
      model(std::move(model)),
      factory(std::move(factory)),
      sceneLoaderManager(std::move(sceneLoaderManager)),
      stateMachine(std::move(stateMachine)),
      input(std::move(input)),
      audioManager(std::move(audioManager)) {}

// Unlike the other entries this one always runs to its end, which the exit waits for.
Routine LogoState::Enter() {
    exitInProgress = sceneLoaded = toolkitInitialized = false;
    // The flags are reset before this call, as its callback sets sceneLoaded.
    LoadFromLogo();
    while (!sceneLoaded) co_await NextFrame();
    audioManager->LoadBundles();
    toolkitInitialized = true;
}

void LogoState::LoadFromLogo() {
    sceneLoaderManager->Load(model->ModuleData().logoSceneName, [this] {
        // The module is made in the callback, once the scene is there. From here a command can
        // arrive before the bundles are loaded.
        factory->CreateModule()->SetCommand(command);
        input->SetEnabled(true);
        sceneLoaded = true;
    });
}

void LogoState::BeforeExit() {
    exitInProgress = true;
    input->SetEnabled(false);
}

// Leaving early must not overtake LoadBundles in Enter, so the fade waits for it.
Routine LogoState::Exit() {
    while (!toolkitInitialized) co_await NextFrame();
    co_await FadeOut(FadingColor);
    factory->Dispose();
}

void LogoState::CommandAction(ModuleExitType exitType) {
    if (!exitInProgress && exitType == ModuleExitType::ToGallery) stateMachine->Enter<LoadGameSceneState>();
}

}  // namespace Tavo::Plimsy
