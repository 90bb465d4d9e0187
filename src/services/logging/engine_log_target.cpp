/*
 * Joins the logging kernel to the engine's log in both directions. The target writes records out
 * to the handler that the engine had at first, while the forwarding handler, installed in its
 * place, passes what is logged through the engine into the kernel. The first call of
 * EngineLogger::Logger() makes the exchange.
 */
#include "services/logging/engine_log_target.h"

#include "services/logging/engine_dispatcher_extension.h"
#include "services/logging/exception_extension.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit {
namespace {

const ILog& LogInstance() {
    static const ILog& log = LogFactory::CreateFor<EngineLogForwarding>();
    return log;
}

std::shared_ptr<ILogHandler> CreateLogger() {
    auto initial = EngineLog::Handler();
    // A forwarding handler taken for the first one would send the kernel's own output back into
    // the kernel.
    if (dynamic_cast<EngineLogForwarding*>(initial.get()))
        throw LoggerInitializeException("Failed initialize logHandler cause it already EngineLogForwarding");
    EngineLog::SetHandler(std::make_shared<EngineLogForwarding>());
    return initial;
}

}  // namespace

void EngineLogTarget::Log(LogLevel level, const LogSource&, const LogTag& tag, std::string_view message,
                          const std::exception* exception) {
    LogMessage(level, tag, message, exception, !EngineDispatcherExtension::IsMainThread());
}

void EngineLogTarget::LogMessage(LogLevel level, const LogTag& tag, std::string_view message,
                                 const std::exception* exception, bool appendStackTrace) {
    std::string text = tag && !tag->empty() ? *tag + ": " : "";
    text += message;
    if (exception) text += ExceptionExtension::ToFormattedString(*exception) + '\n';
    if (appendStackTrace) text += EngineLog::StackTrace() + '\n';
    EngineLogger::Logger().Write(LogLevelExtensions::ToEngine(level), text);
}

void EngineLogForwarding::LogFormat(LogType type, std::string_view message) {
    LogInstance().LogFormat(LogLevelExtensions::ToLogger(type), message, nullptr);
}

void EngineLogForwarding::LogException(const std::exception& exception) { LogInstance().Error(exception); }

ILogHandler& EngineLogger::Logger() {
    // The static runs CreateLogger once, even with several threads calling; if it throws, the next
    // call tries again. The pointer is never deleted, so the handler can still be used while other
    // statics are destroyed at exit.
    static const auto* loggerInstance = new std::shared_ptr(CreateLogger());
    return **loggerInstance;
}

}  // namespace Tavo::ToolKit
