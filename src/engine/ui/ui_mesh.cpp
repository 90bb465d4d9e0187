/*
 * Builds triangle lists for the UI from rectangles, laid-out text and other meshes. Append moves
 * and tints another mesh and can clip it to a rectangle: each triangle becomes a Polygon, Cut
 * trims it once for each side, and AddFan turns the rest into triangles again. Everything is added
 * behind what is there already, so new indices are counted from the vertex count at that moment.
 */
#include "engine/ui/ui_mesh.h"

#include <array>
#include <stdexcept>

#include "engine/text/text_layout.h"

namespace Tavo {
namespace {

/// A triangle gains at most one corner from each edge that cuts it.
struct Polygon {
    // The three corners of a triangle and one more for each of the four sides of a clip rectangle.
    std::array<Vertex, 7> corners;
    size_t count = 0;

    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)};
}

/// Keeps what lies on the `side` (+1 or -1) of `edge` along the axis.
Polygon Cut(const Polygon& polygon, int axis, float edge, float side) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = (from.position[axis] - edge) * side;
        const float toDepth = (to.position[axis] - edge) * side;
        if (fromDepth >= 0) kept.Add(from);
        // The side crosses the edge, so one depth is negative and the other is not, and the
        // divisor cannot be 0. Depths of 3 and -1 put the new corner at 3 / 4 of the way.
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.Add(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

void AddFan(UiMesh& mesh, const Polygon& polygon) {
    const auto first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    // Five corners give three triangles, fewer than three give none. A fan needs a convex outline,
    // which a triangle keeps however often it is cut.
    for (int i = 2; i < static_cast<int>(polygon.count); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}

void AddCorners(UiMesh& mesh, const std::array<Vector2, 4>& corners, Color color, const Rect& uv) {
    // In the order of the corners: bottom left, top left, top right, bottom right.
    const std::array<Vector2, 4> uvs{uv.Min(), {uv.x, uv.YMax()}, uv.Max(), {uv.XMax(), uv.y}};
    const Color32 bytes = ToColor32(color);
    Polygon quad;
    for (size_t i = 0; i < corners.size(); ++i) quad.Add({Vector3(corners[i], 0), bytes, uvs[i]});
    AddFan(mesh, quad);
}

}  // namespace

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UiMesh::AddVertex(Vector3 position, Color color, Vector2 uv) {
    vertices.push_back({position, ToColor32(color), uv});
}

void UiMesh::AddTriangle(int a, int b, int c) {
    // Checked before anything is added, so a refused triangle leaves the mesh as it was.
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= std::ssize(vertices))
        throw std::out_of_range("A triangle names a missing vertex");
    indices.insert(indices.end(), {a, b, c});
}

void UiMesh::AddQuad(const Rect& area, Color color, const Rect& uv) {
    AddCorners(*this, {area.Min(), {area.x, area.YMax()}, area.Max(), {area.XMax(), area.y}}, color, uv);
}

void UiMesh::AddText(const TextLayout& layout, float alpha) {
    // Later triangles are drawn over earlier ones, so highlights lie beneath the glyphs and rules
    // above them.
    for (const auto* quads : {&layout.highlights, &layout.glyphs, &layout.rules}) {
        for (const TextQuad& quad : *quads)
            AddCorners(*this, quad.corners, quad.color.WithAlpha(quad.color.a * alpha), quad.texels);
    }
}

void UiMesh::Append(const UiMesh& other, const Matrix4& transform, Color tint, const std::optional<Rect>& clip) {
    // White would change nothing, so the colour bytes are then copied without a conversion to
    // floats and back.
    const bool tinted = tint != Colors::White;
    const auto placed = [&](const Vertex& vertex) {
        const Color32 color = tinted ? ToColor32(ToColor(vertex.color) * tint) : vertex.color;
        return Vertex{MultiplyPoint(transform, vertex.position), color, vertex.uv};
    };
    if (!clip) {
        const auto first = static_cast<int>(vertices.size());
        for (const Vertex& vertex : other.vertices) vertices.push_back(placed(vertex));
        for (const int index : other.indices) indices.push_back(first + index);
        return;
    }
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        Polygon polygon;
        // Corners are transformed before the cut, so the clip rectangle is in the space of this
        // mesh, not of the other. Triangles share no vertices on this path, and one that lies
        // wholly outside adds nothing.
        for (size_t corner = i; corner < i + 3; ++corner) polygon.Add(placed(other.vertices.at(other.indices[corner])));
        for (int axis = 0; axis < 2; ++axis) {
            polygon = Cut(Cut(polygon, axis, clip->Min()[axis], 1), axis, clip->Max()[axis], -1);
        }
        AddFan(*this, polygon);
    }
}

Rect Overlap(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    // Areas that do not meet give an empty rectangle instead of a negative size: 0 to 10 and 20 to
    // 30 become 20 to 20.
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

}  // namespace Tavo
