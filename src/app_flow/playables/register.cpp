/*
 * Registers the three scenario and timeline components that let a character be drawn or give its
 * show.
 */
#include "app_flow/playables/register.h"

#include "app_flow/playables/drawn_scenario_player.h"
#include "app_flow/playables/playable_scenario_player.h"
#include "app_flow/playables/playable_time_line.h"

namespace Tavo::Plimsy {

void RegisterPlayables() { RegisterTypes<DrawnScenarioPlayer, PlayableScenarioPlayer, PlayableTimeLine>(); }

}  // namespace Tavo::Plimsy
