#pragma once

#include <vector>

#include "engine/math/gradient.h"
#include "engine/scene/component.h"

namespace Tavo {
class LineRenderer;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// Gives the line these alpha keys, each scaled by the factor; its colours stay.
void SetLineAlpha(LineRenderer& line, std::vector<AlphaKey> keys, float factor);

/// Lets a line draw itself from its first point to its last while it fades in, ever faster.
class ExplosionLineJob {
public:
    ExplosionLineJob(Ref<LineRenderer> element, std::vector<Vector3> targetPositions, Vector3 center);

    /// Starts after `order` ticks.
    void Activate(int order);
    /// One tick.
    void Simulate();
    bool Finished() const { return process > 0.999f; }
    void SetAlpha();

    std::vector<Vector3> TargetPositions;

private:
    static constexpr float Idle = -1;

    Ref<LineRenderer> element;
    Vector3 center;
    Gradient mainGradient;
    float speed = 0.004f;
    int orderDelay = 0;
    float process = Idle;
};

/// A smoothed line through anchors, which has no width at those that have shrunk away.
class LineData {
public:
    LineData(Ref<LineRenderer> lineRenderer, std::vector<Ref<Transform>> anchors);

    /// The line eases towards this opacity, until it is within 0.05.
    void SetupAlpha(float alpha) { targetAlphaMarker = alpha; }
    void SetupAlphaImmediately(float alpha);
    /// One tick: the four steps below, in order.
    void Update();

    void UpdateAnchorsActivity();
    void SynchronizePositions();
    void SynchronizeAlpha();
    void SynchronizeWidth();
    void SynchronizeAlphaWithWidth() { SynchronizeAlpha(); }
    void UpdateAlphaOfLine();

    Ref<LineRenderer> lineRenderer;

private:
    std::vector<Ref<Transform>> anchors;
    std::vector<bool> anchorsActivity;
    std::vector<AlphaKey> gradientAlphaKeys;
    float alphaMarker = 1;
    float targetAlphaMarker = 1;
};

namespace LineWidthCorrector {

/// Takes the width from the line's gaps: the segments that are longer than the mean.
void CorrectLineRenderer(LineRenderer& line);
/// One line through all the elements.
std::vector<LineData> CreateSeparatedLineRenderer(std::vector<Ref<Transform>> elements, Ref<LineRenderer> exampleLine);

}  // namespace LineWidthCorrector

}  // namespace Tavo::Plimsy
