/*
 * Registers the scenario types first, then adds the macro and nested stages to the commands that a
 * scenario can use.
 */
#include "scenario/core/register.h"

#include "scenario/core/scenario_player.h"
#include "scenario/core/scenario_stages.h"
#include "scenario/core/stage_nested.h"
#include "scenario/text/scene_object_group.h"

namespace Tavo::ToolKit {

void RegisterScenarioCore() {
    RegisterTypes<TextWithFieldsScriptable, Scenario, SceneObjectGroup, ScenarioPlayer>();
    ScenarioStages::GatherStages<StageMacro, StageNested>();
}

}  // namespace Tavo::ToolKit
