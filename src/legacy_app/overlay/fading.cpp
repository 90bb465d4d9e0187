/*
 * Paints a full-screen rectangle whose alpha changes from frame to frame. BeginFade sets
 * direction, starting alpha and speed and activates the shared object; EachFrameLate then moves
 * the alpha, and AfterRender draws with it. Deactivating that object is what ends a fade.
 */
#include "legacy_app/overlay/fading.h"

#include "engine/core/time.h"
#include "engine/render/immediate.h"
#include "engine/render/render_texture.h"

namespace Tavo::Plimsy {

Fading& Fading::Instance() {
    if (instance) return *instance;

    const Ref<SceneObject> object = SceneObject::Create("__fading");
    object->SurviveSceneLoads();
    object->SetActive(false);
    instance = object->AddComponent<Fading>();
    instance->fadeMaterial = Material::Create("Unlit/TintedTextureShader");
    instance->cam = object->AddComponent<Camera>();
    instance->cam->SetCullingMask(0);
    instance->cam->SetClearMode(ClearMode::Nothing);
    instance->cam->SetDepth(DefaultDepth);
    return *instance;
}

float Fading::BeginFade(int direction, float time, Color color) {
    Fading& fader = Instance();
    fader.fadeDir = direction;
    fader.alpha = direction > 0 ? 0 : 1;
    fader.fadeSpeed = 1 / time;
    if (color != Colors::Clear) fader.fadeColor = color;
    fader.sceneObject().SetActive(true);
    return time;
}

void Fading::Stop() {
    if (instance) instance->sceneObject().SetActive(false);
}

void Fading::EachFrameLate() {
    // With a time of 0 the speed is infinite, and infinity times a zero delta would be NaN, so
    // frames without elapsed time are skipped.
    if (Time::Delta() > 0) alpha = Clamp01(alpha + fadeSpeed * static_cast<float>(fadeDir) * Time::Delta());
    // A cover starts at alpha 0 too; the direction test keeps it from being stopped at once.
    if (alpha <= 0 && fadeDir <= 0) Stop();
}

void Fading::AfterRender() {
    const Rect wholeScreen{0, 0, 1, 1};
    const ScopedView view(View::Of(nullptr, wholeScreen));
    fadeMaterial->SetColor(fadeColor.WithAlpha(alpha));
    Immediate::Rectangle({.material = fadeMaterial.Get()}, wholeScreen);
}

}  // namespace Tavo::Plimsy
