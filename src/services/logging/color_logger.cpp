/*
 * Stamps a message with the time of day, puts the source's text before it and sends the line to
 * the engine's log at the level its type names.
 */
#include "services/logging/color_logger.h"

#include "engine/core/engine_log.h"
#include "engine/core/wall_clock.h"

namespace Tavo::ToolKit::ColorLogger {

std::string GetSourceTextForDevice(std::string_view source) { return std::string(source) + ": "; }

void LogMsgBase(MessageType type, std::string_view sourceText, std::string_view texts) {
    const std::string line = Format("{0} {1}{2}", WallClock::Stamp("HH:mm:ss.fff"), sourceText, texts);
    switch (type) {
        case MessageType::Info: return EngineLog::Info(line);
        case MessageType::Warning: return EngineLog::Warning(line);
        // Takes Error and also a value outside the enumeration.
        default: return EngineLog::Error(line);
    }
}

}  // namespace Tavo::ToolKit::ColorLogger
