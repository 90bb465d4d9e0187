/*
 * Lets go of an object according to its kind. A render texture stops being the active target
 * before it is released or handed back.
 */
#include "foundation/scene/engine_extensions.h"

#include "engine/render/render_texture.h"

namespace Tavo::ToolKit::EngineExtensions {

void DisposeObject(const Ref<Object>& object) {
    if (const Ref<RenderTexture> target = object.As<RenderTexture>()) {
        if (RenderTexture::Active() == target) RenderTexture::SetActive(nullptr);
        // The hide flags mark a borrowed texture, and returning here keeps it from being
        // destroyed.
        if (IsFlagged(*target)) return RenderTexture::ReleaseTemporary(target);
        target->Release();
    }
    Destroy(object);
}

}  // namespace Tavo::ToolKit::EngineExtensions
