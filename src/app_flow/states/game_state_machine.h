#pragma once

#include "app_flow/common/toolkit.h"
#include "interaction/windows/state_machine.h"

namespace Tavo::Plimsy {

/// The state before the first one.
class NullState : public IState {
public:
    Routine Enter() override { return {}; }
    void BeforeExit() override {}
    Routine Exit() override { return {}; }
};

/// Runs the old state's exit and then the new state's entry, on the routine carrier, which outlives scene loads.
///
/// A request is refused while an exit runs, so the first one wins. It is taken while an entry runs: that entry is not
/// cancelled, since its state's exit may be waiting for it.
class GameStateMachine : public Tracked, public IStateMachine {
public:
    void Construct(Ref<IStateFactory> factory);

    /// The state whose entry began last.
    const Ref<IExitState>& ActiveState() const { return activeState; }
    bool IsExiting() const { return exiting; }

private:
    void ChangeState(const std::type_info& stateType, StateEntry enter) override;
    Routine Change(const std::type_info* stateType, StateEntry enter);

    Ref<IStateFactory> stateFactory;
    Ref<IExitState> activeState;
    bool exiting = false;
};

}  // namespace Tavo::Plimsy
