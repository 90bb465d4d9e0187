/*
 * Writes the alpha field to the renderer's property block late in the frame, when it differs from
 * the value last applied.
 */
#include "interaction/animation/alpha_controller.h"

#include "engine/core/type.h"

namespace Tavo::ToolKit {

void AlphaController::Describe(Type<AlphaController>& type) { type.Field("alpha", &AlphaController::alpha); }

void AlphaController::EachFrameLate() {
    if (!renderer) renderer = GetComponent<Renderer>();
    if (!renderer || Approximately(alpha, lastAlpha)) return;
    const Ref<Material> material = renderer->SharedMaterial();
    if (!material || !material->HasProperty(PropertyId::MainColor())) return;

    block.SetColor(PropertyId::MainColor(), material->GetColor().WithAlpha(alpha));
    renderer->SetProperties(block);
    // Stored only after applying, so a missing renderer or material is tried again next frame.
    lastAlpha = alpha;
}

}  // namespace Tavo::ToolKit
