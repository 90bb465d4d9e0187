/*
 * Describes a character's show settings to the engine by name, and converts seconds into the
 * show's ticks.
 */
#include "fireworks/authored/session_parameters.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/renderer.h"

namespace Tavo::Plimsy {

// `AnimationFinishedAction` is not described, so it has to be set by code.
void SessionParameters::Describe(Type<SessionParameters>& type) {
    type.Field("Animation", &SessionParameters::Animation)
        .Field("CharacterAnimationName", &SessionParameters::CharacterAnimationName)
        .Field("ObjectToDeactivate", &SessionParameters::ObjectToDeactivate)
        .Field("RenderersToDeactivate", &SessionParameters::RenderersToDeactivate)
        .Field("VisualPackageName", &SessionParameters::VisualPackageName)
        .Field("CameraSizePatternIntro", &SessionParameters::CameraSizePatternIntro)
        .Field("CameraSizePatternPlay", &SessionParameters::CameraSizePatternPlay)
        .Field("MinExplosionScaleMultiplier", &SessionParameters::MinExplosionScaleMultiplier)
        .Field("MaxExplosionScaleMultiplier", &SessionParameters::MaxExplosionScaleMultiplier)
        .Field("TimeBetweenParticles", &SessionParameters::TimeBetweenParticles)
        .Field("ExplosionsCountBeforeAnimation", &SessionParameters::ExplosionsCountBeforeAnimation);
}

// With a fixed step of 0.02 seconds a tick lasts 0.06, so a pause of 0.5 seconds is 8.33 ticks
// before it is made whole. The result depends on the fixed step in force at the call.
int SessionParameters::ConvertSecondsToUpdateCount(float seconds) { return ToInt(seconds / (3 * Time::FixedDelta())); }

}  // namespace Tavo::Plimsy
