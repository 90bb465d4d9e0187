/*
 * Chooses whether questions about installed apps are answered by the device or by a list. Each
 * binding call registers one implementation as `IApplicationInstallInfo` and returns the same
 * object, so that calls can be chained.
 */
#pragma once

#include "engine/inject/container.h"
#include "services/system/application_info.h"

namespace Tavo::ToolKit {

/// Binds `IApplicationInstallInfo`.
class UtilitiesSystemInject {
public:
    explicit UtilitiesSystemInject(Container& container) : container(container) {}

    UtilitiesSystemInject& BindApplicationInstallInfo() { return Bind<ApplicationInstallInfo>(); }
    UtilitiesSystemInject& BindInstalledInfo() { return BindApplicationInstallInfo(); }
    UtilitiesSystemInject& BindSimulatedApplicationInfo() { return Bind<SimulatedApplicationInfo>(); }

private:
    template <class T>
    UtilitiesSystemInject& Bind() {
        // `template` is needed because the type that `Bind<T>()` returns depends on `T`.
        container.Bind<T>().template As<IApplicationInstallInfo>();
        return *this;
    }

    // Only referred to, so the container must outlive this object.
    Container& container;
};

namespace UtilitiesSystemInjectExtension {

inline UtilitiesSystemInject DiApplicationInstallInfo(Container& container) { return UtilitiesSystemInject(container); }

}  // namespace UtilitiesSystemInjectExtension
}  // namespace Tavo::ToolKit
