/*
 * Decides whether a renderer is solid at a texture coordinate by comparing the alpha there with
 * the rule. The checks run from the renderer to its material and texture, and each missing piece
 * settles the answer early.
 */
#include "foundation/scene/opacity.h"

#include "engine/core/application.h"
#include "engine/core/engine_log.h"
#include "engine/core/format.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Tavo::ToolKit {
namespace {

Color NearestTexel(Texture2D& texture, Vector2 uv) {
    // The clamp keeps the far edge inside: at a width of 256, a coordinate of 1 gives 256, which
    // is brought back to 255, the last texel.
    const Vector2 texel = glm::clamp(uv * texture.Size(), Vector2(0), texture.Size() - 1.0f);
    return texture.GetPixel(ToInt(texel.x), ToInt(texel.y));
}

}  // namespace

bool IsOpaqueAt(const Ref<Renderer>& renderer, Vector2 uv, const OpacityRule& rule) {
    if (!renderer || !renderer->Enabled()) return false;
    const Ref<Material> material = renderer->SharedMaterial();
    const Ref<Texture2D> texture = material && material->HasProperty(PropertyId::MainTexture())
                                       ? material->MainTexture().As<Texture2D>()
                                       : nullptr;
    if (!texture) return true;
    if (!texture->IsReadable()) {
        if (Application::IsDevelopment()) EngineLog::Error(Format(rule.complaint, renderer->Name(), texture->Name()));
        return true;
    }
    const bool isSharp = rule.heedsFilter && texture->Filter() == FilterMode::Point;
    const float alpha = (isSharp ? NearestTexel(*texture, uv) : texture->GetPixelBilinear(uv)).a;
    // The second test matters when leastAlpha is 0, since an alpha of 0 would pass the first.
    return alpha >= rule.leastAlpha && alpha > 0;
}

}  // namespace Tavo::ToolKit
