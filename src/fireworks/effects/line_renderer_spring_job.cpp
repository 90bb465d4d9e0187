/*
 * Runs a line along a generated curl by adding path points at its end and taking old ones from its
 * start. Activate generates the path, remembers the line's alpha keys and width, and starts both
 * particle systems. Each tick then fades the line if it is far enough along, moves it, and sets
 * the riding particles on the newest path point. When few points are left, the line is disabled
 * and the job stops itself.
 */
#include "fireworks/effects/line_renderer_spring_job.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "fireworks/effects/line_effects.h"
#include "fireworks/tools/additional_tools.h"

namespace Tavo::Plimsy {
namespace {

constexpr float CurlScale = 130;
constexpr float PlannedDistance = 4000;
constexpr float Density = 0.02f;
/// The share of the path from which on the line fades, and by how much a tick.
constexpr float PercentageToGradient = 0.5f;
// From full opacity the fade takes about 40 ticks.
constexpr float MaterialSpeed = 0.025f;
/// With this many points left, the line is gone.
constexpr int LastPoints = 3;

}  // namespace

LineRendererSpringJob::LineRendererSpringJob(Ref<LineRenderer> lineRenderer, Ref<ParticleSystem> lineParticle,
                                             Ref<ParticleSystem> explosionBeforeSpring,
                                             SpringPositionsGenerator springPositionsGenerator)
    : lineRenderer(std::move(lineRenderer)),
      lineParticle(std::move(lineParticle)),
      explosionBeforeSpring(std::move(explosionBeforeSpring)),
      springPositionsGenerator(springPositionsGenerator) {}

void LineRendererSpringJob::Activate() {
    const int count = lineRenderer->PointCount();
    if (count < 2) return AdditionalTools::DebugLogRed("A spring needs a line of two points or more");
    // The path depends on random choices, so it is generated once here and only read by the ticks.
    springData = springPositionsGenerator.GeneratePositions(
        lineRenderer->Point(count - 1), lineRenderer->Point(count - 2), CurlScale, PlannedDistance, Density);
    springIndex = 0;
    // Alpha and width are taken before the first tick changes them, as the fade scales these
    // starting values each time.
    bakedAlphaKeys = lineRenderer->ColorGradient().alphaKeys;
    lineWidthMarker = lineRenderer->WidthMultiplier();
    lineParticle->Play();
    explosionBeforeSpring->transform().SetLocalPosition({springData.Positions.at(0), 0});
    explosionBeforeSpring->Play();
    active = true;
}

void LineRendererSpringJob::Simulate() {
    if (active) MoveLine();
}

void LineRendererSpringJob::MoveLine() {
    CorrectGradients();
    std::vector<Vector3> positions = lineRenderer->Points();
    for (int i = 0; i < springData.MoveSpring; ++i) MovePointToLine(positions);
    // One point fewer is removed than was added: at a MoveSpring of 4 the line grows by one point
    // a tick while the path lasts, then loses three a tick. MoveSpring must be at least 2, or a
    // line of more than three points never runs out. The clamp keeps the erase inside the list
    // when fewer points remain.
    positions.erase(positions.begin(),
                    positions.begin() + Clamp(springData.MoveSpring - 1, 0, static_cast<int>(positions.size())));
    lineRenderer->SetPoints(std::move(positions));
    lineParticle->transform().SetLocalPosition({springData.Positions[springIndex], 0});

    if (lineRenderer->PointCount() > LastPoints) return;
    lineRenderer->SetEnabled(false);
    lineParticle->Stop();
    active = false;
}

void LineRendererSpringJob::CorrectGradients() {
    if (static_cast<float>(springIndex) < static_cast<float>(springData.Positions.size()) * PercentageToGradient)
        return;
    materialMarker = std::max(materialMarker - MaterialSpeed, 0.0f);
    SetLineAlpha(*lineRenderer, bakedAlphaKeys, materialMarker);
    // The width grows as the opacity falls: 1.5 times the starting width at a marker of 0.5, and
    // twice at 0.
    lineRenderer->SetWidthMultiplier(lineWidthMarker * (2 - materialMarker));
}

void LineRendererSpringJob::MovePointToLine(std::vector<Vector3>& positions) {
    // The index moves before the point is read, so path point 0 is not added. It stops at the last
    // point and stays valid for placing the particles.
    if (springIndex + 1 < springData.Positions.size()) positions.emplace_back(springData.Positions[++springIndex], 0);
}

}  // namespace Tavo::Plimsy
