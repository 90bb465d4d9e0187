/*
 * Turns a character's settings and look into the jobs of one show. BuildVisualStarsPart has to
 * come first, because the final job lists the stars that exist when it is built. The jobs hold
 * references to the same elements, so what one writes into an element's lists the others see.
 */
#include "fireworks/animation/animation_jobs_creator.h"

#include "fireworks/authored/session_parameters.h"
#include "fireworks/authored/visual_package.h"
#include "fireworks/tools/additional_tools.h"

namespace Tavo::Plimsy {

namespace AnimationJobsCreator {

void BuildVisualStarsPart(const AnimationElements& elements, const VisualPackage& visualPackage,
                          const SessionParameters& sessionParameters) {
    const int examples = static_cast<int>(visualPackage.Stars.size());
    // Leaves before the modulo below would divide by zero. The elements then have no stars and no
    // show job, and so count as ready at once.
    if (examples == 0) return AdditionalTools::DebugLogRed(visualPackage.Name() + " has no star examples");
    for (const Ref<AnimationElement>& element : elements) {
        // Wraps any group into the list, negative ones too: with 3 examples, group 4 takes example
        // 1, and group -1 goes through -1 + 3 to example 2.
        element->BuildMaterials(visualPackage.Stars[(element->Group % examples + examples) % examples],
                                sessionParameters);
    }
}

MoveStarsByCharacterAnimationJob BuildCharacterAnimationJob(const AnimationElements& elements,
                                                            const SessionParameters& sessionParameters) {
    return {elements, sessionParameters.Animation, sessionParameters.CharacterAnimationName};
}

PlayParticlesByStarsJob BuildParticlesInAnimationJob(const VisualPackage& visualPackage,
                                                     const SessionParameters& sessionParameters,
                                                     const AnimationElements& elements) {
    const int pause = SessionParameters::ConvertSecondsToUpdateCount(sessionParameters.TimeBetweenParticles);
    // The pause is in ticks by now. The explosion count limits Update alone; UpdateWithoutCounter
    // ignores it.
    return {elements, visualPackage.EffectInMotion, pause, sessionParameters.ExplosionsCountBeforeAnimation};
}

std::unique_ptr<IFinalFlyAnimationJob> BuildFinalAnimationJob(const VisualPackage& visualPackage,
                                                              const AnimationElements& elements,
                                                              const SessionParameters& sessionParameters) {
    auto job = std::make_unique<FinalHideAnimationJob>();
    // This kind of final job uses the elements and ignores the other two arguments.
    job->Initialize(elements, sessionParameters, visualPackage.EffectInMotion);
    return job;
}

HideStarsJob BuildFlickerJob(const AnimationElements& elements) { return HideStarsJob(elements); }

}  // namespace AnimationJobsCreator

}  // namespace Tavo::Plimsy
