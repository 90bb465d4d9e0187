#pragma once

#include <stdexcept>

#include "engine/core/engine_log.h"
#include "services/logging/logger_target.h"

namespace Tavo::ToolKit {

/// Writes "tag: message" to the engine's log, with a stack trace when it comes from another thread than the main one.
class EngineLogTarget : public ILoggerTarget {
public:
    void Log(LogLevel level, const LogSource& source, const LogTag& tag, std::string_view message,
             const std::exception* exception) override;

    static void LogMessage(LogLevel level, const LogTag& tag, std::string_view message, const std::exception* exception,
                           bool appendStackTrace);
};

/// A handler of the engine's log that passes everything on to the kernel's filters and targets.
class EngineLogForwarding : public ILogHandler {
public:
    void Write(LogType type, std::string_view message) override { LogFormat(type, message); }
    void WriteException(const std::exception& exception) override { LogException(exception); }

    static void LogFormat(LogType type, std::string_view message);
    static void LogException(const std::exception& exception);
};

/// Logging could not be set up.
class LoggerInitializeException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The way out of the kernel.
namespace EngineLogger {

/// The handler that the engine had at first. The first call routes the engine's log into the kernel in its place.
ILogHandler& Logger();

}  // namespace EngineLogger
}  // namespace Tavo::ToolKit
