/*
 * Registers a maker for each state under its type, so that the state machine can ask for a state
 * by type_info.
 */
#include "app_flow/states/game_state_factory.h"

#include "app_flow/states/choose_state.h"
#include "app_flow/states/draw_state.h"
#include "app_flow/states/gallery_state.h"
#include "app_flow/states/game_state_machine.h"
#include "app_flow/states/load_game_scene_state.h"
#include "app_flow/states/logo_state.h"
#include "app_flow/states/play_state.h"
#include "engine/inject/container.h"

namespace Tavo::Plimsy {

// The fold adds one entry per type. Nothing is resolved here: the lambda asks the container when
// the state is wanted.
template <class... TState>
void GameStateFactory::BuildStatesRegister(Container& container) {
    (States.emplace(typeid(TState), [&container]() -> Ref<IExitState> { return container.Resolve<TState>(); }), ...);
}

void GameStateFactory::Construct(Ref<Container> container) {
    BuildStatesRegister<NullState, LogoState, LoadGameSceneState, GalleryState, DrawState, ChooseState, PlayState>(
        *container);
}

}  // namespace Tavo::Plimsy
