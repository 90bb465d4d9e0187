#pragma once

#include <memory>

#include "fireworks/animation/final_hide_animation_job.h"
#include "fireworks/animation/phase_jobs.h"

namespace Tavo::Plimsy {

class VisualPackage;

/// Sets the jobs up from a character's settings and its look.
namespace AnimationJobsCreator {

/// Makes the star objects. A look without examples is reported, and gives none.
void BuildVisualStarsPart(const AnimationElements& elements, const VisualPackage& visualPackage,
                          const SessionParameters& sessionParameters);
MoveStarsByCharacterAnimationJob BuildCharacterAnimationJob(const AnimationElements& elements,
                                                            const SessionParameters& sessionParameters);
PlayParticlesByStarsJob BuildParticlesInAnimationJob(const VisualPackage& visualPackage,
                                                     const SessionParameters& sessionParameters,
                                                     const AnimationElements& elements);
std::unique_ptr<IFinalFlyAnimationJob> BuildFinalAnimationJob(const VisualPackage& visualPackage,
                                                              const AnimationElements& elements,
                                                              const SessionParameters& sessionParameters);
HideStarsJob BuildFlickerJob(const AnimationElements& elements);

}  // namespace AnimationJobsCreator

}  // namespace Tavo::Plimsy
