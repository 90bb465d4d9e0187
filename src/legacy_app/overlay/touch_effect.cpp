/*
 * Keeps a marker under the current touch and lets it fade once the touch ends. EachFrameLate
 * creates, moves or releases the marker; a released one passes to TouchSceneObjectToDestroy and to
 * a routine that lowers its alpha before destroying it. The static SetTouch and SetPencil choose
 * the look of the next marker, so one already shown keeps its own.
 */
#include "legacy_app/overlay/touch_effect.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/instantiate.h"
#include "interaction/text/mesh_effects.h"

namespace Tavo::Plimsy {
namespace {

constexpr float DepthAboveMainCamera = 10;
constexpr float MarkerZ = 5;
constexpr float MarkerFadeSeconds = 0.5f;

}  // namespace

void TouchEffect::Describe(Type<TouchEffect>& type) {
    type.Field("effectTouch", &TouchEffect::effectTouch)
        .Field("effectPen", &TouchEffect::effectPen)
        .Field("dontDestroy", &TouchEffect::dontDestroy)
        .Field("showTouch", &TouchEffect::showTouch)
        .Field("borders", &TouchEffect::borders)
        .Field("pencilTextures", &TouchEffect::pencilTextures);
}

void TouchEffect::WhenCreated() {
    touchCamera = GetComponent<Camera>();
    if (const Ref<Camera> mainCamera = Camera::Main()) {
        touchCamera->SetDepth(mainCamera->Depth() + DepthAboveMainCamera);
        // Without this the main camera would draw the marker layer as well.
        mainCamera->SetCullingMask(mainCamera->CullingMask() & ~Layers::MaskOf(MarkerLayerNumber));
    }
    // Instance is not set in this case, so SetTouch and SetPencil do nothing unless another object
    // has set it.
    if (!dontDestroy) return;

    // The first instance stays and a later one removes its whole layer, which is the parent, so
    // this object must have one.
    SceneObject& layer = transform().Parent()->sceneObject();
    if (Instance) {
        layer.SetActive(false);
        Tavo::Destroy(layer);
    } else {
        layer.transform().SetParent(nullptr);
        layer.SurviveSceneLoads();
        Instance = this;
    }
}

void TouchEffect::SetTouch() {
    if (!Instance) return;
    usePencil = false;
    customTexture = nullptr;
}

void TouchEffect::SetPencil(const std::string& colorName) {
    if (!Instance || !TouchAndPencil) return;
    customTexture = Instance->pencilTextures[colorName];
    usePencil = true;
}

void TouchEffect::EachFrameLate() {
    if (!showTouch) return Tavo::Destroy(std::exchange(TouchSceneObject, nullptr));
    if (Input::Touches().empty()) return FadeMarkerOut();

    const Vector3 position(Vector2(touchCamera->ScreenToWorld(Input::MousePosition())), MarkerZ);
    // Moved before the border test, so a pencil entering a border fades at the place it has
    // reached.
    if (TouchSceneObject) TouchSceneObject->transform().SetPosition(position);
    if (usePencil && IsInsideBorders(position)) return FadeMarkerOut();
    if (!TouchSceneObject) CreateTouchSceneObject(position);
}

bool TouchEffect::IsInsideBorders(Vector3 point) const {
    return std::ranges::any_of(borders, [&](const Ref<RectCollider>& border) {
        return border && Get2DBounds(border->WorldBounds()).Contains(point);
    });
}

Bounds TouchEffect::Get2DBounds(Bounds bounds) {
    bounds.center.z = 0;
    // With the centre at 0, the box now spans every finite z, so a marker at z 5 is judged by x
    // and y alone.
    bounds.extents.z = std::numeric_limits<float>::max();
    return bounds;
}

void TouchEffect::CreateTouchSceneObject(Vector3 position) {
    TouchSceneObject = Instantiate(usePencil ? effectPen : effectTouch, {.parent = transform(), .position = position});
    if (customTexture) {
        PropertyBlock block;
        block.SetTexture(PropertyId::MainTexture(), customTexture);
        TouchSceneObject->GetComponentInChildren<Renderer>(true)->SetProperties(block);
        for (const auto& changer : TouchSceneObject->GetComponentsInChildren<MaterialAlphaChanger>(true)) {
            changer->texture = customTexture;
        }
    }
    // A new marker cuts short the fade of the previous one.
    Tavo::Destroy(TouchSceneObjectToDestroy);
    TouchSceneObject->SetActive(true);
}

void TouchEffect::FadeMarkerOut() {
    if (!TouchSceneObject) return;
    // Clearing TouchSceneObject makes the next calls return early, so one marker starts one fade.
    TouchSceneObjectToDestroy = std::exchange(TouchSceneObject, nullptr);
    StartRoutine(Destroy(TouchSceneObjectToDestroy, MarkerFadeSeconds));
}

Routine TouchEffect::Destroy(Ref<SceneObject> marker, float waitTime) {
    // A new touch can destroy the marker during the wait, hence the test on each pass. After 0.125
    // of 0.5 seconds the alpha is 1 - 0.25 = 0.75.
    for (float elapsed = 0; marker && elapsed < waitTime; elapsed += Time::Delta()) {
        for (const auto& changer : marker->GetComponentsInChildren<MaterialAlphaChanger>()) {
            changer->alpha = 1 - elapsed / waitTime;
        }
        co_await NextFrame();
    }
    Tavo::Destroy(marker);
}

}  // namespace Tavo::Plimsy
