/*
 * Turns a list of points into a ribbon of triangles whenever it is drawn. TracePath puts the
 * points into world space and drops repeats; Draw walks that path, adds a cross-section of four
 * vertices per point, joins neighbours and hands the lists to Immediate. WorldBounds traces the
 * path too, so both overwrite the shared scratch list `path`.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace Tavo {
namespace {

/// Across the ribbon: the faded rim, the solid core's two sides, the other rim.
constexpr int VerticesPerPoint = 4;
/// How far a sharp corner may stick out, in half widths.
constexpr float LongestMiter = 2;

float FlatDistance(Vector3 a, Vector3 b) { return Distance(Vector2(a), Vector2(b)); }

/// The way to the ribbon's left edge at a point, for a half width of 1.
Vector2 MiterAt(std::span<const Vector3> path, std::size_t i) {
    // The path needs at least two points, or size() - 2 wraps round, and neighbours must lie apart
    // in x-y for a segment to have a direction. TracePath and the size check in Draw see to both.
    const auto normalOf = [&](std::size_t segment) {
        return Perpendicular(Normalized(Vector2(path[segment + 1] - path[segment])));
    };
    const Vector2 before = normalOf(i == 0 ? 0 : i - 1);
    const Vector2 after = normalOf(std::min(i, path.size() - 2));
    const Vector2 middle = Normalized(before + after);
    // Dividing by the cosine keeps the width even round a bend: at a right angle it is 0.71, so
    // the miter is 1.41 long. The floor of 0.5 caps it at 2.
    return middle == Vector2(0) ? before : middle / std::max(Dot(middle, before), 1 / LongestMiter);
}

void AddCrossSection(std::vector<Vertex>& vertices, Vector3 point, Vector2 miter, float width, float pixel, Color color,
                     float u) {
    // A line thinner than a pixel fades instead of breaking up.
    const float core = std::max(width - pixel, 0.0f) / 2;
    // With width 4 and pixel 1 the core ends at 1.5 and the rim at 2.5, so alpha is half at 2, the
    // true edge. With width 0.5 the core shrinks to nothing and alpha is halved.
    const Color solid = color.WithAlpha(color.a * std::min(width / pixel, 1.0f));
    const auto add = [&](float offset, Color shade) {
        const float v = 0.5f + offset / (2 * (core + pixel));
        vertices.push_back({point + Vector3(miter * offset, 0), ToColor32(shade), {u, v}});
    };
    add(-core - pixel, color.WithAlpha(0));
    add(-core, solid);
    add(core, solid);
    add(core + pixel, color.WithAlpha(0));
}

void JoinCrossSections(std::vector<int>& indices, int pointCount) {
    indices.clear();
    for (int point = 0; point + 1 < pointCount; ++point) {
        for (int strip = 0; strip + 1 < VerticesPerPoint; ++strip) {
            const int here = point * VerticesPerPoint + strip;
            // From point 0, strip 0 this gives vertices 0, 1, 5, 4, the order round the quad that
            // QuadIndices picks from.
            const int corners[] = {here, here + 1, here + VerticesPerPoint + 1, here + VerticesPerPoint};
            for (const int corner : QuadIndices) indices.push_back(corners[corner]);
        }
    }
}

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("widthCurve", &LineRenderer::widthCurve)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("gradient", &LineRenderer::gradient);
}

void LineRenderer::TracePath() const {
    path.clear();
    const Matrix4 toWorld = worldSpace ? Matrix4(1) : transform().LocalToWorld();
    for (const Vector3& local : points) {
        const Vector3 point = MultiplyPoint(toWorld, local);
        // Points that differ only in z count as repeats, since the ribbon has no direction between
        // them.
        if (path.empty() || FlatDistance(point, path.back()) > NegligibleLength) path.push_back(point);
    }
}

float LineRenderer::WidthAt(float fraction) const {
    return std::max(widthMultiplier * (widthCurve.Empty() ? 1 : widthCurve.Evaluate(fraction)), 0.0f);
}

Bounds LineRenderer::WorldBounds() const {
    TracePath();
    // Starting at fraction 0 also covers a curve without keys, for which the loop does nothing.
    float widest = WidthAt(0);
    for (const Keyframe& key : widthCurve.Keys()) widest = std::max(widest, WidthAt(key.time));
    Bounds bounds = path.empty() ? Bounds{transform().Position()} : BoundsOf(path);
    bounds.Expand({widest, widest, 0});
    return bounds;
}

void LineRenderer::Draw(const Camera& camera) {
    TracePath();
    if (path.size() < 2) return;
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += FlatDistance(path[i - 1], path[i]);

    vertices.clear();
    const float pixel = camera.UnitsPerPixel();
    float travelled = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) travelled += FlatDistance(path[i - 1], path[i]);
        // The length is above zero here, because two or more points remain and TracePath keeps
        // neighbours apart.
        const float u = travelled / length;
        AddCrossSection(vertices, path[i], MiterAt(path, i), WidthAt(u), pixel, gradient.Evaluate(u), u);
    }
    JoinCrossSections(indices, static_cast<int>(path.size()));
    Immediate::Triangles(Style(), vertices, indices);
}

}  // namespace Tavo
