#pragma once

#include "engine/inject/contexts.h"
#include "services/logging/logger_kernel.h"

namespace Tavo::ToolKit {

/// Hands the container's targets and filters to the kernel.
class StaticSystemInstaller : public IInitializable {
public:
    void Construct(Ref<Container> container);
    void Initialize() override;

private:
    LoggerTargets loggerTargets;
    LoggerFilters loggerFilters;
};

/// Binds the parts of logging. The kernel keeps targets and filters for good, so they outlive the container.
class LoggerInject {
public:
    explicit LoggerInject(Container& container) : container(container) {}

    Container& GetContainer() const { return container; }

    /// Every service that asks for an `ILog` gets a new one, with its own type as the source.
    LoggerInject& BindLoggerFactory();
    /// The same, and has the bound targets and filters registered when the container initialises.
    LoggerInject& InitLogger();

    LoggerInject& BindFilter(Ref<ILoggerFilter> filter);
    template <class T>
    LoggerInject& BindFilter() {
        return BindLasting<ILoggerFilter, T>();
    }

    /// Lets messages of this level and above pass.
    LoggerInject& BindReleaseFilter(LogLevel level);
    LoggerInject& BindReleaseFilter(Ref<ILoggerFilter> filter) { return BindFilter(std::move(filter)); }
    template <class T>
    LoggerInject& BindReleaseFilter() {
        return BindFilter<T>();
    }

    LoggerInject& BindEngineLogTarget();
    template <class T>
    LoggerInject& BindTarget() {
        return BindLasting<ILoggerTarget, T>();
    }

private:
    /// What a factory has made is not ended with the container.
    template <class Contract, class T>
    LoggerInject& BindLasting() {
        container.Bind<Contract>().FromFactory([](Container& from) { return from.Create<T>(); });
        return *this;
    }

    Container& container;
};

namespace LoggingInjectExtension {

inline LoggerInject DiLogger(Container& container) { return LoggerInject(container); }

}  // namespace LoggingInjectExtension

namespace DebugConsoleFormatLogInject {

LoggerInject BindDebugConsoleFormatLog(LoggerInject inject);

}  // namespace DebugConsoleFormatLogInject

/// Installs logging with a lowest level.
class LoggerScriptableInstaller : public InstallerAsset {
public:
    static void Describe(Type<LoggerScriptableInstaller>& type);
    void InstallBindings(Container& container) override;

    LogLevel ReleaseFilterLogLevel = LogLevel::Info;
};

/// Installs the debug console's target.
class DebugConsoleFormatLogScriptableInstaller : public InstallerAsset {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace Tavo::ToolKit
