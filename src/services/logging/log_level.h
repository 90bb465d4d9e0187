#pragma once

#include <optional>
#include <string_view>

#include "engine/core/engine_log.h"
#include "engine/core/enum_info.h"

namespace Tavo::ToolKit {

/// How much a message matters, from least to most.
enum class LogLevel { Debug, Info, Warning, Error };
TAVO_ENUM(LogLevel, Debug, Info, Warning, Error)

/// Conversions between levels and the engine's log types.
namespace LogLevelExtensions {

/// What belongs to a level.
struct Match {
    static constexpr Match To(LogType type, std::string_view shortening) { return {type, shortening}; }

    LogType EngineLogType;
    std::string_view Shortening;
};

std::optional<Match> TryMatch(LogLevel level);
LogType ToEngine(LogLevel level);
std::string_view AsShortening(LogLevel level);
LogLevel ToLogger(LogType type);

}  // namespace LogLevelExtensions
}  // namespace Tavo::ToolKit
