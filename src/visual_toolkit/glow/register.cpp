/*
 * Makes the glow's camera effect and the glow object known as types.
 */
#include "visual_toolkit/glow/register.h"

#include "visual_toolkit/glow/glow_object.h"

namespace Tavo::ToolKit {

void RegisterGlow() {
    using namespace Effects::PostProcessing::Glow2D;
    RegisterTypes<Glow2DCameraEffect, Glow2DObject>();
}

}  // namespace Tavo::ToolKit
