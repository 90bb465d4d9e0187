#pragma once

#include <memory>
#include <vector>

#include "services/logging/log.h"
#include "services/logging/logger_filters.h"
#include "services/logging/logger_target.h"

namespace Tavo::ToolKit {

using LoggerTargets = std::vector<std::shared_ptr<ILoggerTarget>>;
using LoggerFilters = std::vector<std::shared_ptr<ILoggerFilter>>;

/// The loggers, filters and targets of the process, under one re-entrant lock. Nothing is ever removed.
namespace LoggerKernel {

LogSystem& For(const LogSource& type, const LogTag& tag);

/// An object that is already registered is not added again. Until there is a target, the engine's log is the one.
void RegisterTarget(std::shared_ptr<ILoggerTarget> target);
void RegisterTargets(const LoggerTargets& targets);

void RegisterFilter(std::shared_ptr<ILoggerFilter> filter);
void RegisterFilter(FuncFilter::Predicate filter);
/// Puts the filters ahead of those that are registered.
void RegisterFilters(const LoggerFilters& filters);

/// The two steps of writing a message. A filter or target that throws is reported to the engine's log and passed over.
bool AcceptedByFilter(LogLevel level, const LogSource& source, const LogTag& tag, const std::exception* exception);
void LogToTargets(LogLevel level, const LogSource& source, const LogTag& tag, std::string_view text,
                  const std::exception* exception);

}  // namespace LoggerKernel

/// Sets logging up, once, without a container.
namespace LoggingTargetsBootstrap {

bool Initialized();
/// Does nothing without targets. No filter means a `ReleaseFilter`.
void Configure(LoggerTargets targets, std::shared_ptr<ILoggerFilter> filter = nullptr);

}  // namespace LoggingTargetsBootstrap
}  // namespace Tavo::ToolKit
