/*
 * Passes the manager, plane, caster and alpha clearer to RegisterTypes in one call, so callers
 * need none of their headers.
 */
#include "visual_toolkit/shadows/register.h"

#include "visual_toolkit/shadows/shadow_caster.h"
#include "visual_toolkit/shadows/shadow_manager.h"
#include "visual_toolkit/shadows/shadow_plane.h"

namespace Tavo::ToolKit {

void RegisterShadows() {
    using namespace Effects::PostProcessing::Shadow2D;
    RegisterTypes<Shadow2DManager, Shadow2DPlane, Shadow2DCaster, Shadow2DAlphaClearer>();
}

}  // namespace Tavo::ToolKit
