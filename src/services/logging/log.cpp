/*
 * Sends a logger's messages through the kernel, filters first and then targets, and gets loggers
 * from there.
 */
#include "services/logging/log.h"

#include "services/logging/logger_kernel.h"

namespace Tavo::ToolKit {

std::string ILog::Compose(std::string_view format, const std::vector<std::string>& args) {
    // With no arguments the formatter is skipped, so a "{0}" in the text stays as it is.
    return args.empty() ? std::string(format) : FormatTexts(format, args);
}

void LogSystem::Log(LogLevel level, FunctionRef<std::string()> text, const std::exception* forFilters,
                    const std::exception* forTargets) const {
    if (LoggerKernel::AcceptedByFilter(level, source, tag, forFilters))
        LoggerKernel::LogToTargets(level, source, tag, text(), forTargets);
}

ILog& LogFactory::Create(const LogSource& type, const LogTag& tag) { return LoggerKernel::For(type, tag); }

}  // namespace Tavo::ToolKit
