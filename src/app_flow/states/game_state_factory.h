#pragma once

#include "app_flow/common/toolkit.h"
#include "interaction/windows/state_machine.h"

namespace Tavo {
class Container;
}

namespace Tavo::Plimsy {

/// Hands out the container's single instance of each state, which is made when it is first asked for.
class GameStateFactory : public StateFactory {
public:
    void Construct(Ref<Container> container);

private:
    /// The container owns this factory, so the register only points at it.
    template <class... TState>
    void BuildStatesRegister(Container& container);
};

}  // namespace Tavo::Plimsy
