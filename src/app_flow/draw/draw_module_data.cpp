/*
 * Describes the drawing screen's asset to the type system: one field, the controller's template.
 */
#include "app_flow/draw/draw_module_data.h"

#include "app_flow/draw/draw_module_controller.h"

namespace Tavo::Plimsy {

void DrawModuleDataHolder::Describe(Type<DrawModuleDataHolder>& type) {
    type.Field("drawModuleController", &DrawModuleDataHolder::drawModuleController);
}

}  // namespace Tavo::Plimsy
