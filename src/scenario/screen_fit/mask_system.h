#pragma once

#include <optional>

#include "engine/render/camera.h"

namespace Tavo::ToolKit {

/// Cuts holes into objects wherever a camera's picture is opaque. The camera looks at a square round the origin.
class MaskSystem {
public:
    explicit MaskSystem(const Ref<Camera>& maskCamera);

    /// Gives every material of the object and its active descendants the hole mask.
    void SetMask(const SceneObject& object) const;

    Ref<Camera> MaskCamera;
    /// The corner and size of the masked square, in the world.
    Vector4 ShaderPosSize;
    Ref<RenderTexture> MaskRenderTexture;
};

/// Masks one object with what a camera sees during the first second.
class MaskSystemSceneExample : public Component {
public:
    static void Describe(Type<MaskSystemSceneExample>& type);

    Ref<SceneObject> GO;
    Ref<SceneObject> MaskCamera;

private:
    void WhenStarted() override;
    Routine FreezeMask();

    std::optional<MaskSystem> maskSystem;
};

}  // namespace Tavo::ToolKit
