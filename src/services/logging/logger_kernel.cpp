/*
 * Keeps the loggers, filters and targets of the process and passes messages through them.
 * AcceptedByFilter decides about a message and LogToTargets delivers it, each taking the lock that
 * registration also takes. A std::exception from a filter or a registered target goes to the
 * engine's log instead of to the code that logs.
 */
#include "services/logging/logger_kernel.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

#include "services/logging/engine_log_target.h"

namespace Tavo::ToolKit {
namespace {

/// All state of logging.
struct Kernel {
    // Recursive because a filter or target may itself log or register while its thread holds the
    // lock; a plain mutex would deadlock there.
    std::recursive_mutex loggingLock;
    // A map does not move its elements, so the references that For returns stay valid as loggers
    // are added.
    std::map<std::pair<LogSource, LogTag>, LogSystem> registeredLoggers;
    // Kept apart from the targets: it serves while that list is empty, and for failure reports.
    EngineLogTarget defaultLogTarget;
    LoggerTargets targets;
    LoggerFilters loggerFilters;
};

/// Never destroyed, so that destructors of statics may still log.
Kernel& TheKernel() {
    static auto* kernel = new Kernel;
    return *kernel;
}

template <class T>
void AddOnce(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> item) {
    // Null is dropped here, so the walks need no check for it. Shared pointers compare by address,
    // so two equal but separate objects are both kept.
    if (item && std::ranges::find(list, item) == list.end()) list.push_back(std::move(item));
}

// Writes straight to the engine's target, so a failing filter or target is not asked to handle its
// own failure.
void ReportFailure(const LogTag& tag, const std::exception& failure) {
    TheKernel().defaultLogTarget.Log(LogLevel::Error, "Tavo.ToolKit.Logging.LoggerKernel", tag, "", &failure);
}

std::atomic<bool> bootstrapInitialized = false;

}  // namespace

LogSystem& LoggerKernel::For(const LogSource& type, const LogTag& tag) {
    // LogSource turns a null name into an empty one, so this check catches both.
    if (type.fullName.empty()) throw std::invalid_argument("Logger source type cannot be null");
    const std::scoped_lock lock(TheKernel().loggingLock);
    // A LogSystem is built only for a new pair; a known pair gives the logger it already has.
    return TheKernel().registeredLoggers.try_emplace({type, tag}, type, tag).first->second;
}

void LoggerKernel::RegisterTarget(std::shared_ptr<ILoggerTarget> target) { RegisterTargets({std::move(target)}); }

void LoggerKernel::RegisterTargets(const LoggerTargets& targets) {
    const std::scoped_lock lock(TheKernel().loggingLock);
    for (const auto& target : targets) AddOnce(TheKernel().targets, target);
}

void LoggerKernel::RegisterFilter(std::shared_ptr<ILoggerFilter> filter) {
    const std::scoped_lock lock(TheKernel().loggingLock);
    AddOnce(TheKernel().loggerFilters, std::move(filter));
}

void LoggerKernel::RegisterFilter(FuncFilter::Predicate filter) {
    RegisterFilter(std::make_shared<FuncFilter>(std::move(filter)));
}

void LoggerKernel::RegisterFilters(const LoggerFilters& filters) {
    const std::scoped_lock lock(TheKernel().loggingLock);
    // The new filters go in first and AddOnce skips repeats. With A, B registered and C, A given,
    // the list becomes C, A, B.
    LoggerFilters merged;
    for (const auto& filter : filters) AddOnce(merged, filter);
    for (const auto& filter : TheKernel().loggerFilters) AddOnce(merged, filter);
    TheKernel().loggerFilters = std::move(merged);
}

// Both walks go by index, since a filter or target may register another from inside.

bool LoggerKernel::AcceptedByFilter(LogLevel level, const LogSource& source, const LogTag& tag,
                                    const std::exception* exception) {
    try {
        const std::scoped_lock lock(TheKernel().loggingLock);
        const LoggerFilters& filters = TheKernel().loggerFilters;
        for (size_t i = 0; i < filters.size(); ++i)
            if (!filters[i]->Accepts(level, source, tag, exception)) return false;
    } catch (const std::exception& failure) {
        ReportFailure(tag, failure);
    }
    return true;
}

void LoggerKernel::LogToTargets(LogLevel level, const LogSource& source, const LogTag& tag, std::string_view text,
                                const std::exception* exception) {
    Kernel& kernel = TheKernel();
    const std::scoped_lock lock(kernel.loggingLock);
    if (kernel.targets.empty()) return kernel.defaultLogTarget.Log(level, source, tag, text, exception);
    for (size_t i = 0; i < kernel.targets.size(); ++i) {
        // The try is inside the loop so that a target that throws does not keep the message from
        // those after it.
        try {
            kernel.targets[i]->Log(level, source, tag, text, exception);
        } catch (const std::exception& failure) {
            ReportFailure(tag, failure);
        }
    }
}

bool LoggingTargetsBootstrap::Initialized() { return bootstrapInitialized; }

void LoggingTargetsBootstrap::Configure(LoggerTargets targets, std::shared_ptr<ILoggerFilter> filter) {
    // Empty targets are tested before the flag is set, so such a call does not use up the one
    // chance. The exchange lets a single thread through.
    if (targets.empty() || bootstrapInitialized.exchange(true)) return;
    LoggerKernel::RegisterTargets(targets);
    LoggerKernel::RegisterFilter(filter ? std::move(filter) : std::make_shared<ReleaseFilter>());
}

}  // namespace Tavo::ToolKit
