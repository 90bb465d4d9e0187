/*
 * Defines the test that the kernel puts to each message, with ready versions that pass all, drop
 * by level or ask a function.
 */
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>

#include "services/logging/log_level.h"
#include "services/logging/log_source.h"

namespace Tavo::ToolKit {

/// Decides whether a message is written. The exception may be null.
class ILoggerFilter {
public:
    virtual ~ILoggerFilter() = default;
    // The kernel calls this under its logging lock, and the first false drops the message.
    virtual bool Accepts(LogLevel level, const LogSource& source, const LogTag& tag,
                         const std::exception* exception) = 0;
};

/// Accepts everything.
class AllowAllFilter : public ILoggerFilter {
public:
    bool Accepts(LogLevel, const LogSource&, const LogTag&, const std::exception*) override { return true; }
};

/// Drops debug messages.
class ReleaseFilter : public ILoggerFilter {
public:
    bool Accepts(LogLevel level, const LogSource&, const LogTag&, const std::exception*) override {
        // Relies on Debug being the lowest enumerator, so that Info, Warning and Error compare
        // greater.
        return level > LogLevel::Debug;
    }
};

/// Accepts what a predicate accepts.
class FuncFilter : public ILoggerFilter {
public:
    using Predicate = std::function<bool(LogLevel, const LogSource&, const LogTag&, const std::exception*)>;

    explicit FuncFilter(Predicate filter) : predicate(std::move(filter)) {
        // The member is tested, since the parameter has been moved from. An empty function would
        // otherwise throw only when a message is logged.
        if (!predicate) throw std::invalid_argument("filter");
    }

    bool Accepts(LogLevel level, const LogSource& source, const LogTag& tag, const std::exception* exception) override {
        return predicate(level, source, tag, exception);
    }

private:
    Predicate predicate;
};

}  // namespace Tavo::ToolKit
