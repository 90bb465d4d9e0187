#pragma once

#include <compare>
#include <vector>

namespace Tavo {
class Mesh;
}  // namespace Tavo

namespace Tavo::Plimsy {

/// An edge that belongs to one triangle only, directed along that triangle's winding.
struct BorderEdge {
    int from = 0;
    int to = 0;

    auto operator<=>(const BorderEdge&) const = default;
};

using BorderLoop = std::vector<BorderEdge>;

namespace SidesCalculator {

/// The mesh's border, chained into loops. Content picks loops by number, so their order and starts must not change.
std::vector<BorderLoop> CountsSides(const Mesh& mesh);

}  // namespace SidesCalculator

}  // namespace Tavo::Plimsy
