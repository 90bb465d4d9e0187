/*
 * Runs the registration functions of the interaction and scenario modules one after another. The
 * one for screen fitting, for instance, hands its component types to `RegisterTypes`. A further
 * module with a registration function of its own needs a call in this list to be included.
 */
#include "scenario/register.h"

#include "interaction/register.h"
#include "scenario/animator_tools/register.h"
#include "scenario/commands/animation_commands.h"
#include "scenario/commands/clone_commands.h"
#include "scenario/commands/flow_commands.h"
#include "scenario/commands/object_commands.h"
#include "scenario/commands/sound_commands.h"
#include "scenario/commands/touch_commands.h"
#include "scenario/core/register.h"
#include "scenario/focus_camera/camera_commands.h"
#include "scenario/screen_fit/screen_fit.h"

namespace Tavo::ToolKit {

void RegisterScenario() {
    RegisterInteraction();
    RegisterScenarioCore();
    RegisterFlowCommands();
    RegisterObjectCommands();
    RegisterCloneCommands();
    RegisterAnimationCommands();
    RegisterSoundCommands();
    RegisterTouchCommands();
    RegisterCameraCommands();
    RegisterScreenFit();
    RegisterAnimatorTools();
}

}  // namespace Tavo::ToolKit
