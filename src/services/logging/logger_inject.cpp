/*
 * Connects logging to the dependency container. The binding methods record filters, targets and
 * the way loggers are made. StaticSystemInstaller then resolves what was bound in Construct and
 * hands it to the kernel in Initialize, so Construct has to run first.
 */
#include "services/logging/logger_inject.h"

#include "services/logging/debug_console_format_log_target.h"
#include "services/logging/engine_log_target.h"

namespace Tavo::ToolKit {
namespace {

/// Pointers that any thread may follow, each of which keeps its service alive.
template <class T>
std::vector<std::shared_ptr<T>> Shared(const std::vector<Ref<T>>& services) {
    std::vector<std::shared_ptr<T>> shared;
    // The pointer owns a heap copy of the Ref but points at the service itself. The kernel
    // compares those addresses, so a service wrapped twice still counts as one.
    for (const Ref<T>& service : services) shared.emplace_back(std::make_shared<Ref<T>>(service), service.Get());
    return shared;
}

}  // namespace

void StaticSystemInstaller::Construct(Ref<Container> container) {
    loggerTargets = Shared(container->ResolveAll<ILoggerTarget>());
    loggerFilters = Shared(container->ResolveAll<ILoggerFilter>());
}

void StaticSystemInstaller::Initialize() {
    LoggerKernel::RegisterTargets(loggerTargets);
    LoggerKernel::RegisterFilters(loggerFilters);
}

LoggerInject& LoggerInject::BindLoggerFactory() {
    // These loggers are made apart from LoggerKernel::For and its map, but write through the same
    // filters and targets.
    container.Bind<ILog>().ForEachUser([](const std::type_info& user) { return New<LogSystem>(user, LogTag()); });
    return *this;
}

LoggerInject& LoggerInject::InitLogger() {
    BindLoggerFactory();
    container.Bind<StaticSystemInstaller>().As<IInitializable>().ExecutionOrder(-20);
    return *this;
}

LoggerInject& LoggerInject::BindFilter(Ref<ILoggerFilter> filter) {
    container.Bind<ILoggerFilter>().FromInstance(std::move(filter));
    return *this;
}

LoggerInject& LoggerInject::BindReleaseFilter(LogLevel level) {
    // The level is captured by value, since the filter outlives this call. With Warning, Info is
    // refused and Error passes.
    return BindFilter(New<FuncFilter>([level](LogLevel message, const auto&...) { return message >= level; }));
}

LoggerInject& LoggerInject::BindEngineLogTarget() { return BindTarget<EngineLogTarget>(); }

LoggerInject DebugConsoleFormatLogInject::BindDebugConsoleFormatLog(LoggerInject inject) {
    return inject.BindTarget<DebugConsoleFormatLogTarget>();
}

void LoggerScriptableInstaller::Describe(Type<LoggerScriptableInstaller>& type) {
    type.Field("ReleaseFilterLogLevel", &LoggerScriptableInstaller::ReleaseFilterLogLevel);
}

void LoggerScriptableInstaller::InstallBindings(Container& container) {
    // This binds no target; while none is registered, the kernel writes to the engine's log.
    LoggingInjectExtension::DiLogger(container).BindReleaseFilter(ReleaseFilterLogLevel).InitLogger();
}

void DebugConsoleFormatLogScriptableInstaller::InstallBindings(Container& container) {
    DebugConsoleFormatLogInject::BindDebugConsoleFormatLog(LoggingInjectExtension::DiLogger(container));
}

}  // namespace Tavo::ToolKit
