/*
 * Turns a log record into one line for the engine's log and has it written on the main thread. A
 * record from that thread is written at once; for any other, the text is made first and the
 * writing is left to the dispatcher. Both ways go through EngineLogger::Logger(), the handler the
 * engine had at first, so a line is not forwarded into the kernel again.
 */
#include "services/logging/debug_console_format_log_target.h"

#include <atomic>

#include "services/logging/engine_dispatcher_extension.h"
#include "services/logging/engine_log_target.h"
#include "services/logging/exception_extension.h"
#include "services/logging/logger_kernel.h"

namespace Tavo::ToolKit {
namespace {

std::atomic<bool> bootstrapInitialized = false;

}  // namespace

void DebugConsoleFormatLogTarget::Log(LogLevel level, const LogSource& source, const LogTag& tag,
                                      std::string_view message, const std::exception* exception) {
    const LogType type = LogLevelExtensions::ToEngine(level);
    if (EngineDispatcherExtension::IsMainThread()) {
        EngineLogger::Logger().Write(type, FormatMessage(source, tag, message, exception));
        return;
    }
    // The text is made here, since the exception is gone when the main thread writes it. The stack trace is that of
    // the main thread, where the line is written.
    EngineDispatcherExtension::Execute([type, line = FormatMessage(source, tag, message, nullptr),
                                        exceptionText = exception ? ExceptionPart(*exception) : ""] {
        // The exception's text was kept apart from the line so that the stack trace can stand
        // between them.
        EngineLogger::Logger().Write(type, line + EngineLog::StackTrace() + exceptionText);
    });
}

std::string DebugConsoleFormatLogTarget::FormatMessage(const LogSource& source, const LogTag& tag,
                                                       std::string_view message,
                                                       const std::exception* exception) const {
    // From the module "Tavo.ToolKit.Shop", the tag "buy" and the message "Sold" comes "[Shop,buy]
    // Sold"; without a tag it is "[Shop] Sold".
    std::string text;
    if (!message.starts_with('['))
        text = tag && !tag->empty() ? Format("[{0},{1}] ", TypeToString(source), *tag)
                                    : Format("[{0}] ", TypeToString(source));
    text += message;
    if (exception) text += ExceptionPart(*exception);
    return text;
}

std::string DebugConsoleFormatLogTarget::ExceptionPart(const std::exception& exception) {
    return ExceptionExtension::ToLogString(exception) + '\n';
}

std::string DebugConsoleFormatLogTarget::TypeToString(const LogSource& type) const {
    if (std::string custom = customTypeFormatter ? customTypeFormatter(type) : ""; !custom.empty()) return custom;
    std::string name = type.Module();
    for (const std::string& excluded : excludeFromNames) {
        // An empty text is found at every position and erasing it removes nothing, so the loop
        // below would never end.
        if (excluded.empty()) continue;
        // The search goes on from the place of the removal, where the rest of the name has moved
        // up, and so finds repeated occurrences as well.
        for (size_t at = 0; (at = name.find(excluded, at)) != std::string::npos;) name.erase(at, excluded.size());
    }
    return name;
}

bool DebugConsoleFormatLogTargetBootstrap::Initialized() { return bootstrapInitialized; }

void DebugConsoleFormatLogTargetBootstrap::Configure() {
    // The exchange sets the flag and returns its old value in one step, so only one of several
    // simultaneous callers registers the target.
    if (!bootstrapInitialized.exchange(true))
        LoggerKernel::RegisterTarget(std::make_shared<DebugConsoleFormatLogTarget>());
}

}  // namespace Tavo::ToolKit
