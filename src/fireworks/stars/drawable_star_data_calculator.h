#pragma once

#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "fireworks/stars/star_data.h"

namespace Tavo::ToolKit {
class ContourDrawable;
}  // namespace Tavo::ToolKit

namespace Tavo::Plimsy {

/// Lays stars along the lines that the child traced, `starStep` world units apart. Parts that are no zones go to
/// `MeshStarDataCalculator`. A part that cannot have any stars is logged.
namespace DrawableStarDataCalculator {

CharacterStarData CountCharacterData(std::span<const GroupData> groups, float starStep);
GroupStarData CountGroupStarData(const GroupData& group, const DepthOrder& order, float starStep);

/// The zone's paths in the order of tracing, spread over `meshRect`, and in the world with `transformByMatrix`. A path
/// that starts where the one before ended continues its line.
std::vector<Polyline> GetDrawPoints(ToolKit::ContourDrawable& drawable, const Rect& meshRect, bool transformByMatrix);
/// Adds the stars between two points of a line; `carried` is the way since the last star.
void CountPoints(ObjectStarData& data, const Polyline& line, int a, int b, float z, float starStep, float& carried);
/// The flat box round a transformed box.
Bounds TransformedBounds(const Bounds& bounds, const Matrix4& matrix);

}  // namespace DrawableStarDataCalculator

}  // namespace Tavo::Plimsy
