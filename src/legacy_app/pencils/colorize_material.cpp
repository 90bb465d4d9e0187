/*
 * Colours a mesh from a painted zone's average colour at the moment of enabling; later painting
 * shows after the next enabling.
 */
#include "legacy_app/pencils/colorize_material.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace Tavo::Plimsy {

void ColorizeMaterialFromContourDrawable::Describe(Type<ColorizeMaterialFromContourDrawable>& type) {
    type.Field("contourDrawableToGetAverageColor",
               &ColorizeMaterialFromContourDrawable::contourDrawableToGetAverageColor);
}

void ColorizeMaterialFromContourDrawable::WhenEnabled() {
    const auto renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->SharedMaterial()) return;
    // Tinting the shared material instead would recolour other meshes that use it.
    renderer->OwnMaterial()->SetColor(ToColor(contourDrawableToGetAverageColor->AverageColor()));
}

}  // namespace Tavo::Plimsy
