/*
 * Registers a light's kind, color, intensity and range as named fields of its type.
 */
#include "engine/render/light.h"

namespace Tavo {

void Light::Describe(Type<Light>& type) {
    type.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}

}  // namespace Tavo
