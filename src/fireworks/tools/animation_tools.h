#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace Tavo {
class Renderer;
class Transform;
}  // namespace Tavo

namespace Tavo::Plimsy {

namespace AnimationTools {

/// Where a cell of the 2 x 2 star atlas begins; the first cell for an unknown id.
Vector2 GetPivotsByMaterialSplit(int id);
/// Gives the renderer a copy of the star's material that shows one cell of the atlas. The copy goes with the renderer.
void ShowStarPicture(Renderer& renderer, const Transform& star, int cell);

/// The way of a star from the centre (0) to its target (1).
Vector3 GetElementExplosionPosition(Vector3 target, Vector3 center, float t);

/// Rounds a line's corners off; its ends and its number of points stay.
std::vector<Vector3> SmoothPositions(std::vector<Vector3> positions, float minAngle, float minDistance, int steps);
/// Flattens the corners that are sharper than `minAngle` degrees.
void SmoothByAngle(float minAngle, std::span<Vector3> points);
/// Flattens the corners whose neighbours are nearer to each other than `minDistance`.
void SmoothByDistance(float minDistance, std::span<Vector3> points);

/// Rises from 0 to 1 as the progress does, and is back at 0 when that is 2.
float ThereAndBack(float progress);

}  // namespace AnimationTools

}  // namespace Tavo::Plimsy
