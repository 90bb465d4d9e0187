/*
 * Changes from one state to the next: BeforeExit runs at once, while Exit and the new entry follow
 * in a routine.
 */
#include "app_flow/states/game_state_machine.h"

#include <utility>

#include "foundation/threading/routine_helper.h"

namespace Tavo::Plimsy {

void GameStateMachine::Construct(Ref<IStateFactory> factory) {
    stateFactory = std::move(factory);
    activeState = stateFactory->GetState<NullState>();
}

void GameStateMachine::ChangeState(const std::type_info& stateType, StateEntry enter) {
    if (std::exchange(exiting, true)) return;
    activeState->BeforeExit();
    RoutineHelper::StartRoutine(Change(&stateType, std::move(enter)));
}

Routine GameStateMachine::Change(const std::type_info* stateType, StateEntry enter) {
    co_await activeState->Exit();
    // Cleared before the entry, so that a state may request the next one while it is still
    // entering.
    exiting = false;
    activeState = stateFactory->Create(*stateType);
    co_await enter(*activeState);
}

}  // namespace Tavo::Plimsy
