#pragma once

#include "interaction/audio/audio.h"
#include "scenario/core/scenario_player.h"
#include "scenario/core/stage.h"

namespace Tavo::ToolKit::ScenarioUtils {

using Audio::PlaySound;

/// A player whose object's name says that it repeats plays no sounds.
inline bool IsReplay(const Stage& stage) { return stage.Player()->Name().find("REPEATING") != std::string::npos; }

/// The `From=` argument of sounds and animations, in seconds.
inline std::optional<float> StartTime(std::string_view argument) {
    return argument.empty() ? std::nullopt : std::optional(Stage::ParseFloatDefault(argument, 1));
}

}  // namespace Tavo::ToolKit::ScenarioUtils
