#pragma once

#include <exception>
#include <string_view>

#include "services/logging/log_level.h"
#include "services/logging/log_source.h"

namespace Tavo::ToolKit {

/// Writes messages somewhere. It is called under the logging lock, on the thread that logs; the exception may be null.
class ILoggerTarget {
public:
    virtual ~ILoggerTarget() = default;
    virtual void Log(LogLevel level, const LogSource& source, const LogTag& tag, std::string_view message,
                     const std::exception* exception) = 0;
};

}  // namespace Tavo::ToolKit
