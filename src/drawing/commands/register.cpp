/*
 * Hands the drawing commands to the scenario system in a single call; a further command joins the
 * type list below.
 */
#include "drawing/commands/register.h"

#include "drawing/commands/framing_commands.h"
#include "drawing/commands/stage_draw.h"
#include "scenario/core/scenario_stages.h"

namespace Tavo::ToolKit {

void RegisterDrawingCommands() {
    ScenarioStages::GatherStages<StageDraw, StageEndDraw, StageClearTmpSaves, StageGCCollect, StageLoadTex,
                                 StagePressBtn>();
}

}  // namespace Tavo::ToolKit
