/*
 * Registers the fields of keyed animations and states by name, so that they can be described as
 * data.
 */
#include "interaction/animation/animation_component.h"

#include "engine/core/type.h"

namespace Tavo::ToolKit {

void AnimationComponent::Describe(Type<AnimationComponent>& type) { type.Field("key", &AnimationComponent::key); }

void AnimateObjectStateSettings::Describe(Type<AnimateObjectStateSettings>& type) {
    type.Field("key", &AnimateObjectStateSettings::key);
}

void LocalScaleSettings::Describe(Type<LocalScaleSettings>& type) {
    // The base description contributes the key, so only the scale is added here.
    type.Base<AnimateObjectStateSettings>().Field("scale", &LocalScaleSettings::scale);
}

}  // namespace Tavo::ToolKit
