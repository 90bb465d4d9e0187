/*
 * Runs a fade of alpha, started by an animation event whose text matches the component's name.
 * OnTransparent sets the start, the end and the step, EachFrame applies and advances them, and
 * Finish writes the exact end value. isRunning ties the three together: while it is set, further
 * events are dropped.
 */
#include "legacy_app/widgets/vn_transparent_effect.h"

#include "engine/animation/animation_event.h"
#include "engine/core/event_bus.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "interaction/animation/tv_anim_replace_textures.h"

namespace Tavo::ToolKit::Legacy {
namespace {

constexpr float FramesPerSecond = 60;
constexpr float DistanceFromCamera = 0.5f;

void SetAlpha(const SceneObject& object, float alpha) {
    for (const auto& renderer : object.GetComponentsInChildren<Renderer>()) {
        const Ref<Material> material = renderer->OwnMaterial();
        if (material->HasProperty(PropertyId::MainColor())) material->SetColor(material->GetColor().WithAlpha(alpha));
    }
}

}  // namespace

void VnTransparentEffect::Describe(Type<VnTransparentEffect>& type) {
    type.Field("autoZ", &VnTransparentEffect::autoZ)
        .Field("speed", &VnTransparentEffect::speed)
        .Field("isApply", &VnTransparentEffect::isApply)
        .Field("targetEffect", &VnTransparentEffect::targetEffect)
        .Field("targetInvertedEffect", &VnTransparentEffect::targetInvertedEffect)
        .Method("SetTransparent", &VnTransparentEffect::SetTransparent);
}

void VnTransparentEffect::WhenCreated() {
    if (!targetEffect) targetEffect = sceneObject();
    // Read once, before a fade can move the target, so this is the depth that Finish restores.
    origZ = targetEffect->transform().Position().z;
    EventBus::Subscribe<AnimationEvent>(AnimMessages::TransparentEffect, this, [this](const AnimationEvent& event) {
        if (event.text == Name()) OnTransparent(event.number, event.integer);
    });
}

void VnTransparentEffect::SetTransparent(float value) {
    if (!targetEffect) return;
    SetAlpha(*targetEffect, value);
    if (targetInvertedEffect) SetAlpha(*targetInvertedEffect, 1 - value);
}

void VnTransparentEffect::OnTransparent(float alphaEnd, int frameCount) {
    if (isRunning || !isApply) return;
    endAlpha = alphaEnd;
    // Jumps straight to the end value, which also keeps a zero out of the division below.
    if (frameCount <= 0) return Finish();

    if (autoZ) MoveTargetTo(Camera::Main()->transform().Position().z + DistanceFromCamera);
    alpha = 1 - alphaEnd;
    const float duration = static_cast<float>(frameCount) / (speed * FramesPerSecond);
    // At speed 1, a fade to 0 over 30 frames starts at 1 and has a duration of 0.5 s; with a fixed
    // step of 0.02 s, delta is -0.04.
    delta = Sign(endAlpha - alpha) * Time::FixedDelta() * speed / duration;
    isRunning = true;
}

void VnTransparentEffect::EachFrame() {
    if (!isRunning) return;
    // A fade to 0.5 also starts at 0.5, so it ends here on its first frame.
    if (delta > 0 ? alpha >= endAlpha : alpha <= endAlpha) return Finish();
    SetTransparent(alpha);
    alpha += delta;
}

void VnTransparentEffect::Finish() {
    isRunning = false;
    SetTransparent(endAlpha);
    // After a fade to a visible value the target keeps its depth near the camera.
    if (autoZ && Approximately(endAlpha, 0)) MoveTargetTo(origZ);
}

void VnTransparentEffect::MoveTargetTo(float z) {
    if (targetEffect) targetEffect->transform().SetPosition({Vector2(targetEffect->transform().Position()), z});
}

}  // namespace Tavo::ToolKit::Legacy
