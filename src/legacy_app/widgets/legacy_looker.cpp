/*
 * Wraps the scenario looker's two lookups without changing their results. The target lookup also
 * records whether there was anything to look at, so even asking for `CurrentTargetPos` updates
 * that flag.
 */
#include "legacy_app/widgets/legacy_looker.h"

#include "services/logging/log.h"

namespace Tavo::ToolKit::Legacy {
namespace {

ILog& Log() { return LogFactory::CreateFor<Looker>(); }

}  // namespace

std::optional<Vector3> Looker::CalculateTargetPosition() {
    Log().Debug("LOOKER: Check current Pos");
    const std::optional<Vector3> target = ToolKit::Looker::CalculateTargetPosition();
    ShouldReturnToStartingPos = !target;
    return target;
}

std::optional<Vector3> Looker::GetMousePosition() const {
    const std::optional<Vector3> pressed = ToolKit::Looker::GetMousePosition();
    // Logged only in the modes that follow the mouse.
    if (considerMouse()) Log().Debug("LOOKER: MousePressed = {0}", pressed.has_value());
    return pressed;
}

}  // namespace Tavo::ToolKit::Legacy
