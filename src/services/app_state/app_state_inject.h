/*
 * Lets `AppState` be bound to a container in a chain of calls, as in
 * `DiAppState(container).BindAppState()`.
 */
#pragma once

#include "engine/inject/container.h"
#include "services/app_state/app_state.h"

namespace Tavo::ToolKit {

/// Binds `AppState`, which needs the settings records.
class AppStateInject {
public:
    explicit AppStateInject(Container& container) : container(container) {}

    AppStateInject& BindAppState() {
        container.Bind<AppState>().OnNewObject("_autoGlobal_AppState").Eager();
        return *this;
    }

private:
    // Not owned: the container has to outlive this object.
    Container& container;
};

namespace AppStateInjectExtension {

inline AppStateInject DiAppState(Container& container) { return AppStateInject(container); }

}  // namespace AppStateInjectExtension
}  // namespace Tavo::ToolKit
