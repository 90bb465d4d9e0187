#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/function_ref.h"
#include "services/logging/log_level.h"
#include "services/logging/log_source.h"

namespace Tavo::ToolKit {

/// A logger. Every level takes a message, which is written as it is; or a "{0}" format with its arguments, one by one
/// or as a list; or a function that makes the message. No text is built for a message that the filters refuse.
class ILog {
public:
    virtual ~ILog() = default;

    template <class... Parts>
    void Debug(const Parts&... parts) const {
        Write(LogLevel::Debug, parts...);
    }
    template <class... Parts>
    void Info(const Parts&... parts) const {
        Write(LogLevel::Info, parts...);
    }
    template <class... Parts>
    void Warning(const Parts&... parts) const {
        Write(LogLevel::Warning, parts...);
    }
    /// Also takes an exception, alone or followed by a message.
    template <class First, class... Parts>
    void Error(const First& first, const Parts&... parts) const {
        if constexpr (std::derived_from<First, std::exception> && sizeof...(Parts) > 0) {
            Log(LogLevel::Error, [&] { return Compose(parts...); }, &first, &first);
        } else {
            Write(LogLevel::Error, first, parts...);
        }
    }

    /// The exception, which may be null, reaches the targets but not the filters.
    template <class... Args>
    void LogFormat(LogLevel level, std::string_view format, const std::exception* exception,
                   const Args&... args) const {
        Log(level, [&] { return Compose(format, args...); }, nullptr, exception);
    }

protected:
    virtual void Log(LogLevel level, FunctionRef<std::string()> text, const std::exception* forFilters,
                     const std::exception* forTargets) const = 0;

private:
    template <class... Parts>
    void Write(LogLevel level, const Parts&... parts) const {
        Log(level, [&] { return Compose(parts...); }, nullptr, nullptr);
    }

    template <class Message>
    static std::string Compose(const Message& message) {
        if constexpr (std::invocable<const Message&>) {
            return Compose(message());
        } else if constexpr (std::derived_from<Message, std::exception>) {
            return ExceptionText(message);
        } else {
            return TextOf(message);
        }
    }
    static std::string Compose(std::string_view format, const std::vector<std::string>& args);
    template <class First, class... Rest>
    static std::string Compose(std::string_view format, const First& first, const Rest&... rest) {
        return Format(format, first, rest...);
    }
};

/// The logger of one source and tag, which writes through the kernel.
class LogSystem : public ILog {
public:
    LogSystem(LogSource source, LogTag tag) : source(std::move(source)), tag(std::move(tag)) {}

    const LogTag& Tag() const { return tag; }

private:
    void Log(LogLevel level, FunctionRef<std::string()> text, const std::exception* forFilters,
             const std::exception* forTargets) const override;

    LogSource source;
    LogTag tag;
};

/// Hands out the one logger of each source and tag. Loggers are never destroyed, and any thread may use them.
namespace LogFactory {

ILog& Create(const LogSource& type, const LogTag& tag = {});

template <class T>
ILog& CreateFor(const LogTag& tag = {}) {
    return Create(typeid(T), tag);
}

}  // namespace LogFactory
}  // namespace Tavo::ToolKit
