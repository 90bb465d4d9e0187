#pragma once

#include <string>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D {

class Shadow2DManager;
class Shadow2DPlane;

/// Makes its object, with all below it, cast a shadow on one plane. The object itself is moved onto the plane while the
/// plane's camera renders.
class Shadow2DCaster : public Component {
public:
    static void Describe(Type<Shadow2DCaster>& type);

    const Ref<Shadow2DPlane>& ShadowPlane() const { return shadowPlane; }
    void SetShadowPlane(const Ref<Shadow2DPlane>& plane);

    bool CanCast() const { return DistanceToPlane > 0 && IsActiveAndEnabled(); }

    /// Whether it casts from between the two depths. Unless `vertexCount` is negative, the shadow's vertices are also
    /// taken through `matrix`, added to `bounds` and counted.
    bool IsShadowPossible(float zMin, float zMax, float zPlane, float alpha, const Shadow2DManager& manager,
                          Bounds& bounds, int& vertexCount, const Matrix4& matrix);

    /// Works out the pose on the plane, and hands the fade to the renderers.
    void UpdateShadow(float zPlane, float alpha, const Shadow2DManager& manager);
    void ToShadow(float zPlane, float alpha, const Shadow2DManager& manager);
    /// With `reset`, the next move works the pose out anew.
    void FromShadow(bool reset);

    /// 0 is a full shadow and 1 none; -1 marks a caster that is above the light.
    static void AssignFade(Transform& parent, float fade);

    /// Its height above the plane, whatever its z.
    float DistanceToPlane = 0;
    /// The object whose plane it joins when none is set.
    std::string ShadowPlaneName = "DefaultShadowPlane";

private:
    void WhenStarted() override;
    void WhenEnabled() override { SetShadowPlane(shadowPlane); }
    void WhenDisabled() override { LeavePlane(); }

    void LeavePlane();

    Ref<Shadow2DPlane> shadowPlane;
    /// The one that it is registered with.
    Ref<Shadow2DPlane> previousShadowPlane;
    bool isShadowCalculated = false;
    Vector3 savedPosition{0};
    Vector3 savedScale{0};
    /// In the world.
    Vector3 shadowPosition{0};
    Vector3 shadowScale{0};
};

}  // namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D
