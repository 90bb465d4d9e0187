#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine_log.h"

namespace Tavo::Plimsy {

namespace AdditionalTools {

/// Marks a mistake in a show's content, so that it stands out in the log.
inline void DebugLogRed(std::string_view message) {
    EngineLog::Info("<color=red>" + std::string(message) + "</color>");
}

}  // namespace AdditionalTools

/// Marks sections for a profiler. None is attached, so the marks cost nothing.
namespace EditorProfiler {
inline void BeginSample(std::string_view /*name*/) {}
inline void EndSample() {}
}  // namespace EditorProfiler

}  // namespace Tavo::Plimsy
