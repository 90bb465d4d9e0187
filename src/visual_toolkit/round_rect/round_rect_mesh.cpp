/*
 * Shows a rounded rectangle in the world through a mesh filter, a renderer and a collider. Place
 * hears of each camera, runs the per-frame update and then adjusts the material to that camera.
 * UpdateMat derives `expandSize` and `totalRect`, which UpdateGeometry turns into the mesh and
 * UpdateCollider partly into the collider. An owner pushes all of this into its `shadowObject`,
 * whose own UpdateFrame and UpdateMat return early.
 */
#include "visual_toolkit/round_rect/round_rect_mesh.h"

#include "foundation/scene/camera_extensions.h"
#include "foundation/scene/transform_extensions.h"

namespace Tavo::ToolKit {

void RoundRectMesh::Describe(Type<RoundRectMesh>& type) {
    type.Field("pivot", &RoundRectMesh::pivot)
        .Field("size", &RoundRectMesh::size)
        .Field("color", &RoundRectMesh::color)
        .Field("material", &RoundRectMesh::material)
        .Field("raycastTarget", &RoundRectMesh::raycastTarget)
        .Field("roundRect", &RoundRectMesh::roundRect)
        .Field("shadowObject", &RoundRectMesh::shadowObject);
}

// Repeated before each use, because an owner also reaches into its shadow's components. Those
// already held are kept.
void RoundRectMesh::CacheComponents() {
    if (!meshFilter) meshFilter = sceneObject().GetOrAddComponent<MeshFilter>();
    if (!renderer) renderer = sceneObject().GetOrAddComponent<MeshRenderer>();
    if (!collider) collider = sceneObject().GetOrAddComponent<RectCollider>();
}

void RoundRectMesh::WhenEnabled() {
    SetDrawn(true);
    UpdateGeometry();
}

void RoundRectMesh::WhenDestroyed() {
    Destroy(mesh);
    Destroy(mat);
    if (shadowObject) Destroy(shadowObject->sceneObject());
}

std::optional<DrawOrder> RoundRectMesh::Place(const Camera& camera) {
    if (!camera.SeesLayer(sceneObject().Layer())) return std::nullopt;
    // Cameras that come at the same time reading share one UpdateFrame. The initial -1 lets the
    // first call through.
    if (std::exchange(lastUpdateTime, Time::PreciseRealNow()) != Time::PreciseRealNow()) UpdateFrame();
    if (!mat) UpdateMat();
    if (mat) {
        // Pixel size depends on the camera, so this cannot move into UpdateFrame.
        RoundRect::Antialias(*mat, CameraExtensions::GetPixelSize(camera, transform()));
        RoundRect::SetAxes(*mat, transform());
    }
    // No draw order is given, since the renderer does the drawing.
    return std::nullopt;
}

void RoundRectMesh::UpdateFrame() {
    if (IsShadow()) return;
    Bounds children;
    if (roundRect.fitToChildren && TransformExtensions::UpdateBounds(transform(), children, true, false) > 0) {
        FitTo(children);
    } else {
        UpdateMat();
        // Needed even if UpdateMat left the geometry alone: radius, scale or `raycastTarget` may
        // have changed without reshaping the mesh.
        UpdateCollider();
    }
    // Last, so that the shadow gets this frame's material and shape. Without the material it is no shadow yet, and
    // would draw itself white.
    if (shadowObject) DriveShadow(*shadowObject);
}

void RoundRectMesh::FitTo(const Bounds& children) {
    size = Vector2(children.Size()) + 2.0f * roundRect.fitMargin;
    // Must precede the pivot, which is worked out from the `expandSize` that this call refreshes.
    UpdateMat();
    for (const int axis : {0, 1}) {
        // Puts the rectangle's middle over the children's. With centre 30 and expanded size 120
        // the pivot is 0.25, so ExpandRect runs from -30 to 90. An axis without size keeps its
        // pivot.
        if (expandSize[axis] != 0) pivot[axis] = 0.5f - children.center[axis] / expandSize[axis];
    }
    UpdateGeometry();
}

void RoundRectMesh::DriveShadow(RoundRectMesh& shadow) {
    RoundRect::UpdateShadowMatrix(transform(), shadow.transform());
    if (shadow.mat) RoundRect::SetAxes(*shadow.mat, shadow.transform());
    shadow.pivot = pivot;
    shadow.size = size;
    shadow.expandSize = expandSize;
    shadow.totalRect = totalRect;
    // This marks the other object as a shadow, so it has to be set before UpdateGeometry, which
    // then picks the clear colour.
    shadow.material = mat;
    shadow.raycastTarget = false;
    shadow.UpdateGeometry();
}

void RoundRectMesh::UpdateMat() {
    if (IsShadow()) return;
    CacheComponents();
    // UpdateMaterial grows its argument for displaced edges; the copy keeps `size` from growing
    // with every call.
    Vector2 grown = size;
    roundRect.UpdateMaterial(mat, material, grown);
    renderer->SetSharedMaterial(mat);
    if (shadowObject) {
        shadowObject->CacheComponents();
        shadowObject->material = mat;
        RoundRect::UpdateShadowMaterial(shadowObject->mat, mat);
        shadowObject->renderer->SetSharedMaterial(shadowObject->mat);
    }
    const bool reshaped =
        RoundRect::UpdateRect(GetRect().Center(), grown, *mat, color, expandSize, totalRect, shadowObject != nullptr);
    // The colour is baked into the mesh, so a new colour needs a rebuild even when the shape
    // stays.
    if (reshaped || color != meshColor) UpdateGeometry();
}

void RoundRectMesh::UpdateGeometry() {
    CacheComponents();
    meshColor = IsShadow() ? Colors::Clear : color;
    RoundRect::PopulateMesh(mesh, pivot, size, expandSize, totalRect, meshColor);
    meshFilter->SetSharedMesh(mesh);
    UpdateCollider();
}

void RoundRectMesh::UpdateCollider() {
    CacheComponents();
    collider->SetEnabled(raycastTarget);
    // A disabled collider keeps its old shape until `raycastTarget` is set again.
    if (!raycastTarget) return;

    const float radius = mat ? RoundRect::BorderRadiusOf(*mat) : 0;
    const Vector2 scale = transform().WorldScale();
    // A zero scale on either axis would otherwise be divided by.
    const bool isFlat = scale.x == 0 || scale.y == 0;
    const Vector2 inset = isFlat ? Vector2(0) : Vector2(std::min(scale.y / scale.x, 1.0f), scale.x / scale.y);
    collider->offset = GetRect().Center();
    // The floor matters when the radius uses up the rectangle: at equal scales, width 100 with
    // radius 50 leaves 0, which becomes 1.
    collider->size = glm::max(ExpandRect().Size() - 2 * radius * inset, MinColliderSize);
    collider->edgeRadius = radius * std::min(scale.x, scale.y);
}

}  // namespace Tavo::ToolKit
