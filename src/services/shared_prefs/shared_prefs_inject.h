#pragma once

#include "engine/inject/container.h"
#include "services/shared_prefs/shared_prefs.h"

/// The two ways to an `ISharedPrefs`.
namespace Tavo::ToolKit::SharedPrefsInject {

inline Container& BindSharedPrefs(Container& container) {
    container.Bind<AndroidShareService>().As<ISharedPrefs>();
    return container;
}

/// For code without injection.
inline ISharedPrefs& CRUTCH_SingletonInstance() {
    static AndroidShareService instance;
    return instance;
}

}  // namespace Tavo::ToolKit::SharedPrefsInject
