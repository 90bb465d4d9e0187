/*
 * Copies chosen objects into hierarchies built like an example, and renames objects throughout a
 * hierarchy. For each target, CopyMany copies the objects in list order, and Counterpart, a lookup
 * by names, gives each copy its parent and its bones. An object that another one needs as parent
 * or bone, and that the target lacks, must therefore come earlier in the list.
 */
#include "interaction/animation/hierarchy_tools.h"

#include "engine/core/type.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "foundation/scene/transform_extensions.h"

namespace Tavo::ToolKit {

void CopyObjectsInHierarhyTools::Describe(Type<CopyObjectsInHierarhyTools>& type) {
    type.Field("example", &CopyObjectsInHierarhyTools::example)
        .Field("objects", &CopyObjectsInHierarhyTools::objects)
        .Field("targets", &CopyObjectsInHierarhyTools::targets)
        .Method("CopyMany", &CopyObjectsInHierarhyTools::CopyMany);
}

void CopyObjectsInHierarhyTools::CopyMany() {
    for (const Ref<SceneObject>& target : targets) {
        for (const Ref<SceneObject>& object : objects) Copy(object, target->transform());
    }
}

// Climbs to the example, or past the root, which both stand for `target`, then descends by name:
// for example/Hips/Spine it finds Hips below the target, then Spine below Hips.
Ref<Transform> CopyObjectsInHierarhyTools::Counterpart(const Ref<Transform>& place, Transform& target) const {
    if (!place || &place->sceneObject() == example.Get()) return target;
    const Ref<Transform> found = Counterpart(place->Parent(), target)->Find(place->Name());
    if (!found) throw MissingObject("\"" + target.Name() + "\" has no counterpart of \"" + place->Name() + "\"");
    return found;
}

void CopyObjectsInHierarhyTools::Copy(const Ref<SceneObject>& object, Transform& target) const {
    const Ref<SceneObject> copy = Instantiate(object, Counterpart(object->transform().Parent(), target));
    copy->SetName(object->Name());
    copy->transform().SetRotation(object->transform().Rotation());

    const auto skin = object->GetComponent<SkinnedMeshRenderer>();
    if (!skin) return;
    std::vector<Ref<Transform>> bones;
    // An empty bone keeps its slot, because vertex weights refer to bones by their position in
    // this list.
    for (const Ref<Transform>& bone : skin->Bones()) bones.push_back(bone ? Counterpart(bone, target) : nullptr);
    copy->GetComponent<SkinnedMeshRenderer>()->SetBones(std::move(bones));
}

void SceneObject_Rename::Describe(Type<SceneObject_Rename>& type) {
    type.Field("from", &SceneObject_Rename::from)
        .Field("to", &SceneObject_Rename::to)
        .Method("rename", &SceneObject_Rename::rename);
}

void SceneObject_Rename::rename() {
    TransformExtensions::WalkHierarchy(transform(), [this](Transform& node) { node.SetName(Renamed(node.Name())); });
}

std::string SceneObject_Rename::Renamed(std::string name) const {
    // An empty `from` would match everywhere and keep the loop below running.
    if (from.empty()) return to + name;
    // Resumes behind the inserted text, so that a `to` containing `from` is not replaced again:
    // "a" to "aa" turns "ba" into "baa".
    for (size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + to.size())) {
        name.replace(at, from.size(), to);
    }
    return name;
}

}  // namespace Tavo::ToolKit
