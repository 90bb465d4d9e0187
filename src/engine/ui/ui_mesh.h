#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/render/gpu/vertex.h"

namespace Tavo {

struct TextLayout;

/// The triangles of a graphic, or of many that are drawn together.
struct UiMesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear();
    void AddVertex(Vector3 position, Color color, Vector2 uv);
    /// Throws for a vertex that has not been added.
    void AddTriangle(int a, int b, int c);
    void AddQuad(const Rect& area, Color color, const Rect& uv = {0, 0, 1, 1});
    /// Its uvs are texels of the glyph atlas.
    void AddText(const TextLayout& layout, float alpha = 1);

    /// Adds the other's triangles: transformed, tinted, and then cut to the x and y of `clip`.
    void Append(const UiMesh& other, const Matrix4& transform, Color tint, const std::optional<Rect>& clip = {});
};

/// Of no size when they do not meet.
Rect Overlap(const Rect& a, const Rect& b);

}  // namespace Tavo
