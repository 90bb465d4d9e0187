/*
 * Translates levels to engine log types and three-letter marks through one switch, and engine
 * types back to levels.
 */
#include "services/logging/log_level.h"

namespace Tavo::ToolKit::LogLevelExtensions {
namespace {

// Used for a value outside the enum, such as one made by a cast.
constexpr Match NoMatch = Match::To(LogType::Log, "???");

}  // namespace

std::optional<Match> TryMatch(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return Match::To(LogType::Log, "DBG");
        case LogLevel::Info: return Match::To(LogType::Log, "INF");
        case LogLevel::Warning: return Match::To(LogType::Warning, "WRN");
        case LogLevel::Error: return Match::To(LogType::Error, "ERR");
    }
    return std::nullopt;
}

LogType ToEngine(LogLevel level) { return TryMatch(level).value_or(NoMatch).EngineLogType; }

std::string_view AsShortening(LogLevel level) { return TryMatch(level).value_or(NoMatch).Shortening; }

// Not the inverse of ToEngine: Info goes out as Log, and Log comes back as Debug.
LogLevel ToLogger(LogType type) {
    switch (type) {
        case LogType::Log: return LogLevel::Debug;
        case LogType::Warning: return LogLevel::Warning;
        default: return LogLevel::Error;
    }
}

}  // namespace Tavo::ToolKit::LogLevelExtensions
