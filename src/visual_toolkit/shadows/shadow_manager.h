#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "foundation/singletons/scene_singleton.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D {

class Shadow2DPlane;

/// Orders the shadow planes and arranges their cameras round the main one, at the end of every frame.
///
/// Normally each plane renders its shadows into a texture. As a filter, the scene is instead cut into slices at the
/// planes, each rendered by a camera of its own, and the shadows pass through the screen's alpha channel in between.
class Shadow2DManager : public SceneSingleton<Shadow2DManager> {
public:
    static void Describe(Type<Shadow2DManager>& type);

    static constexpr SceneSingletonAttribute SingletonOptions{.AutoCreate = true};

    static constexpr const char* FilterShaderName = "Tavo.ToolKit/Effects.PostProcessing/Shadow2D/Filter";
    static constexpr const char* AlphaClearShaderName = "Tavo.ToolKit/Effects.PostProcessing/Shadow2D/AlphaClear";
    static constexpr const char* PlaneShaderName = "Tavo.ToolKit/Effects.PostProcessing/Shadow2D/Plane";
    static constexpr const char* CasterShaderName = "Tavo.ToolKit/Effects.PostProcessing/Shadow2D/Caster";

    void AddPlane(const Ref<Shadow2DPlane>& plane);
    void RemovePlane(const Ref<Shadow2DPlane>& plane);
    /// The first call fills the unset shaders in by name.
    void CheckShaders();

    /// The thickness of the slab behind each plane into which its casters are flattened.
    float ShadowSpaceDepth = 0.01f;
    /// Without a light: how far a shadow lies aside for each unit of its caster's distance.
    Vector2 ShadowShifting{1, 1};
    /// A shadow halves in strength over a distance of one divided by this.
    float ShadowFading = 0;
    /// When set, shadows are projected from this point.
    Ref<Transform> LightObject;
    int ShadowLayers = Layers::All;
    bool AsFilter = false;
    Ref<Shader> FilterShader;
    Ref<Shader> AlphaClearShader;
    Ref<Shader> PlaneShader;
    Ref<Shader> CasterShader;
    std::string CasterShaderTag;

private:
    /// A visible plane, and as a filter the camera for what lies behind it.
    struct PlaneSlice {
        Ref<Shadow2DPlane> Plane;
        Ref<Camera> SliceCamera;
    };

    void EachFrameLate() override;

    /// Gives the visible planes the first slots, from far to near, and answers their number.
    int UpdatePlanes(float zMin, float zMax);
    void SetUpPlaneCamera(const Shadow2DPlane& plane, const Camera& mainCamera, float depthOffset) const;
    void SetUpSliceCamera(PlaneSlice& slice, const Camera& mainCamera, float zMin, float zMax, ClearMode clear,
                          float depthOffset);
    Ref<Camera> MakeSliceCamera();

    std::vector<Ref<Shadow2DPlane>> planes;
    std::vector<PlaneSlice> planeSlices;
    Ref<Material> alphaClearMaterial;
    // The main camera's own, while the filter has changed them.
    ClearMode ownClearMode = ClearMode::Background;
    float farClipDistance = -1;
    bool areShadersChecked = false;
    bool wasFilter = false;
};

/// Paints over its camera's view once that is rendered, to empty the alpha channel for the shadows that follow.
class Shadow2DAlphaClearer : public Component, public ICameraListener {
public:
    static void Describe(Type<Shadow2DAlphaClearer>& type);

    Color ClearColor = Colors::Clear;
    Ref<Material> AlphaClearMaterial;

private:
    void AfterRender() override;
};

}  // namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D
