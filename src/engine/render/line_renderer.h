#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/render/renderer.h"

namespace Tavo {

/// Draws a ribbon with soft edges through a list of points, flat in the x-y plane. The width curve, the gradient and
/// the texture's u all run from 0 to 1 along its length.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    const std::vector<Vector3>& Points() const { return points; }
    void SetPoints(std::vector<Vector3> value) { points = std::move(value); }
    int PointCount() const { return static_cast<int>(points.size()); }
    /// New points lie at the origin.
    void SetPointCount(int count) { points.resize(std::max(count, 0)); }
    Vector3 Point(int index) const { return points.at(index); }
    void SetPoint(int index, Vector3 point) { points.at(index) = point; }

    /// Otherwise the points are in the object's own space. The width is always in world units.
    bool UsesWorldSpace() const { return worldSpace; }
    void SetUsesWorldSpace(bool value) { worldSpace = value; }

    /// A curve without keys counts as 1.
    const Curve& WidthCurve() const { return widthCurve; }
    void SetWidthCurve(Curve value) { widthCurve = std::move(value); }
    float WidthMultiplier() const { return widthMultiplier; }
    void SetWidthMultiplier(float value) { widthMultiplier = value; }

    const Gradient& ColorGradient() const { return gradient; }
    void SetColorGradient(Gradient value) { gradient = std::move(value); }
    void SetColor(Color value) { gradient = Gradient::Between(value, value); }

    Bounds WorldBounds() const override;
    void Draw(const Camera& camera) override;

private:
    /// Fills `path` with the points in the world, leaving out repeats.
    void TracePath() const;
    float WidthAt(float fraction) const;

    std::vector<Vector3> points;
    bool worldSpace = true;
    Curve widthCurve;
    float widthMultiplier = 1;
    Gradient gradient;

    // Scratch space, kept so that a frame allocates nothing.
    mutable std::vector<Vector3> path;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace Tavo
