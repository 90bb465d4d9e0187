/*
 * Helps to draw and move stars: picks their picture from an atlas, eases their flight and smooths
 * the lines they follow. Both smoothing passes share `Flatten` and differ only in which corners
 * they choose. `SmoothPositions` runs them in turn on its own copy, while the passes themselves
 * change the caller's points.
 */
#include "fireworks/tools/animation_tools.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"

namespace Tavo::Plimsy {

namespace AnimationTools {
namespace {

constexpr float AtlasCell = 0.5f;

template <class IsCorner>
void Flatten(std::span<Vector3> points, IsCorner isCorner) {
    // Works in place from front to back, so a moved point already counts as the neighbour of the
    // next one. The ends stay, and fewer than three points are left alone.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (isCorner(points[i - 1], points[i], points[i + 1])) points[i] = (points[i - 1] + points[i + 1]) / 2.0f;
    }
}

}  // namespace

// The column is the remainder and the row the quotient: id 2 gives (0, 0.5), id 3 gives (0.5,
// 0.5).
Vector2 GetPivotsByMaterialSplit(int id) { return id < 0 || id > 3 ? Vector2(0) : Vector2(id % 2, id / 2) * AtlasCell; }

void ShowStarPicture(Renderer& renderer, const Transform& star, int cell) {
    const Ref<MeshRenderer> starRenderer = star.GetComponent<MeshRenderer>();
    if (!starRenderer || !starRenderer->SharedMaterial()) return;
    // A copy, because offset and scale set on the shared material would show on its other users.
    const Ref<Material> material = starRenderer->SharedMaterial()->Copy();
    material->SetMainTextureOffset(GetPivotsByMaterialSplit(cell));
    material->SetMainTextureScale(Vector2(AtlasCell));
    renderer.SetOwnMaterial(material);
}

// Squaring makes the start slow: at t = 0.5 a quarter of the way is done.
Vector3 GetElementExplosionPosition(Vector3 target, Vector3 center, float t) { return Lerp(center, target, t * t); }

std::vector<Vector3> SmoothPositions(std::vector<Vector3> positions, float minAngle, float minDistance, int steps) {
    for (int step = 0; step < steps; ++step) {
        SmoothByAngle(minAngle, positions);
        SmoothByDistance(minDistance, positions);
    }
    return positions;
}

void SmoothByAngle(float minAngle, std::span<Vector3> points) {
    Flatten(points, [minAngle](Vector3 before, Vector3 corner, Vector3 after) {
        // A corner that coincides with a neighbour has no angle and is skipped.
        return before != corner && after != corner && Angle(before - corner, after - corner) < minAngle;
    });
}

void SmoothByDistance(float minDistance, std::span<Vector3> points) {
    Flatten(points,
            [minDistance](Vector3 before, Vector3, Vector3 after) { return Distance(before, after) < minDistance; });
}

// 0.25 and 1.75 both give 0.25; outside 0 to 2 the result stays 0.
float ThereAndBack(float progress) { return Clamp01(progress <= 1 ? progress : 2 - progress); }

}  // namespace AnimationTools

}  // namespace Tavo::Plimsy
