/*
 * Registers the ShaderInfo and TavoUberLight types in a single call.
 */
#include "visual_toolkit/shaders/register.h"

#include "visual_toolkit/shaders/shader_info.h"
#include "visual_toolkit/shaders/uber_shader.h"

namespace Tavo::ToolKit {

void RegisterUberShaders() {
    using namespace Effects::UberShaders;
    RegisterTypes<Metadata::ShaderInfo, TavoUberLight>();
}

}  // namespace Tavo::ToolKit
