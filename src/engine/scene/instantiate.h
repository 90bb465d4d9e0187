#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace Tavo {

/// Where a new instance goes. What is left out stays as in the original, relative to the new parent.
struct Placement {
    Ref<Transform> parent;
    /// In the world.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    /// With `WorldPose`, the copy appears where the original is.
    Keep keep = Keep::LocalPose;
    /// Gets the finished copy before its first callback.
    std::function<void(SceneObject& copy)> prepare;
};

/// Copies a template or a live object with all below it, under the name plus "(Clone)". Described fields are copied,
/// and references to anything inside the original point inside the copy.
Ref<SceneObject> InstantiateObject(const SceneObject& original, const Placement& placement);

/// Given a component, copies its whole object and answers with the component's copy.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {});

template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent) {
    return Instantiate(original, Placement{.parent = parent});
}

namespace Detail {
/// A copy that waits in the staging scene, under the original's name.
Ref<SceneObject> CloneTree(const SceneObject& original);
/// Instantiates the object that `original` is, or is a component of, and answers with the copy of `original`.
Ref<Object> InstantiateAny(const Ref<Object>& original, const Placement& placement);
}  // namespace Detail

template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement) {
    return Detail::InstantiateAny(original.template As<Object>(), placement).template As<T>();
}

}  // namespace Tavo
