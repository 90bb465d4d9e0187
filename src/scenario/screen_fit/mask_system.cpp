/*
 * Puts a hole shader on an object's materials and feeds it a camera's render texture with the
 * world square that the camera covers. The example component builds the mask when it starts, then
 * a routine disables the camera, so the texture keeps its last picture.
 */
#include "scenario/screen_fit/mask_system.h"

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace Tavo::ToolKit {

// An orthographic size of 5 gives (-5, -5, 10, 10). The value is taken once, so resizing the
// camera later doesn't change the square.
MaskSystem::MaskSystem(const Ref<Camera>& maskCamera)
    : MaskCamera(maskCamera),
      ShaderPosSize(Vector4(-1, -1, 2, 2) * maskCamera->OrthographicSize()),
      MaskRenderTexture(maskCamera->TargetTexture()) {}

void MaskSystem::SetMask(const SceneObject& object) const {
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        for (const Ref<Material>& material : renderer->OwnMaterials()) {
            if (!material) continue;
            material->SetShader(Shader::Find("Unlit/HoleMask"));
            material->SetVector("_PosSize", ShaderPosSize);
            material->SetTexture("_MaskTex", MaskRenderTexture);
        }
    }
}

void MaskSystemSceneExample::Describe(Type<MaskSystemSceneExample>& type) {
    type.Field("GO", &MaskSystemSceneExample::GO).Field("MaskCamera", &MaskSystemSceneExample::MaskCamera);
}

void MaskSystemSceneExample::WhenStarted() {
    maskSystem.emplace(MaskCamera->GetComponent<Camera>()).SetMask(*GO);
    StartRoutine(FreezeMask());
}

Routine MaskSystemSceneExample::FreezeMask() {
    co_await Seconds(1);
    // The camera may be gone by the end of the wait.
    if (maskSystem->MaskCamera) maskSystem->MaskCamera->SetEnabled(false);
}

}  // namespace Tavo::ToolKit
