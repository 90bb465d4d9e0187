#pragma once

#include "engine/core/event.h"

namespace Tavo::ToolKit {

/// Comes with the end of a scenario.
struct ScenarioEndEventArgs {};

namespace ScenarioStagesEnd {

/// Raised by the `end` command, with no sender. A subscriber may stop or destroy the player.
inline Event<const void*, const ScenarioEndEventArgs&> ScenarioEnd;

inline void SendScenarioEnd() { ScenarioEnd(nullptr, ScenarioEndEventArgs()); }

}  // namespace ScenarioStagesEnd
}  // namespace Tavo::ToolKit
