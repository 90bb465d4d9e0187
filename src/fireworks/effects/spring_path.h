#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace Tavo::Plimsy {

/// The shape of a curl, and the pace of a line that runs along it.
struct CurvePattern {
    /// Cubic Bézier segments that share their ends: 1 + 3k points for k of them.
    std::vector<Vector2> Points;
    /// Path points a tick.
    int SpringSpeed = 3;
    /// By what share of the first sampling step each further one grows.
    float DensityCorrector = 0.02f;
    /// By how much the size may stray from 1.
    float ScaleRandom = 0;
    float LocalScaleFactor = 1;
    float DensityScale = 1;
};

/// Hands out the control points of the curls.
class PivotsGeneratorForSpring {
public:
    static constexpr int PatternCount = 6;

    static int GetRandomPatternId();
    /// An id out of range means the nearer end.
    static const CurvePattern& GetPattern(int id);
    std::vector<Vector2> GenerateLine(float scale, int patternId) const;

    /// Turns every second line, by chance, upside down.
    bool mirrorCurve = false;
};

/// A sampled curl.
struct SpringData {
    std::vector<Vector2> Positions;
    /// Path points a tick.
    int MoveSpring = 0;
};

/// Samples curls into paths. `density` is the step along a segment, which runs from 0 to 1; one that is not above 0 is
/// reported, and gives an empty path.
class SpringPositionsGenerator {
public:
    /// A random curl that starts at `lastPoint`; its points spread out along the way.
    SpringData GeneratePositions(Vector2 previewPoint, Vector2 lastPoint, float scale, float distancePlanned,
                                 float density) const;
    /// The third curl, from the origin, in even steps.
    std::vector<Vector2> GeneratePositionsByPattern(float scale, float distance, float density) const;

    /// The direction of `lastPoint` from the origin.
    static float GetAngleByPoints(Vector2 previewPoint, Vector2 lastPoint);
    static void RotatePoints(std::span<Vector2> points, float angle);
    static void MovePoints(std::span<Vector2> points, Vector2 shift);
    static Vector3 GetBezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t);

    PivotsGeneratorForSpring pivotsGeneratorForSpring;
};

}  // namespace Tavo::Plimsy
