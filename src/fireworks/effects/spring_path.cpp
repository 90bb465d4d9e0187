/*
 * Builds curling paths from fixed patterns of Bezier control points. A pattern is picked, scaled
 * with some randomness, perhaps mirrored, then rotated and moved into place, and finally sampled
 * into a list of points. The pattern also supplies the growth of the sampling step and the speed
 * handed back with the path, so one id must serve for all of these.
 */
#include "fireworks/effects/spring_path.h"

#include <algorithm>

#include "engine/math/random.h"
#include "fireworks/tools/additional_tools.h"
#include "fireworks/tools/show_math.h"

namespace Tavo::Plimsy {
namespace {

// A pattern needs 4, 7, 10 or 13 points and so on: each cubic piece takes four and shares its last
// with the next. The points on either side of a joint lie in line with it, which keeps the curve
// free of corners. Patterns start at the origin, and their order matters because
// GeneratePositionsByPattern picks one by index.
std::array<CurvePattern, PivotsGeneratorForSpring::PatternCount> MakePatterns() {
    return {{
        // One loop.
        {.Points = {{0, 0}, {2, 0}, {3, 2}, {2, 2}, {1, 2}, {2, 0}, {4, 0}}, .ScaleRandom = 0.3f},
        // Two loops.
        {.Points = {{0, 0},
                    {2, 0},
                    {2.5, 1.5},
                    {1.5, 1.5},
                    {0.5, 1.5},
                    {1, 0},
                    {3, 0},
                    {5, 0},
                    {5.5, 1.5},
                    {4.5, 1.5},
                    {3.5, 1.5},
                    {4, 0},
                    {6, 0}},
         .ScaleRandom = 0.1f},
        // A wave.
        {.Points = {{0, 0}, {1, 1.5}, {2, 1.5}, {3, 0}, {4, -1.5}, {5, -1.5}, {6, 0}}},
        // A spiral.
        {.Points = {{0, 0}, {3, 0}, {4, 3}, {2, 3}, {0.5, 3}, {0.5, 1}, {2, 1}, {2.8, 1}, {2.8, 2.2}, {2, 2}}},
        // A loop to either side.
        {.Points = {{0, 0},
                    {2, 0},
                    {3, 2},
                    {2, 2},
                    {1, 2},
                    {1.5, 0},
                    {3, 0},
                    {4.5, 0},
                    {5, -2},
                    {4, -2},
                    {3, -2},
                    {4, 0},
                    {6, 0}}},
        // A hook.
        {.Points = {{0, 0}, {3, 0}, {5, -1}, {5, -2}, {5, -3}, {3, -3}, {3, -1.5}}},
    }};
}

/// The step grows by `growth` times the first step with every sample.
std::vector<Vector2> Sample(std::span<const Vector2> controls, float density, float growth) {
    // Too small a step would be lost in the rounding of the sum.
    if (!(1 + density > 1)) {
        // Because the test is negated, it also turns away a density that is not a number.
        AdditionalTools::DebugLogRed("The density of a spring must be above 0");
        return {};
    }
    std::vector<Vector2> path;
    float step = density;
    for (; controls.size() >= 4; controls = controls.subspan(3)) {
        // With a density of 0.25 and a growth of 1, the first piece is sampled at t = 0, 0.25 and
        // 0.75. The step is not reset between pieces, so later ones get fewer samples. The end of
        // a piece, t = 1, is left out, as the next piece begins there. Growth must not be
        // negative, or the step could shrink to nothing and the loop would not end.
        for (float t = 0; t < 1; step += growth * density) {
            path.emplace_back(
                SpringPositionsGenerator::GetBezier(controls[0], controls[1], controls[2], controls[3], t));
            t += step;
        }
    }
    return path;
}

}  // namespace

int PivotsGeneratorForSpring::GetRandomPatternId() { return Random::Range(0, PatternCount); }

const CurvePattern& PivotsGeneratorForSpring::GetPattern(int id) {
    static const auto Patterns = MakePatterns();
    // Ids out of range get the first or last pattern. The table is built once, so the returned
    // reference stays valid.
    return Patterns[Clamp(id, 0, PatternCount - 1)];
}

std::vector<Vector2> PivotsGeneratorForSpring::GenerateLine(float scale, int patternId) const {
    const CurvePattern& pattern = GetPattern(patternId);
    // The first pattern's ScaleRandom of 0.3 gives a random factor from 0.7 to 1.3, drawn once so
    // that the shape is not distorted.
    Vector2 factor(Random::Range(1 - pattern.ScaleRandom, 1 + pattern.ScaleRandom) * scale * pattern.LocalScaleFactor);
    if (mirrorCurve && Random::Range(0, 2) == 0) factor.y = -factor.y;
    // This copy leaves the shared pattern unscaled.
    std::vector<Vector2> points = pattern.Points;
    for (Vector2& point : points) point *= factor;
    return points;
}

SpringData SpringPositionsGenerator::GeneratePositions(Vector2 previewPoint, Vector2 lastPoint, float scale, float,
                                                       float density) const {
    const int id = PivotsGeneratorForSpring::GetRandomPatternId();
    const CurvePattern& pattern = PivotsGeneratorForSpring::GetPattern(id);
    std::vector<Vector2> controls = pivotsGeneratorForSpring.GenerateLine(scale, id);
    // Rotation comes before the move, while the pattern still starts at the origin; the path then
    // begins exactly at lastPoint.
    RotatePoints(controls, -GetAngleByPoints(previewPoint, lastPoint));
    MovePoints(controls, lastPoint);
    return {Sample(controls, density, pattern.DensityCorrector), pattern.SpringSpeed};
}

std::vector<Vector2> SpringPositionsGenerator::GeneratePositionsByPattern(float scale, float, float density) const {
    // Index 2 is the wave. Without growth the steps in t stay even, and the path is neither
    // rotated nor moved.
    return Sample(pivotsGeneratorForSpring.GenerateLine(scale, 2), density, 0);
}

float SpringPositionsGenerator::GetAngleByPoints(Vector2, Vector2 lastPoint) {
    return Math::AnglePointRight(lastPoint);
}

void SpringPositionsGenerator::RotatePoints(std::span<Vector2> points, float angle) {
    for (Vector2& point : points) point = Math::RotateV2(point, angle);
}

void SpringPositionsGenerator::MovePoints(std::span<Vector2> points, Vector2 shift) {
    for (Vector2& point : points) point += shift;
}

Vector3 SpringPositionsGenerator::GetBezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float u = 1 - t;
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so the first piece of the unscaled wave
    // passes through (1.5, 1.125).
    return {u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3, 0};
}

}  // namespace Tavo::Plimsy
