#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/gradient.h"
#include "fireworks/effects/spring_path.h"

namespace Tavo {
class LineRenderer;
class ParticleSystem;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Lets a line's head run on along a curl with particles riding on it, while the line fades, thickens and runs out.
class LineRendererSpringJob {
public:
    LineRendererSpringJob(Ref<LineRenderer> lineRenderer, Ref<ParticleSystem> lineParticle,
                          Ref<ParticleSystem> explosionBeforeSpring, SpringPositionsGenerator springPositionsGenerator);

    /// A line of fewer than two points is reported, and left alone.
    void Activate();
    /// One tick.
    void Simulate();

private:
    void MoveLine();
    void CorrectGradients();
    void MovePointToLine(std::vector<Vector3>& positions);

    Ref<LineRenderer> lineRenderer;
    Ref<ParticleSystem> lineParticle;
    Ref<ParticleSystem> explosionBeforeSpring;
    SpringPositionsGenerator springPositionsGenerator;
    SpringData springData;
    /// The path point at which the head is.
    std::size_t springIndex = 0;
    std::vector<AlphaKey> bakedAlphaKeys;
    /// How much of the line's opacity is left.
    float materialMarker = 1;
    float lineWidthMarker = 1;
    bool active = false;
};

}  // namespace Tavo::Plimsy
