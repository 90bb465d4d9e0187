// Those helpers on objects, components and transforms that reach the meshes they show.

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "foundation/mesh/mesh_utils.h"
#include "foundation/mesh/skinned_mesh_helper.h"
#include "foundation/scene/component_extensions.h"
#include "foundation/scene/transform_extensions.h"

namespace Tavo::ToolKit {
namespace {

// Gives the target a skinned renderer that follows the source's own bones, not copies of them, so
// both take the same pose. The material is left to CopyTo, which sets it for either kind of
// renderer.
void AddSkinLike(const SkinnedMeshRenderer& source, SceneObject& target) {
    const auto copy = target.AddComponent<SkinnedMeshRenderer>();
    copy->SetRootBone(source.RootBone());
    copy->SetBones(source.Bones());
    copy->SetQuality(source.GetQuality());
    copy->SetUpdatesOffscreen(source.UpdatesOffscreen());
    copy->SetSharedMesh(source.SharedMesh());
}

// Adds what the object itself shows to the bounds, from one source at most. A mesh, skinned or
// sprite renderer comes before a UI rectangle, and an object with none of these leaves the bounds
// and the count as they were.
void AddOwnPoints(const Transform& transform, const Matrix4& matrix, Bounds& bounds, int& count, bool useVertices) {
    const Ref<Renderer> renderer = transform.GetComponent<Renderer>();
    if (renderer.As<MeshRenderer>()) {
        // A mesh renderer without a filter adds nothing. Its branch is already taken, so the
        // rectangle is not tried either.
        if (const auto filter = transform.GetComponent<MeshFilter>())
            MeshUtils::UpdateBounds(*filter, matrix, bounds, count, useVertices);
    } else if (const auto skin = renderer.As<SkinnedMeshRenderer>()) {
        MeshUtils::UpdateBounds(*skin, matrix, bounds, count, useVertices);
    } else if (const auto sprite = renderer.As<SpriteRenderer>()) {
        MeshUtils::UpdateBounds(*sprite, matrix, bounds, count, useVertices);
    } else if (const auto rectangle = transform.GetComponent<RectTransform>()) {
        MeshUtils::UpdateBounds(*rectangle, matrix, bounds, count);
    }
}

}  // namespace

// A skinned renderer settles the answer even when its mesh is unset; the filter is asked only when
// there is no such renderer.
Ref<Mesh> SceneObjectExtensions::GetRendererMesh(const SceneObject& object) {
    if (const auto skin = object.GetComponent<SkinnedMeshRenderer>()) return skin->SharedMesh();
    if (const auto filter = object.GetComponent<MeshFilter>()) return filter->SharedMesh();
    return nullptr;
}

// Chooses its component in the same order as GetRendererMesh, so that a mesh set here is the one
// read there. An object with neither component is left unchanged.
void SceneObjectExtensions::SetRendererMesh(SceneObject& object, const Ref<Mesh>& mesh) {
    if (const auto skin = object.GetComponent<SkinnedMeshRenderer>()) return skin->SetSharedMesh(mesh);
    if (const auto filter = object.GetComponent<MeshFilter>()) filter->SetSharedMesh(mesh);
}

void ComponentExtensions::CopyTo(const Ref<Renderer>& source, SceneObject& target) {
    if (!source) return;
    if (const auto skin = source.As<SkinnedMeshRenderer>()) {
        AddSkinLike(*skin, target);
    } else {
        const auto filter = source->GetComponent<MeshFilter>();
        // The filter is added even when the source has none, and then it holds no mesh.
        target.AddComponent<MeshFilter>()->SetSharedMesh(filter ? filter->SharedMesh() : nullptr);
        target.AddComponent<MeshRenderer>();
    }
    // Must come after both branches, since they add the renderer that this looks up.
    target.GetComponent<Renderer>()->SetSharedMaterial(source->SharedMaterial());
}

std::optional<std::vector<Vector3>> ComponentExtensions::GetSkinnedVertices(const Ref<SkinnedMeshRenderer>& skin,
                                                                            ResultSpace space, int maxBones) {
    // Tests the renderer before its transform is read below. A missing one goes on with the
    // identity matrix, and the helper answers with nothing.
    const bool ownSpace = skin && space == ResultSpace::Self;
    return GetSkinnedVertices(skin, ownSpace ? skin->transform().WorldToLocal() : Matrix4(1), maxBones);
}

std::optional<std::vector<Vector3>> ComponentExtensions::GetSkinnedVertices(const Ref<SkinnedMeshRenderer>& skin,
                                                                            const Matrix4& matrix, int maxBones) {
    return SkinnedMeshHelper::GetSkinnedVertices(skin, matrix, maxBones);
}

int TransformExtensions::UpdateBounds(const Transform& transform, Bounds& bounds, bool useVertices, bool includeSelf) {
    // This one matrix serves the whole tree, so the children's points also land in the space of
    // the top transform and not in their own.
    return UpdateBounds(transform, transform.WorldToLocal(), bounds, useVertices, includeSelf);
}

int TransformExtensions::UpdateBounds(const Transform& transform, const Matrix4& matrix, Bounds& bounds,
                                      bool useVertices, bool includeSelf) {
    int count = 0;
    UpdateBounds(transform, matrix, bounds, count, useVertices, includeSelf);
    return count;
}

// Visits the object and then its children, depth first. The bounds and the count are passed by
// reference, so every level adds to the same totals, and the caller must set both before the first
// call.
void TransformExtensions::UpdateBounds(const Transform& transform, const Matrix4& matrix, Bounds& bounds, int& count,
                                       bool useVertices, bool includeSelf) {
    if (includeSelf) AddOwnPoints(transform, matrix, bounds, count, useVertices);
    // The children take the declared default for includeSelf, so the caller's choice holds for the
    // top object alone.
    for (int i = 0; i < transform.ChildCount(); ++i)
        UpdateBounds(transform.Child(i), matrix, bounds, count, useVertices);
}

}  // namespace Tavo::ToolKit
