#pragma once

#include <functional>
#include <set>
#include <string>

#include "services/logging/logger_target.h"

namespace Tavo::ToolKit {

/// Writes "[module,tag] message" to the engine's log, always from the main thread. A line logged on another thread
/// is written at the dispatcher's next step, with the stack trace of that point after the message.
class DebugConsoleFormatLogTarget : public ILoggerTarget {
public:
    void Log(LogLevel level, const LogSource& source, const LogTag& tag, std::string_view message,
             const std::exception* exception) override;

    /// A message that starts with "[" has a prefix of its own and gets none.
    virtual std::string FormatMessage(const LogSource& source, const LogTag& tag, std::string_view message,
                                      const std::exception* exception) const;
    std::string TypeToString(const LogSource& type) const;

    /// Removes the text from the names of modules.
    void AddExclude(std::string text) { excludeFromNames.insert(std::move(text)); }
    /// Names the sources; where it answers the empty text, the module's name stands.
    void SetTypeFormatter(std::function<std::string(const LogSource&)> formatter) {
        customTypeFormatter = std::move(formatter);
    }

private:
    /// What follows the message of a line that comes with an exception.
    static std::string ExceptionPart(const std::exception& exception);

    std::set<std::string> excludeFromNames = {"Tavo.ToolKit.", "Tavo.Legacy."};
    std::function<std::string(const LogSource&)> customTypeFormatter;
};

/// Registers the console's target, once, without a container.
namespace DebugConsoleFormatLogTargetBootstrap {

bool Initialized();
void Configure();

}  // namespace DebugConsoleFormatLogTargetBootstrap
}  // namespace Tavo::ToolKit
