#include "scenario/register.h"

#include "interaction/register.h"
#include "scenario/commands/flow_commands.h"
#include "scenario/core/register.h"

namespace Tavo::ToolKit {

void RegisterScenario() {
    RegisterInteraction();
    RegisterScenarioCore();
    RegisterFlowCommands();
}

}  // namespace Tavo::ToolKit
