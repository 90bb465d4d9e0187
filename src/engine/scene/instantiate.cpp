/*
 * Copies object trees and puts the copies in their place. Cloner builds the whole copy in the
 * staging scene, first the objects and components, then their fields, with a map from each
 * original to its copy. Place names and poses the copy and hands it to the caller's prepare
 * function while it still waits there. Only then does it go under its parent or into the running
 * scene.
 */
#include "engine/scene/instantiate.h"

#include <unordered_map>

#include "engine/scene/scene.h"

namespace Tavo {
namespace {

/// Copies a tree in two passes, so that every reference finds its target's copy.
class Cloner {
public:
    explicit Cloner(const SceneObject& original) : root(Scene::Staging().CreateRoot(original.Name())) {
        try {
            // All pairs must exist before the first field is copied, since a field may refer to an
            // object that comes later in the tree.
            CopyStructure(original, *root);
            for (const auto& [from, to] : pairs) {
                from->GetType().Copy(InstanceOf(*from), InstanceOf(*to),
                                     [this](Tracked* target) { return CopyOf(target); });
            }
        } catch (...) {
            DestroyImmediately(root);
            throw;
        }
    }

    Object* CopyOf(const Tracked* original) const {
        const auto found = copies.find(original);
        // Null means that the target lies outside the copied tree.
        return found != copies.end() ? found->second : nullptr;
    }

    const Ref<SceneObject> root;

private:
    void CopyStructure(const SceneObject& original, SceneObject& copy) {
        Pair(original, copy);
        Pair(original.transform(), copy.transform());
        // The transform is the first component and the new object already has its own, so it was
        // paired above and is skipped here.
        for (const auto& component : original.Components().subspan(1)) {
            Pair(*component, *copy.AddComponent(component->GetType()));
        }
        for (int i = 0; i < original.transform().ChildCount(); ++i) {
            const SceneObject& child = original.transform().Child(i).sceneObject();
            CopyStructure(child, *SceneObject::Create(child.Name(), copy.transform()));
        }
    }

    void Pair(const Object& original, Object& copy) {
        pairs.emplace_back(&original, &copy);
        copies.emplace(&original, &copy);
    }

    std::vector<std::pair<const Object*, Object*>> pairs;
    std::unordered_map<const Tracked*, Object*> copies;
};

/// Sets the local pose that the copy is to have under its future parent.
void Pose(Transform& copy, const Transform& original, const Placement& placement) {
    const bool keepsWorldPose = placement.keep == Keep::WorldPose;
    const Transform* parent = placement.parent.Get();
    if (placement.position || keepsWorldPose) {
        const Vector3 position = placement.position.value_or(original.Position());
        // A parent at (10, 0, 0), unturned and unscaled, and a wanted world position of (12, 0, 0)
        // give a local position of (2, 0, 0).
        copy.SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    }
    if (placement.rotation || keepsWorldPose) {
        const Quaternion rotation = placement.rotation.value_or(original.Rotation());
        // Takes the parent's turn off first: for 120 degrees in the world under a parent turned by
        // 90 about the same axis, 30 remain.
        copy.SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
    }
    const Vector3 inherited = parent && keepsWorldPose ? parent->WorldScale() : Vector3(1);
    // An original of world scale 6 under a parent of world scale 2 gets 3. If the parent is flat
    // along an axis, the division has no answer and the copied local scale stays.
    if (keepsWorldPose && inherited.x * inherited.y * inherited.z != 0)
        copy.SetLocalScale(original.WorldScale() / inherited);
}

void Place(SceneObject& copy, const SceneObject& original, const Placement& placement) {
    try {
        copy.SetName(original.Name() + "(Clone)");
        Pose(copy.transform(), original.transform(), placement);
        if (placement.prepare) placement.prepare(copy);
    } catch (...) {
        DestroyImmediately(copy);
        throw;
    }
    if (placement.parent) {
        // Pose has already worked out local values for this parent, so they are kept as they are.
        copy.transform().SetParent(placement.parent, Keep::LocalPose);
    } else if (&copy.GetScene() == &Scene::Staging()) {
        // If prepare has moved the copy to another scene, it is left there.
        Scene::Running().Adopt(copy);
    }
}

}  // namespace

Ref<SceneObject> InstantiateObject(const SceneObject& original, const Placement& placement) {
    Ref<SceneObject> copy = Detail::CloneTree(original);
    Place(*copy, original, placement);
    return copy;
}

Ref<SceneObject> Detail::CloneTree(const SceneObject& original) { return Cloner(original).root; }

Ref<Object> Detail::InstantiateAny(const Ref<Object>& original, const Placement& placement) {
    if (!original) throw MissingObject("There is nothing to instantiate");
    const Ref<Component> component = original.As<Component>();
    const SceneObject& object = component ? component->sceneObject() : *original.As<SceneObject>();
    const Cloner cloner(object);
    // Looked up before Place, because the map holds bare pointers and prepare may destroy objects.
    Ref<Object> copy = cloner.CopyOf(original.Get());
    Place(*cloner.root, object, placement);
    return copy;
}

}  // namespace Tavo
