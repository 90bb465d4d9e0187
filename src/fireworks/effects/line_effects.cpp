/*
 * Draws, fades and shapes lines, one tick at a time. ExplosionLineJob reveals a stored list of
 * points, while LineData follows moving anchors and sets the line's points first, since its width
 * keys are worked out from them. Both keep the alpha keys the line had at construction and scale
 * those afresh through SetLineAlpha, so that repeated fades do not multiply. The width code places
 * its keys by share of length, which SharesOfLength supplies.
 */
#include "fireworks/effects/line_effects.h"

#include <cmath>
#include <span>

#include "engine/render/line_renderer.h"
#include "fireworks/effects/movable_points.h"
#include "fireworks/tools/animation_tools.h"

namespace Tavo::Plimsy {
namespace {

constexpr float SmoothAngle = 147;
constexpr float SmoothDistance = 30;
constexpr int SmoothSteps = 3;
constexpr float AlphaSpeed = 0.03f;
constexpr float AlphaTolerance = 0.05f;
constexpr float SmallestActiveScale = 0.1f;

/// For each point, the share of the line's length, in x and y, that lies before it. Empty for a line of no length.
std::vector<float> SharesOfLength(std::span<const Vector3> points) {
    // Points at x = 0, 3 and 4 on one height give the shares 0, 0.75 and 1.
    std::vector<float> shares(1, 0);
    for (std::size_t i = 1; i < points.size(); ++i)
        shares.push_back(shares.back() + Length(Vector2(points[i] - points[i - 1])));
    const float length = shares.back();
    // Coinciding points, a single point or none would otherwise lead to a division by zero.
    if (length == 0) return {};
    for (float& share : shares) share /= length;
    return shares;
}

}  // namespace

void SetLineAlpha(LineRenderer& line, std::vector<AlphaKey> keys, float factor) {
    // A gradient without keys is opaque.
    if (keys.empty()) keys.emplace_back();
    // The keys are the function's own copy, so the caller's stay unscaled.
    for (AlphaKey& key : keys) key.alpha *= factor;
    line.SetColorGradient({line.ColorGradient().colorKeys, std::move(keys)});
}

ExplosionLineJob::ExplosionLineJob(Ref<LineRenderer> element, std::vector<Vector3> targetPositions, Vector3 center)
    : TargetPositions(std::move(targetPositions)),
      element(std::move(element)),
      center(center),
      mainGradient(this->element->ColorGradient()) {}

// Until its delay is over the line has all its points at the centre. An order of 2 lets two ticks
// pass, and the third one draws.
void ExplosionLineJob::Activate(int order) {
    element->SetPoints(std::vector(TargetPositions.size(), center));
    orderDelay = order;
    process = 0;
}

void ExplosionLineJob::Simulate() {
    constexpr float Acceleration = 1.05f;
    if (process == Idle || Finished()) return;
    if (orderDelay > 0) {
        --orderDelay;
        return;
    }
    // Finished has returned above once process exceeds 0.999, so drawn cannot be larger than the
    // number of points.
    const int drawn = ToInt(process * static_cast<float>(TargetPositions.size()));
    element->SetPoints({TargetPositions.begin(), TargetPositions.begin() + drawn});
    SetAlpha();
    process += speed;
    // On a first run, process climbs from 0 by 0.004 and then by 5 percent more each tick, and
    // passes 0.999 after about 54 ticks.
    speed *= Acceleration;
}

void ExplosionLineJob::SetAlpha() {
    element->SetColorGradient(mainGradient);
    SetLineAlpha(*element, mainGradient.alphaKeys, Clamp01(process));
}

LineData::LineData(Ref<LineRenderer> lineRenderer, std::vector<Ref<Transform>> anchors)
    : lineRenderer(std::move(lineRenderer)),
      anchors(std::move(anchors)),
      anchorsActivity(this->anchors.size()),
      gradientAlphaKeys(this->lineRenderer->ColorGradient().alphaKeys) {}

void LineData::SetupAlphaImmediately(float alpha) {
    // With both markers equal, SynchronizeAlpha has nothing left to ease.
    alphaMarker = targetAlphaMarker = alpha;
    UpdateAlphaOfLine();
}

void LineData::Update() {
    UpdateAnchorsActivity();
    SynchronizePositions();
    SynchronizeAlpha();
    SynchronizeWidth();
}

void LineData::UpdateAnchorsActivity() {
    for (std::size_t i = 0; i < anchors.size(); ++i)
        anchorsActivity[i] = anchors[i]->LocalScale().x > SmallestActiveScale;
}

void LineData::SynchronizePositions() {
    lineRenderer->SetPoints(
        AnimationTools::SmoothPositions(MovablePoints(anchors).Read(), SmoothAngle, SmoothDistance, SmoothSteps));
}

void LineData::SynchronizeAlpha() {
    // Each step closes 3 percent of the gap. A fade from 1 to 0 therefore takes about 99 ticks and
    // comes to rest near 0.049, not at 0.
    if (std::abs(alphaMarker - targetAlphaMarker) < AlphaTolerance) return;
    alphaMarker = Lerp(alphaMarker, targetAlphaMarker, AlphaSpeed);
    UpdateAlphaOfLine();
}

void LineData::UpdateAlphaOfLine() { SetLineAlpha(*lineRenderer, gradientAlphaKeys, alphaMarker); }

// Segment i takes its width from anchor i, with the key at the segment's end. The line must not
// have more segments than there are anchors, or at throws.
void LineData::SynchronizeWidth() {
    const std::vector<float> shares = SharesOfLength(lineRenderer->Points());
    Curve width;
    for (std::size_t i = 0; i + 1 < shares.size(); ++i)
        width.AddKey({shares[i + 1], anchorsActivity.at(i) ? 1.0f : 0.0f});
    lineRenderer->SetWidthCurve(std::move(width));
}

void LineWidthCorrector::CorrectLineRenderer(LineRenderer& line) {
    constexpr float Edge = 0.001f;
    constexpr float RoundingAllowance = 1.001f;
    const std::vector<float> shares = SharesOfLength(line.Points());
    std::vector<Keyframe> keys{{0, 1}};
    for (std::size_t i = 1; i < shares.size(); ++i) {
        const float from = shares[i - 1], to = shares[i];
        const float mean = 1 / static_cast<float>(shares.size() - 1);
        // Points at x = 0, 1, 4 and 5 have the shares 0, 0.2, 0.8 and 1 and a mean of 0.333. The
        // middle segment covers 0.6, so the width drops to 0 between 0.199 and 0.2 and returns
        // between 0.8 and 0.801. The allowance keeps rounding from turning evenly spaced segments
        // into gaps.
        if (to - from > mean * RoundingAllowance)
            keys.insert(keys.end(), {{from - Edge, 1}, {from, 0}, {to, 0}, {to + Edge, 1}});
    }
    keys.push_back({1, 1});
    line.SetWidthCurve(std::move(keys));
}

std::vector<LineData> LineWidthCorrector::CreateSeparatedLineRenderer(std::vector<Ref<Transform>> elements,
                                                                      Ref<LineRenderer> exampleLine) {
    // The example line itself is used; no copy is made.
    return {LineData(std::move(exampleLine), std::move(elements))};
}

}  // namespace Tavo::Plimsy
