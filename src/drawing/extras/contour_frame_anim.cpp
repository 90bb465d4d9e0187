/*
 * Swaps the picture on a zone's renderer to match an animation's frame number. Numbers come from
 * the event bus, from direct calls and from polling the texture replacer, and they all end in
 * Show, which ignores a repeated one. Depending on the zone, a frame is a texture or a whole
 * material; a missing one falls back to the default picture, which is remembered just before a
 * swap.
 */
#include "drawing/extras/contour_frame_anim.h"

#include "drawing/contour/contour_drawable.h"
#include "drawing/runtime/runtime_assets.h"
#include "engine/core/event_bus.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "interaction/animation/tv_anim_replace_textures.h"

namespace Tavo::ToolKit {
namespace {

template <class T>
Ref<T> SafeGet(const std::vector<Ref<T>>& list, int index, const Ref<T>& fallback) {
    return index >= 0 && index < std::ssize(list) && list[index] ? list[index] : fallback;
}

}  // namespace

void ContourFrameAnim::Describe(Type<ContourFrameAnim>& type) {
    type.Field("rndr", &ContourFrameAnim::rndr)
        .Field("drawable", &ContourFrameAnim::drawable)
        .Field("tex_replacer", &ContourFrameAnim::tex_replacer)
        .Method("ReplaceTexture", &ContourFrameAnim::ReplaceTexture);
}

void ContourFrameAnim::Init() {
    defaultMaterial = nullptr;
    defaultTexture = nullptr;
    // References that are already set are kept, and only empty ones are looked up on this object.
    if (!rndr) rndr = GetComponent<Renderer>();
    if (!drawable) drawable = GetComponent<ContourDrawable>();
    if (!tex_replacer) tex_replacer = GetComponent<TvAnimReplaceTextures>();
}

void ContourFrameAnim::WhenEnabled() {
    Init();
    EventBus::Subscribe<int, Ref<SceneObject>>(AnimMessages::ReplaceTexture, this,
                                               &ContourFrameAnim::AE_ReplaceTexture);
}

void ContourFrameAnim::WhenDisabled() {
    EventBus::Unsubscribe(AnimMessages::ReplaceTexture, this);
    // A component switched off keeps its frame; one on an object made inactive, or destroyed, shows the default.
    ReplaceTexture(DefaultFrame);
}

void ContourFrameAnim::EachFrame() {
    if (!tex_replacer) return;
    // The replacer stays switched off, while its index, which is read here, still chooses the
    // frame.
    tex_replacer->SetEnabled(false);
    ReplaceTexture(ToInt(tex_replacer->activeTextureIndex));
}

void ContourFrameAnim::AE_ReplaceTexture(int index, const Ref<SceneObject>& object) {
    // The message reaches each subscribed instance, so those meant for other objects are dropped.
    if (object == &sceneObject()) ReplaceTexture(index);
}

void ContourFrameAnim::ReplaceTexture(int index) {
    if (Enabled()) Show(index);
}

void ContourFrameAnim::Show(int index) {
    // The index is recorded before the checks below, so a frame counts as current even if there
    // was nothing to show it on.
    if (std::exchange(currentFrame, index) == index) return;
    // Without this, the next EachFrame would read the old index and undo a change made by an event
    // or a direct call.
    if (tex_replacer) tex_replacer->activeTextureIndex = static_cast<float>(index);
    if (!drawable || !rndr) return;
    // The defaults have to be taken before the swap, which would otherwise replace them.
    if (!defaultMaterial) defaultMaterial = rndr->SharedMaterial();
    if (!defaultTexture && defaultMaterial) defaultTexture = defaultMaterial->MainTexture();

    const bool isDefault = drawable->deriv_info.UseSource ? ShowTexture(index) : ShowMaterial(index);
    // Fetched after the swap, so that the tint lands on the material now in use.
    Material& material = *RuntimeAssets::MarkGC(rndr->OwnMaterial());
    const Color tint = isDefault ? Colors::White : ToColor(drawable->AverageColor());
    // Only the colour changes; the material keeps its alpha.
    if (material.HasProperty("_Color")) material.SetColor(tint.WithAlpha(material.GetColor().a));
}

bool ContourFrameAnim::ShowTexture(int index) {
    const Ref<Texture> texture = tex_replacer ? SafeGet(tex_replacer->textures, index, defaultTexture) : defaultTexture;
    rndr->OwnMaterial()->SetMainTexture(texture);
    // Compares the result and not the index, so a frame that fell back to the default stays
    // untinted.
    return texture == defaultTexture;
}

bool ContourFrameAnim::ShowMaterial(int index) {
    const Ref<Material> material = SafeGet(drawable->deriv_info.DstFrames, index, defaultMaterial);
    rndr->SetSharedMaterial(material);
    return material == defaultMaterial;
}

}  // namespace Tavo::ToolKit
