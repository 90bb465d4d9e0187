/*
 * Defines the layer for touch markers and registers the touch effect's type with the engine.
 */
#include "legacy_app/overlay/register.h"

#include "engine/core/type.h"
#include "engine/scene/layer_names.h"
#include "legacy_app/overlay/touch_effect.h"

namespace Tavo::Plimsy {

void RegisterLegacyOverlay() {
    Layers::Define(TouchEffect::MarkerLayer, TouchEffect::MarkerLayerNumber);
    RegisterTypes<TouchEffect>();
}

}  // namespace Tavo::Plimsy
