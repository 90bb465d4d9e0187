#pragma once

#include <array>
#include <vector>

#include "bake/characters/artwork.h"

namespace Tavo::Bake {

/// The two neighbouring bones that move a vertex; the weights sum to 1, the greater first.
struct VertexWeights {
    std::array<int, 2> bones{};
    std::array<float, 2> weights{};
};

/// A quad, or a grid where the zone bends. Positions count from the zone's pivot; the UVs rise with them from 0 to 1.
struct ZoneMesh {
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;
    /// Wound clockwise.
    std::vector<int> triangles;
    /// One for each vertex of a zone that bends.
    std::vector<VertexWeights> skin;
};

ZoneMesh MakeZoneMesh(const Zone& zone);

}  // namespace Tavo::Bake
