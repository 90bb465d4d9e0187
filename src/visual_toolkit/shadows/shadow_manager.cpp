/*
 * Arranges every frame the cameras that draw the 2D shadows ahead of the main camera.
 * EachFrameLate has UpdatePlanes sort the planes and pick those with a visible shadow, then walks
 * them from far to near, setting up a camera for each plane and, as a filter, another for the
 * slice of scene behind it. The main camera's clear mode and far clip are state shared between
 * frames: they are saved when the filter goes on, altered while it holds and given back when it
 * goes off. Shadow2DAlphaClearer ends each slice by covering it with the clearing material.
 */
#include "visual_toolkit/shadows/shadow_manager.h"

#include <algorithm>

#include "engine/render/immediate.h"
#include "foundation/scene/transform_extensions.h"
#include "visual_toolkit/shadows/shader_field.h"
#include "visual_toolkit/shadows/shadow_plane.h"

namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D {
namespace {

float DepthOf(const Component& component) { return component.transform().Position().z; }

/// Gives the camera the main one's view, and has it render a little earlier.
void Precede(Camera& camera, const Camera& mainCamera, float depthOffset) {
    camera.SetOrthographicSize(mainCamera.OrthographicSize());
    camera.SetAspect(mainCamera.Aspect());
    camera.SetDepth(mainCamera.Depth() - depthOffset);
}

}  // namespace

void Shadow2DManager::Describe(Type<Shadow2DManager>& type) {
    type.Field("ShadowSpaceDepth", &Shadow2DManager::ShadowSpaceDepth)
        .Field("ShadowShifting", &Shadow2DManager::ShadowShifting)
        .Field("ShadowFading", &Shadow2DManager::ShadowFading)
        .Field("LightObject", &Shadow2DManager::LightObject)
        .Field("ShadowLayers", &Shadow2DManager::ShadowLayers)
        .Field("AsFilter", &Shadow2DManager::AsFilter)
        .Field("CasterShaderTag", &Shadow2DManager::CasterShaderTag);
    DescribeShaderField(type, "FilterShader", &Shadow2DManager::FilterShader);
    DescribeShaderField(type, "AlphaClearShader", &Shadow2DManager::AlphaClearShader);
    DescribeShaderField(type, "PlaneShader", &Shadow2DManager::PlaneShader);
    DescribeShaderField(type, "CasterShader", &Shadow2DManager::CasterShader);
}

void Shadow2DManager::AddPlane(const Ref<Shadow2DPlane>& plane) {
    if (std::ranges::find(planes, plane) == planes.end()) planes.push_back(plane);
}

void Shadow2DManager::RemovePlane(const Ref<Shadow2DPlane>& plane) { std::erase(planes, plane); }

void Shadow2DManager::CheckShaders() {
    // Planes call this from their own setup too, so it may run before the first frame. A shader
    // unset later is not looked up again.
    if (std::exchange(areShadersChecked, true)) return;
    if (!FilterShader) FilterShader = Shader::Find(FilterShaderName);
    if (!AlphaClearShader) AlphaClearShader = Shader::Find(AlphaClearShaderName);
    if (!PlaneShader) PlaneShader = Shader::Find(PlaneShaderName);
    if (!CasterShader) CasterShader = Shader::Find(CasterShaderName);
}

void Shadow2DManager::EachFrameLate() {
    CheckShaders();
    const Ref<Camera> mainCamera = Camera::Main();
    if (!mainCamera) return;

    if (AsFilter && !wasFilter) {
        // Read only at the switch, since in later frames the camera holds the values set at the
        // end of this method.
        ownClearMode = mainCamera->GetClearMode();
        farClipDistance = mainCamera->FarClip();
    } else if (!AsFilter && wasFilter) {
        mainCamera->SetClearMode(ownClearMode);
        mainCamera->SetFarClip(farClipDistance);
    }
    wasFilter = AsFilter;

    const float z0 = DepthOf(*mainCamera);
    // As a filter, the camera's far clip was cut to the nearest plane last frame, so the saved one
    // gives the full depth.
    float zMax = z0 + (AsFilter ? farClipDistance : mainCamera->FarClip());
    const int count = UpdatePlanes(z0 + mainCamera->NearClip(), zMax);

    // With 2 planes the step is 1/3: the far slice comes 5/6 before the main camera, the far plane
    // 2/3, the near slice 1/2 and the near plane 1/3. The offsets stay below 1 for any count.
    const float depthStep = 1 / static_cast<float>(count + 1);
    for (int i = 0; i < count; ++i) {
        PlaneSlice& slice = planeSlices[i];
        const float depthOffset = static_cast<float>(count - i) * depthStep;
        const float zPlane = DepthOf(*slice.Plane);
        SetUpPlaneCamera(*slice.Plane, *mainCamera, depthOffset);
        if (AsFilter) {
            // Only the farthest slice clears; a later one would wipe out the slices and shadows
            // already drawn.
            const ClearMode clear = i == 0 ? ownClearMode : ClearMode::Nothing;
            SetUpSliceCamera(slice, *mainCamera, zPlane, zMax, clear, depthOffset + depthStep / 2);
        }
        zMax = zPlane;
    }

    if (AsFilter) {
        // Without a visible plane there is no slice camera to clear the screen, so the camera goes on doing it.
        mainCamera->SetClearMode(count > 0 ? ClearMode::Nothing : ownClearMode);
        // Leaves the main camera what lies before the nearest plane, or its full depth when no
        // plane is visible.
        mainCamera->SetFarClip(zMax - z0);
    }
}

int Shadow2DManager::UpdatePlanes(float zMin, float zMax) {
    // Goes before the sort, which reads the depth of every entry.
    std::erase(planes, nullptr);
    std::ranges::stable_sort(planes, std::greater(), [](const Ref<Shadow2DPlane>& plane) { return DepthOf(*plane); });

    int count = 0;
    for (const Ref<Shadow2DPlane>& plane : planes) {
        if (!plane->UpdatePlane(*this, zMin, zMax)) continue;
        // Slots are never given up, so their slice cameras are used again when more planes show.
        if (count == std::ssize(planeSlices)) planeSlices.emplace_back();
        planeSlices[count++].Plane = plane;
    }

    for (int i = 0; i < std::ssize(planeSlices); ++i) {
        PlaneSlice& slice = planeSlices[i];
        if (i >= count) slice.Plane = nullptr;
        if (slice.SliceCamera) slice.SliceCamera->SetEnabled(AsFilter && i < count);
    }
    return count;
}

void Shadow2DManager::SetUpPlaneCamera(const Shadow2DPlane& plane, const Camera& mainCamera, float depthOffset) const {
    Camera& camera = *plane.GetCamera();
    Precede(camera, mainCamera, depthOffset);
    camera.SetBackgroundColor(Colors::Clear);
    // A texture starts out transparent, whereas a filter draws into the picture of the slices
    // behind.
    camera.SetClearMode(AsFilter ? ClearMode::Nothing : ClearMode::Background);
    camera.SetCullingMask(ShadowLayers);
    camera.SetNearClip(0);
    camera.SetFarClip(ShadowSpaceDepth);
    // Needed every frame, as the plane goes back to the full viewport after each render.
    if (AsFilter) camera.SetViewport(mainCamera.Viewport());
    camera.SetReplacementShader(plane.CasterShader ? plane.CasterShader : CasterShader,
                                plane.CasterShaderTag.empty() ? CasterShaderTag : plane.CasterShaderTag);
}

void Shadow2DManager::SetUpSliceCamera(PlaneSlice& slice, const Camera& mainCamera, float zMin, float zMax,
                                       ClearMode clear, float depthOffset) {
    if (!slice.SliceCamera) slice.SliceCamera = MakeSliceCamera();
    Camera& camera = *slice.SliceCamera;
    camera.transform().SetPosition(mainCamera.transform().Position());
    camera.transform().SetRotation(mainCamera.transform().Rotation());
    Precede(camera, mainCamera, depthOffset);
    camera.SetBackgroundColor(mainCamera.BackgroundColor());
    camera.SetClearMode(clear);
    camera.SetCullingMask(mainCamera.CullingMask());
    // Clip distances count from the camera: seen from z -10, a plane at z 5 gives 15.
    camera.SetNearClip(zMin - DepthOf(mainCamera));
    camera.SetFarClip(zMax - DepthOf(mainCamera));
    camera.SetViewport(mainCamera.Viewport());
}

Ref<Camera> Shadow2DManager::MakeSliceCamera() {
    // One material serves all slice cameras, which is why each clearer sets its colour right
    // before use.
    if (!alphaClearMaterial) alphaClearMaterial = New<Material>(AlphaClearShader);
    const Ref<SceneObject> object = SceneObject::Create("SliceCamera");
    TransformExtensions::ResetToParent(object->transform(), transform());
    Ref<Camera> camera = object->AddComponent<Camera>();
    object->AddComponent<Shadow2DAlphaClearer>()->AlphaClearMaterial = alphaClearMaterial;
    return camera;
}

void Shadow2DAlphaClearer::Describe(Type<Shadow2DAlphaClearer>& type) {
    type.Field("ClearColor", &Shadow2DAlphaClearer::ClearColor)
        .Field("AlphaClearMaterial", &Shadow2DAlphaClearer::AlphaClearMaterial);
}

void Shadow2DAlphaClearer::AfterRender() {
    if (!AlphaClearMaterial) return;
    AlphaClearMaterial->SetColor(ClearColor);
    Immediate::Cover(nullptr, AlphaClearMaterial, 0);
}

}  // namespace Tavo::ToolKit::Effects::PostProcessing::Shadow2D
