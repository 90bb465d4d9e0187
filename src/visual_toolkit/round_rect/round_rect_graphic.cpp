/*
 * Draws a rounded rectangle as a canvas graphic. UpdateMat writes the look into `mat` and derives
 * `expandSize` and `totalRect`, from which FillMesh builds the quad, so the material has to be
 * current before the mesh. An owner with a `shadowObject` hands it material, layout and shape,
 * while the shadow itself skips UpdateMat and EachFrameLate.
 */
#include "visual_toolkit/round_rect/round_rect_graphic.h"

#include "engine/ui/canvas.h"
#include "foundation/scene/camera_extensions.h"
#include "foundation/scene/transform_extensions.h"

namespace Tavo::ToolKit {

void RoundRectGraphic::Describe(Type<RoundRectGraphic>& type) {
    type.Base<Graphic>()
        .Field("roundRect", &RoundRectGraphic::roundRect)
        .Field("shadowObject", &RoundRectGraphic::shadowObject);
}

Vector2 RoundRectGraphic::EstimateAntialiasingSize(const Ref<Canvas>& canvas, const Ref<RectTransform>& rectTransform) {
    if (!canvas) return Vector2(0);
    const Ref<Transform> space = rectTransform ? &rectTransform->transform() : nullptr;
    if (canvas->Mode() == CanvasMode::World) {
        const Ref<Camera> camera = Camera::Main();
        return camera ? CameraExtensions::GetPixelSize(*camera, space) : Vector2(0);
    }
    if (!space) return Vector2(1);
    // Measures one world unit along each axis in the object's space: an object scaled by 2 gives
    // 0.5.
    return {Length(space->InverseTransformVector(Axis::Right)), Length(space->InverseTransformVector(Axis::Up))};
}

Ref<Material> RoundRectGraphic::MaterialForRendering() {
    if (!mat) UpdateMat();
    // Set on each request, since the object can turn without its material being rebuilt.
    if (mat) RoundRect::SetAxes(*mat, transform());
    return mat;
}

Ref<Texture> RoundRectGraphic::MainTexture() {
    if (!mat) UpdateMat();
    return mat ? mat->MainTexture() : nullptr;
}

void RoundRectGraphic::UpdateMat() {
    if (IsShadow()) return;
    const Rect rect = rectTransform().LocalRect();
    Vector2 size = rect.Size();
    roundRect.UpdateMaterial(mat, GetMaterial(), size);
    // Receiving `mat` is what makes the other graphic answer true to IsShadow. This comes before
    // UpdateRect, which hides the shadow in `mat` when another object draws it.
    if (shadowObject) {
        shadowObject->SetMaterial(mat);
        RoundRect::UpdateShadowMaterial(shadowObject->mat, mat);
    }
    if (RoundRect::UpdateRect(rect.Center(), size, *mat, GetColor(), expandSize, totalRect, shadowObject != nullptr)) {
        MarkMeshDirty();
    }
    RoundRect::Antialias(*mat, EstimateAntialiasingSize(GetCanvas(), rectTransform()));
}

void RoundRectGraphic::FillMesh(UiMesh& target) {
    RoundRect::PopulateMesh(target, rectTransform().Pivot(), rectTransform().Size(), expandSize, totalRect,
                            IsShadow() ? Colors::Clear : GetColor());
}

void RoundRectGraphic::EachFrameLate() {
    if (IsShadow()) return;
    if (shadowObject) DriveShadow(*shadowObject);

    Bounds children;
    if (roundRect.fitToChildren && TransformExtensions::UpdateBounds(transform(), children, true, false) > 0) {
        RectTransform& own = rectTransform();
        // Changes the delta by wanted minus present size, whatever the anchors add. With delta 20,
        // size 100, children 130 and margin 5 it becomes 60, and the size 140.
        own.SetSizeDelta(own.SizeDelta() + Vector2(children.Size()) + 2.0f * roundRect.fitMargin - own.Size());
    } else {
        MarkMaterialDirty();
    }
}

void RoundRectGraphic::DriveShadow(RoundRectGraphic& shadow) {
    RoundRect::UpdateShadowMatrix(transform(), shadow.transform());
    const RectTransform& from = rectTransform();
    RectTransform& to = shadow.rectTransform();
    // Pivot and anchors go first, because size delta and anchored position are relative to them.
    to.SetPivot(from.Pivot());
    to.SetAnchorMin(from.AnchorMin());
    to.SetAnchorMax(from.AnchorMax());
    // These two also settle the offsets.
    to.SetSizeDelta(from.SizeDelta());
    to.SetAnchoredPosition(from.AnchoredPosition());

    // A shadow never computes these itself, as its UpdateMat returns early.
    shadow.expandSize = expandSize;
    shadow.totalRect = totalRect;
    shadow.SetMaterial(mat);
    shadow.SetRaycastTarget(false);
    shadow.MarkMeshDirty();
}

void RoundRectGraphic::WhenDestroyed() {
    Destroy(mat);
    if (shadowObject) Destroy(shadowObject->sceneObject());
}

}  // namespace Tavo::ToolKit
