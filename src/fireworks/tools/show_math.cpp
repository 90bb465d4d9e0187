/*
 * Provides the show's plane geometry, a shuffle and the measuring of drawn boxes. The rotation
 * helpers build on one another, the clockwise ones by negating the angle. `GetBounds` gathers
 * renderer boxes through `Add`, which works on a copy.
 */
#include "fireworks/tools/show_math.h"

#include <cmath>
#include <utility>

#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace Tavo::Plimsy {

namespace Math {

float AnglePointRight(Vector2 point) {
    const float length = Length(point);
    // The clamp catches rounding that would push the cosine past 1 and make `acos` give NaN.
    const float angle = length < 1e-15f ? 0 : ToDegrees(std::acos(Clamp(point.x / length, -1, 1)));
    // `acos` covers only the upper half, so points below the axis are mirrored: (0, -1) gives 90
    // and becomes 270.
    return point.y < 0 ? 360 - angle : angle;
}

float AngleClamp180(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    // 190 becomes -170 and -190 becomes 170, while 540 leaves 180 and stays there.
    return rest > 180 ? rest - 360 : rest < -180 ? rest + 360 : rest;
}

float AngleClamp360(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    // Positive whole turns end at 360 and not at 0: 720 gives 360, 0 stays 0, and -90 gives 270.
    return rest < 0 || (rest == 0 && angle > 0) ? rest + 360 : rest;
}

// Measured clockwise from up, hence sine for x: 90 gives (1, 0).
Vector2 SinCosVector(float angle) { return {std::sin(ToRadians(angle)), std::cos(ToRadians(angle))}; }
Vector2 RotateV2(Vector2 point, float angle) { return Rotated(point, angle); }
Vector2 RotateV2Clock(Vector2 point, float angle) { return Rotated(point, -angle); }
Vector3 RotateV3(Vector3 point, float angle) { return {RotateV2(point, angle), point.z}; }
Vector3 RotateV3Clock(Vector3 point, float angle) { return {RotateV2Clock(point, angle), point.z}; }
Vector3 RotateVector3UpClock(float size, float angle) { return {SinCosVector(angle) * size, 0}; }

void Inverse2x2AsMatrix(Vector2& right, Vector2& up) {
    const float determinant = Cross(right, up);
    // Kept aside because the next line still needs the old `right`. The vectors (2, 0) and (0, 4)
    // become (0.5, 0) and (0, 0.25); parallel ones have no inverse.
    const Vector2 inverseRight = Vector2(up.y, -right.y) / determinant;
    up = Vector2(-up.x, right.x) / determinant;
    right = inverseRight;
}

void ShuffleRandomizeArray(std::span<int> array) {
    const int count = static_cast<int>(array.size());
    // Each place swaps with itself or a later one, so places already filled are not touched again.
    for (int i = 0; i < count; ++i) std::swap(array[i], array[Random::Range(i, count)]);
}

Bounds GetBounds(const Transform& transform) {
    // Hidden renderers too: the first one found sets the start box, whether it is shown or not.
    const auto renderers = transform.GetComponentsInChildren<Renderer>(true);
    Bounds bounds = renderers.empty() ? Bounds() : renderers.front()->WorldBounds();
    // An untouched default box is moved to the transform, so that its own centre does not stretch
    // the result.
    if (bounds == Bounds()) bounds.center = transform.Position();
    for (const Ref<Renderer>& renderer : renderers) {
        const Bounds drawn = renderer->WorldBounds();
        // Boxes without any size are left out, as they would pull the result towards a mere point.
        if (renderer->sceneObject().ActiveInHierarchy() && drawn.extents != Vector3(0)) bounds = Add(bounds, drawn);
    }
    return bounds;
}

Bounds Add(Bounds first, const Bounds& second) {
    first.Encapsulate(second);
    return first;
}

}  // namespace Math

}  // namespace Tavo::Plimsy
