/*
 * Moves an object onto its shadow plane and back again, so that the object itself is rendered flat
 * as its shadow. The plane asks IsShadowPossible first, which may already work out the pose and
 * the fade, then brackets its render with ToShadow and FromShadow. isShadowCalculated carries the
 * pose from the measuring to the render.
 */
#include "visual_toolkit/shadows/shadow_caster.h"

#include "engine/render/renderer.h"
#include "foundation/scene/transform_extensions.h"
#include "visual_toolkit/shadows/shadow_manager.h"
#include "visual_toolkit/shadows/shadow_plane.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D {
namespace {

constexpr float AboveTheLight = -1;

}  // namespace

void Shadow2DCaster::Describe(Type<Shadow2DCaster>& type) {
    type.Field("DistanceToPlane", &Shadow2DCaster::DistanceToPlane)
        .Field("ShadowPlaneName", &Shadow2DCaster::ShadowPlaneName)
        .Field("shadowPlane", &Shadow2DCaster::shadowPlane);
}

void Shadow2DCaster::WhenStarted() { SetShadowPlane(shadowPlane ? shadowPlane : Shadow2DPlane::Find(ShadowPlaneName)); }

void Shadow2DCaster::SetShadowPlane(const Ref<Shadow2DPlane>& plane) {
    // Leaves the plane it is registered with, because shadowPlane can already hold another one
    // when its described field was written directly.
    LeavePlane();
    previousShadowPlane = shadowPlane = plane;
    if (plane && IsActiveAndEnabled()) plane->AddCaster(this);
}

void Shadow2DCaster::LeavePlane() {
    if (previousShadowPlane) previousShadowPlane->RemoveCaster(this);
}

bool Shadow2DCaster::IsShadowPossible(float zMin, float zMax, float zPlane, float alpha, const Shadow2DManager& manager,
                                      Bounds& bounds, int& vertexCount, const Matrix4& matrix) {
    // Drops a pose left over from a frame whose render did not end with a reset.
    isShadowCalculated = false;
    const float z = transform().Position().z;
    const bool casts = zMin < z && z < zMax && CanCast();
    if (!casts || vertexCount < 0) return casts;

    ToShadow(zPlane, alpha, manager);
    TransformExtensions::UpdateBounds(transform(), matrix, bounds, vertexCount, true, true);
    // Keeps the pose, so that the render's ToShadow need not work it out again.
    FromShadow(false);
    return vertexCount > 0;
}

void Shadow2DCaster::UpdateShadow(float zPlane, float alpha, const Shadow2DManager& manager) {
    Vector2 position = transform().Position();
    Vector2 scale = transform().LocalScale();
    // At distance 2 with a fading of 0.5, half the strength is left: fade is 0.5 for an alpha of 1
    // and 0.75 for 0.5.
    float fade = Clamp01(1 - std::exp2(-DistanceToPlane * manager.ShadowFading) * alpha);

    if (!manager.LightObject) {
        position += manager.ShadowShifting * DistanceToPlane;
    } else if (const Vector3 light = manager.LightObject->Position(); -light.z - zPlane > DistanceToPlane) {
        const float height = -light.z - zPlane;
        // The condition keeps the divisor above 0. A height of 10 and a distance of 5 give 2, so a
        // caster 3 aside from the light has its shadow 6 aside, at double size.
        const float magnification = height / (height - DistanceToPlane);
        position = Vector2(light) + (position - Vector2(light)) * magnification;
        scale *= magnification;
    } else {
        fade = AboveTheLight;
    }

    // Mid-slab, so that neither clip plane of the plane's camera cuts the flattened object.
    shadowPosition = {position, zPlane + manager.ShadowSpaceDepth * 0.5f};
    shadowScale = {scale, 0};
    AssignFade(transform(), fade);
    isShadowCalculated = true;
}

void Shadow2DCaster::ToShadow(float zPlane, float alpha, const Shadow2DManager& manager) {
    // Still to do when the plane skipped measuring.
    if (!isShadowCalculated) UpdateShadow(zPlane, alpha, manager);
    // Saved at every move, so that what happened to the object since it was measured is not undone.
    savedPosition = transform().LocalPosition();
    savedScale = transform().LocalScale();
    transform().SetPosition(shadowPosition);
    transform().SetLocalScale(shadowScale);
}

void Shadow2DCaster::FromShadow(bool reset) {
    transform().SetLocalPosition(savedPosition);
    transform().SetLocalScale(savedScale);
    if (reset) isShadowCalculated = false;
}

void Shadow2DCaster::AssignFade(Transform& parent, float fade) {
    static const PropertyId fadeId = "_Shadow2D_Fade";
    TransformExtensions::WalkHierarchy(parent, [&](Transform& node) {
        if (const Ref<Renderer> renderer = node.GetComponent<Renderer>()) renderer->Properties().SetFloat(fadeId, fade);
    });
}

}  // namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D
