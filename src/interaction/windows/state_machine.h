#pragma once

#include <concepts>
#include <functional>
#include <typeindex>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Tavo::ToolKit {

/// A state is left in two steps: one at once, then one that may take frames.
class IExitState {
public:
    virtual ~IExitState() = default;
    virtual void BeforeExit() = 0;
    virtual Routine Exit() = 0;
};

/// A state that needs nothing to be entered.
class IState : public virtual IExitState {
public:
    virtual Routine Enter() = 0;
};

/// A state that is entered with a payload.
template <class T>
class IPayloadState : public virtual IExitState {
public:
    virtual Routine Enter(T payload) = 0;
};

/// Changes between states, which are named by their types.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    template <std::derived_from<IState> TState>
    void Enter() {
        ChangeState(typeid(TState), [](IExitState& state) { return dynamic_cast<IState&>(state).Enter(); });
    }

    template <class TState, class TPayload>
        requires std::derived_from<TState, IPayloadState<TPayload>>
    void Enter(TPayload payload) {
        ChangeState(typeid(TState), [payload = std::move(payload)](IExitState& state) {
            return dynamic_cast<IPayloadState<TPayload>&>(state).Enter(payload);
        });
    }

protected:
    /// Makes the routine that enters the new state, with its payload if it has one.
    using StateEntry = std::function<Routine(IExitState& state)>;

    virtual void ChangeState(const std::type_info& stateType, StateEntry enter) = 0;
};

/// Hands out states by their type.
class IStateFactory {
public:
    virtual ~IStateFactory() = default;

    /// Unset when the state made for `T` is of another type.
    template <std::derived_from<IExitState> T>
    Ref<T> GetState() {
        return Create(typeid(T)).template As<T>();
    }

    /// Throws for a type that the factory does not know.
    virtual Ref<IExitState> Create(const std::type_info& type) = 0;
};

/// A state factory over a table of creation functions, which the derived factory fills.
class StateFactory : public IStateFactory {
public:
    Ref<IExitState> Create(const std::type_info& type) override;

protected:
    StateFactory() = default;

    std::unordered_map<std::type_index, std::function<Ref<IExitState>()>> States;
};

}  // namespace Tavo::ToolKit
