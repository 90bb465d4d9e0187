/*
 * Registers the pencil animation and the mesh tinting component with the engine's type system.
 */
#include "legacy_app/pencils/register.h"

#include "engine/core/type.h"
#include "legacy_app/pencils/colorize_material.h"
#include "legacy_app/pencils/pencils_animation.h"

namespace Tavo::Plimsy {

void RegisterLegacyPencils() { RegisterTypes<PencilsAnimation, ColorizeMaterialFromContourDrawable>(); }

}  // namespace Tavo::Plimsy
