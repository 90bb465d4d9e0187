/*
 * Fits cameras, canvases, layouts and emitters to the screen, mostly from the aspect ratio of the
 * main camera. The components that adapt a position, a layout or an emitter do so once, when they
 * are created or started, so a later change of aspect doesn't reach them. The camera fitter and
 * the bounds display repeat their work as frames pass.
 */
#include "scenario/screen_fit/screen_fit.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/screen/screen_utilities.h"
#include "scenario/screen_fit/mask_system.h"

namespace Tavo::ToolKit {

// Named screen classes get fixed sizes, some of which depend on the orientation, while the others
// scale the base size. An aspect of exactly 1 counts as landscape.
float NonTKAdaptiveUIContainer::CalculateCameraSizeToUIView(Ref<Camera> camera) {
    constexpr float Landscape4by3 = 1.33333f;
    if (!camera) camera = Camera::Main();
    const float base = ScreenUtilities::BaseOrthographicSizeToUI();
    const float aspect = camera->Aspect();
    const bool portrait = aspect < 1;

    using enum VornAppAspectRatio;
    switch (ScreenUtilities::GetAspectRatio(camera)) {
        case Aspect4by3:
        case Aspect195by90: return 1250;
        case Aspect3by2: return portrait ? 1152 : 682;
        case Aspect16by10: return portrait ? 1152 : 1150;
        case Aspect16by9: return portrait ? 1050 : 1150;
        // Dividing by the aspect keeps the width of the view constant. At 1.25 in landscape the
        // size is about 1.067 times the base, and at 0.8 in portrait it is 0.9375 times the base.
        case Aspect5by4: return base * (portrait ? 0.75f : Landscape4by3) / aspect;
        case AspectOthers:
            // The same rule for narrow screens: an aspect of 0.5 gives 1.125 times the base, so
            // that the width stays that of a 9:16 view at the base size.
            if (aspect < 0.55f) return base * 0.5625f / aspect;
            return aspect < 1.25f ? base * Landscape4by3 / aspect : base;
        default: return base;
    }
}

void WideScreenPositionControl::WhenCreated() {
    const float aspect = Camera::Main()->Aspect();
    // Below 1.7 the object stays where it was placed. An aspect of 1.78 takes the second position,
    // and 2 or more takes the first.
    if (aspect >= 1.7f) transform().SetPosition(aspect >= 2 ? Vector3(-1070, -500, 0) : Vector3(-950, -550, 0));
}

void BindCanvasToCamera::Describe(Type<BindCanvasToCamera>& type) { type.Field("camera", &BindCanvasToCamera::camera); }

void BindCanvasToCamera::WhenStarted() {
    if (!camera) camera = Camera::Main();
    GetComponent<Canvas>()->SetCamera(camera);
    transform().SetParent(nullptr);
}

void CameraSizeFitter::Describe(Type<CameraSizeFitter>& type) {
    type.Field("CameraToFit", &CameraSizeFitter::CameraToFit);
}

void CameraSizeFitter::WhenCreated() {
    if (!CameraToFit) CameraToFit = Camera::Main();
    thisCameraComponent = GetComponent<Camera>();
    // Fits the size at once instead of waiting for the first late update. Both cameras must be set
    // before this call.
    EachFrameLate();
}

void CameraSizeFitter::EachFrameLate() {
    if (CameraToFit) thisCameraComponent->SetOrthographicSize(CameraToFit->OrthographicSize());
}

using RectTransformProperty = IPhoneXRectTransformChanger::RectTransformProperty;

void RectTransformProperty::Describe(Type<RectTransformProperty>& type) {
    type.Field("AnchorMax", &RectTransformProperty::AnchorMax)
        .Field("AnchorMin", &RectTransformProperty::AnchorMin)
        .Field("AnchoredPosition", &RectTransformProperty::AnchoredPosition)
        .Field("SizeDelta", &RectTransformProperty::SizeDelta)
        .Field("Pivot", &RectTransformProperty::Pivot);
}

RectTransformProperty RectTransformProperty::Of(const RectTransform& rect) {
    return {rect.AnchorMax(), rect.AnchorMin(), Vector3(rect.AnchoredPosition(), 0), rect.SizeDelta(), rect.Pivot()};
}

void RectTransformProperty::ApplyToRectTransform(RectTransform& rect) const {
    rect.SetAnchorMax(AnchorMax);
    rect.SetAnchorMin(AnchorMin);
    rect.SetAnchoredPosition(AnchoredPosition);
    rect.SetSizeDelta(SizeDelta);
    rect.SetPivot(Pivot);
}

void IPhoneXRectTransformChanger::Describe(Type<IPhoneXRectTransformChanger>& type) {
    type.Field("rectTransform", &IPhoneXRectTransformChanger::rectTransform)
        .Field("rectTransformProperty", &IPhoneXRectTransformChanger::rectTransformProperty);
}

void IPhoneXRectTransformChanger::WhenStarted() {
    // The limit is exclusive: a 2:1 screen keeps its layout, while one of 19.5:9, about 2.17, gets
    // the other.
    if (rectTransform && Camera::Main()->Aspect() > 2) rectTransformProperty.ApplyToRectTransform(*rectTransform);
}

void SetAreaForParticles::WhenCreated() {
    // A reference, so that the assignment below reaches the emitter's own shape. A height of 10 at
    // an aspect of 1.5 gives a width of 15.
    Vector3& area = GetComponent<ParticleSystem>()->Shape().scale;
    area.x = area.y * Camera::Main()->Aspect();
}

void ShowObjBounds::Describe(Type<ShowObjBounds>& type) { type.Field("colorB", &ShowObjBounds::colorB); }

Bounds ShowObjBounds::GetBounds(const Transform& transform) {
    const std::vector<Ref<Renderer>> renderers = transform.GetComponentsInChildren<Renderer>();
    // Starts from a real renderer, since an empty box would pull the world's origin into the sum.
    // Adding that first renderer again in the loop changes nothing.
    Bounds sum = renderers.empty() ? Bounds{transform.Position()} : renderers.front()->WorldBounds();
    for (const Ref<Renderer>& renderer : renderers) sum = Add(sum, renderer->WorldBounds());
    return sum;
}

Bounds ShowObjBounds::Add(Bounds b1, const Bounds& b2) {
    b1.Encapsulate(b2);
    return b1;
}

void RegisterScreenFit() {
    RegisterTypes<NonTKAdaptiveUIContainer, WideScreenPositionControl, BindCanvasToCamera, CameraSizeFitter,
                  IPhoneXRectTransformChanger, SetAreaForParticles, ShowObjBounds, MaskSystemSceneExample>();
}

}  // namespace Tavo::ToolKit
