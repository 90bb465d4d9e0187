/*
 * Swaps a renderer's main texture by index and passes clip events on to the message bus. An index
 * arrives as an event on the object itself, as a bus message from TvAnimEventDecorator, or through
 * the keyed field `activeTextureIndex`, which is read each frame. All of these end in Replace,
 * which acts only when the index differs from `cachedActiveIndex`. The texture found at creation
 * is kept as the one to go back to.
 */
#include "interaction/animation/tv_anim_replace_textures.h"

#include "engine/core/event_bus.h"
#include "engine/core/type.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "foundation/scene/transform_extensions.h"
#include "services/logging/log.h"

namespace Tavo::ToolKit {

void TvAnimReplaceTextures::Describe(Type<TvAnimReplaceTextures>& type) {
    type.Field("activeTextureIndex", &TvAnimReplaceTextures::activeTextureIndex)
        .Field("textures", &TvAnimReplaceTextures::textures)
        .Method("ReplaceTexture", &TvAnimReplaceTextures::ReplaceTexture);
}

const Ref<Renderer>& TvAnimReplaceTextures::FindRenderer() {
    if (!cachedRenderer) cachedRenderer = GetComponent<Renderer>();
    return cachedRenderer;
}

// Asks for the renderer's own material only if a shared one is set. Callers must expect null.
Ref<Material> TvAnimReplaceTextures::FindMaterial() {
    const Ref<Renderer>& renderer = FindRenderer();
    return renderer && renderer->SharedMaterial() ? renderer->OwnMaterial() : nullptr;
}

// If no texture is found here, `originalTexture` stays empty, and enabling, disabling and
// destroying skip their restoring steps.
void TvAnimReplaceTextures::WhenCreated() {
    if (const Ref<Material> material = FindMaterial()) originalTexture = material->MainTexture();
}

void TvAnimReplaceTextures::WhenEnabled() {
    // Brings back the index saved by WhenDisabled, without touching the keyed field.
    if (originalTexture && restoreActiveIndex != StartingTexture) Replace(restoreActiveIndex, false);
    EventBus::Subscribe<int, Ref<SceneObject>>(AnimMessages::ReplaceTexture, this,
                                               [this](int index, const Ref<SceneObject>& target) {
                                                   // The message reaches every subscriber, so each one
                                                   // picks out those meant for its own object.
                                                   if (target.Get() == &sceneObject()) ReplaceTexture(index);
                                               });
}

void TvAnimReplaceTextures::WhenDisabled() {
    if (originalTexture) {
        // Saved first, because Replace overwrites `cachedActiveIndex`.
        restoreActiveIndex = cachedActiveIndex;
        Replace(StartingTexture, false);
    }
    EventBus::Unsubscribe(AnimMessages::ReplaceTexture, this);
}

void TvAnimReplaceTextures::WhenDestroyed() {
    if (!originalTexture) return;
    if (const Ref<Material> material = FindMaterial()) material->SetMainTexture(originalTexture);
}

void TvAnimReplaceTextures::WhenAnimationEvent(const AnimationEvent& event) {
    if (event.method == "ReplaceTexture") ReplaceTexture(event.integer);
}

bool TvAnimReplaceTextures::Replace(int index, bool storeIndex) {
    if (!Enabled()) return false;
    // Without this, the next EachFrame would read the old field and switch the texture back.
    if (storeIndex) activeTextureIndex = static_cast<float>(index);
    // The index is remembered even if the steps below fail, so a missing material is logged once
    // for each change and not in every frame.
    if (std::exchange(cachedActiveIndex, index) == index) return false;

    const Ref<Material> material = FindMaterial();
    if (!material) {
        LogFactory::CreateFor<TvAnimReplaceTextures>().Error(
            cachedRenderer ? "{0} ReplaceTexture internal error: no access to material!"
                           : "{0} ReplaceTexture internal error: no access to renderer!",
            Name());
        return false;
    }
    // With three textures, 0 to 2 pick from the list, while -1 or 3 lead to the starting texture.
    if (index >= 0 && index < std::ssize(textures)) {
        Show(textures[index], *cachedRenderer, *material);
    } else {
        ShowStartingTexture(*cachedRenderer, *material);
    }
    return true;
}

void TvAnimReplaceTextures::Show(const Ref<Texture>& texture, Renderer& renderer, Material& material) {
    // Only the first replacement notes whether the renderer was enabled, since the next line turns
    // it on. If it was off, showing 0 and then 1 still leaves `false` noted for the way back.
    if (std::exchange(isFirstReplace, false)) wasRendererEnabled = renderer.Enabled();
    renderer.SetEnabled(true);
    // An empty entry in the list keeps the texture shown so far.
    if (texture) material.SetMainTexture(texture);
}

void TvAnimReplaceTextures::ShowStartingTexture(Renderer& renderer, Material& material) {
    if (originalTexture) material.SetMainTexture(originalTexture);
    // Lets the next replacement note the renderer's state afresh.
    isFirstReplace = true;
    renderer.SetEnabled(wasRendererEnabled);
}

void TvAnimEventDecorator::Describe(Type<TvAnimEventDecorator>& type) {
    type.Field("isTrace", &TvAnimEventDecorator::isTrace);
}

void TvAnimEventDecorator::WhenAnimationEvent(const AnimationEvent& event) {
    if (event.method == "ReplaceTexture") ReplaceTexture(event);
    if (event.method == "TransparentEffect") TransparentEffect(event);
}

void TvAnimEventDecorator::ReplaceTexture(const AnimationEvent& animationEvent) {
    // An event whose text matches no object is dropped silently.
    if (const Ref<Transform> target = TransformExtensions::FindRecursive(transform(), animationEvent.text)) {
        // The explicit Ref gives the message the argument type that TvAnimReplaceTextures
        // subscribes with.
        EventBus::Broadcast(AnimMessages::ReplaceTexture, animationEvent.integer,
                            Ref<SceneObject>(target->sceneObject()));
    }
}

void TvAnimEventDecorator::TransparentEffect(const AnimationEvent& animationEvent) {
    if (isTrace) {
        LogFactory::CreateFor<TvAnimEventDecorator>().Debug(
            "AE_TransparentEffect: object: {0}, alpha: {1}, frame count: {2}", animationEvent.text,
            animationEvent.number, animationEvent.integer);
    }
    // The event goes out whole, with its object still given by name, so finding that object is
    // left to the receiver.
    EventBus::Broadcast(AnimMessages::TransparentEffect, animationEvent);
}

}  // namespace Tavo::ToolKit
